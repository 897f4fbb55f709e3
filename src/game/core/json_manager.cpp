#include "game/core/json_manager.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <utility>

#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "engine/host/log.h"
#include "game/core/build_settings.h"
#include "game/core/file_manager.h"
#include "game/core/json_reader.h"
#include "game/core/numbers.h"
#include "game/core/save_document.h"

namespace {

constexpr std::string_view kDigestKey = "MD5";
constexpr std::string_view kSaltKey = "PASSWORD";

Json::Value salt() {
    return std::string(buildSettings::saveSalt());
}

std::string pathOf(const std::string& fileName) {
    return engine::files::writablePath() + fileName;
}

/// After the writes asked for before, which it may not overtake.
std::string readSaveFile(const std::string& fileName) {
    engine::files::awaitWrites();
    return FileManager::getBinaryData(pathOf(fileName)).value_or("");
}

/// Within a frame the write is left to its thread, and only a later look tells whether it failed.
template <typename Text>
void writeSaveFile(const std::string& fileName, Text text) {
    [[maybe_unused]] const bool ended = engine::files::writeInTurn(pathOf(fileName), std::move(text));
}

bool lastWriteFailed(const std::string& fileName) {
    return engine::files::lastWriteFailed(pathOf(fileName));
}

/// Moves a damaged file to the first free name of "<name>.broken", "<name>.2.broken"..., so that no earlier remains
/// are lost, and gives that name; empty when the file could not be moved.
std::string setAside(const std::string& path) {
    constexpr int kMostCopies = 1000;
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const std::string kept = copy == 1 ? path + ".broken" : fmt::format("{}.{}.broken", path, copy);
        std::error_code error;
        // Unlike a rename, a link never replaces a file that has the name already.
        std::filesystem::create_hard_link(path, kept, error);
        if (error == std::errc::file_exists) continue;
        if (!error) {
            std::filesystem::remove(path, error);
            return kept;
        }
        // A file system without links.
        if (std::filesystem::exists(kept, error) || error) continue;
        std::filesystem::rename(path, kept, error);
        if (!error) return kept;
        break;
    }
    engine::logError("could not set aside " + path);
    return {};
}

/// Loads the file's object; false, with the document empty, when there is none. A file that is there but holds no
/// object is set aside, and `keptAs` names where.
bool load(const std::string& fileName, SaveDocument& document, std::string& keptAs) {
    const JsonReader parsed = JsonReader::parse(readSaveFile(fileName));
    if (parsed.isObject()) {
        document.assign(parsed.value());
        return true;
    }
    document.clear();
    if (engine::files::exists(pathOf(fileName))) {
        keptAs = setAside(pathOf(fileName));
        if (!keptAs.empty()) engine::logError(fileName + " is damaged and has been kept as " + keptAs);
    }
    return false;
}

std::string digestOf(SaveDigest& digests, const SaveDocument::Lines& lines) {
    const std::array<unsigned char, 16> bytes = digests.of(lines);
    std::string digest = fmt::format("{:02x}", fmt::join(bytes, ""));
    if (buildSettings::isTestMode()) engine::log(digest);
    return digest;
}

/// Whether two lists of lines make the same text.
bool sameText(const SaveDocument::Lines& some, const SaveDocument::Lines& others) {
    return some == others || (some->size() == others->size() && sameLinesAtStart(*some, *others) == some->size());
}

double numberOrZero(const Json::Value& value) {
    return value.isNumeric() || value.isBool() ? value.asDouble() : 0.0;
}

/// A member read as a time: a whole number within [0, latest], or 0.
int timeOrNone(const Json::Value& member, int latest) {
    if (!member.isIntegral()) return 0;
    const double time = member.asDouble();
    return time >= 0 && time <= latest ? static_cast<int>(time) : 0;
}

/// A time as it is written: itself within [0, latest], or else 0, which is what a read would make of it.
int timeToWrite(std::string_view key, long long value, int latest) {
    if (value >= 0 && value <= latest) return static_cast<int>(value);
    engine::logError(fmt::format("{} cannot keep the time {}, past {}; it is written as none", key, value, latest));
    return 0;
}

/// The record, leaving an empty one of its kind behind.
Json::Value take(Json::Value& record) {
    return record.isObject() || record.isArray() ? std::exchange(record, Json::Value(record.type())) : record;
}

}  // namespace

C_JSON_MGR::C_JSON_MGR()
    : user_(std::make_unique<SaveDocument>()),
      time_(std::make_unique<SaveDocument>()),
      digests_(std::make_shared<SaveDigest>()) {}

C_JSON_MGR::~C_JSON_MGR() = default;

C_JSON_MGR::OneWrite::OneWrite() {
    ++saveStore().oneWrites_;
}

C_JSON_MGR::OneWrite::~OneWrite() {
    C_JSON_MGR& store = saveStore();
    if (--store.oneWrites_ > 0) return;
    if (std::exchange(store.flushHeld_, false)) store.flush();
    for (const auto& then : std::exchange(store.afterOneWrite_, {})) then();
}

void C_JSON_MGR::afterOneWrite(std::function<void()> then) {
    if (oneWrites_ == 0) return then();
    afterOneWrite_.push_back(std::move(then));
}

void C_JSON_MGR::flush() {
    if (oneWrites_ > 0) {
        flushHeld_ = true;
        return;
    }
    saveJson();
    readJson(false);
}

void C_JSON_MGR::saveJson() {
    noticeFailedWrite();
    // A battle flushes at each of its moments, and often nothing has changed since the last.
    if (fileIsCurrent_) {
        sync_ = Sync::JustWritten;
        return;
    }
    // The salt enters only through a read, so a new or imported document is written with a digest that won't match.
    writtenDigestMatches_ = user_->get(kSaltKey) == salt() && !user_->contains(kDigestKey);
    // The salt stays in memory, so that what is hashed again next time is only what has changed.
    SaveDocument::Draft draft = user_->draft(kDigestKey, kSaltKey);
    // The same lines make the same text, which the file already holds: a battle's saves often change nothing.
    sync_ = Sync::JustWritten;
    if (!writtenLines_ || !sameText(draft.lines, writtenLines_)) {
        writtenLines_ = draft.lines;
        // The digest is of the whole text, and is made with the text by the writing thread, outside the frame.
        writeSaveFile(kUserFile, [digests = digests_, draft = std::move(draft)] {
            return draft.finish(digestOf(*digests, draft.lines));
        });
        // A write made at once has ended already.
        noticeFailedWrite();
    }
    addSalt();
    // A document written without the salt has a digest that won't match, which the next flush mends.
    fileIsCurrent_ = sync_ == Sync::JustWritten && writtenDigestMatches_;
}

void C_JSON_MGR::noticeFailedWrite() {
    const std::uint64_t failures = engine::files::failedWrites(pathOf(kUserFile));
    if (std::exchange(noticedFailures_, failures) == failures || !lastWriteFailed(kUserFile)) return;
    sync_ = Sync::WriteFailed;
    writtenLines_.reset();
    fileIsCurrent_ = false;
}

void C_JSON_MGR::awaitWrites() {
    engine::files::awaitWrites();
    noticeFailedWrite();
}

void C_JSON_MGR::readJson(bool ignoreDigest) {
    hasBeenRead_ = true;
    // The file is read only after the writes asked before, and not at all once one of them has failed.
    if (sync_ != Sync::JustWritten) awaitWrites();
    if (sync_ == Sync::WriteFailed) return;  // Memory holds flushed changes that the file lacks.
    bool digestMatches = writtenDigestMatches_;
    if (std::exchange(sync_, Sync::Unknown) != Sync::JustWritten) {
        // The file may no longer hold what was last written.
        writtenLines_.reset();
        fileIsCurrent_ = false;
        if (!load(kUserFile, *user_, damagedSave_)) return;
        const std::string storedDigest = getStringForKey(kDigestKey, "");
        addSalt();
        digestMatches = digestOf(*digests_, user_->lines()) == storedDigest;
    }
    if (!digestMatches && !ignoreDigest && onDigestMismatch_) onDigestMismatch_();
}

void C_JSON_MGR::addSalt() {
    user_->remove(kDigestKey);
    if (user_->get(kSaltKey) != salt()) user_->set(kSaltKey, salt());
}

std::string C_JSON_MGR::getUserData(const std::string& fileName) const {
    return readSaveFile(fileName);
}

std::string C_JSON_MGR::takeDamagedSave() {
    return std::exchange(damagedSave_, {});
}

bool C_JSON_MGR::getBoolForKey(std::string_view key) const {
    return getDoubleForKey(key) != 0.0;
}

int C_JSON_MGR::getIntegerForKey(std::string_view key) const {
    return truncateToInt(getDoubleForKey(key));
}

double C_JSON_MGR::getDoubleForKey(std::string_view key) const {
    return numberOrZero(peek(key));
}

std::string C_JSON_MGR::getStringForKey(std::string_view key, std::string_view fallback) const {
    const Json::Value& value = peek(key);
    return value.isString() ? value.asString() : std::string(fallback);
}

Json::Value C_JSON_MGR::getArrayForKey(std::string_view key) {
    return record(key);
}

const Json::Value& C_JSON_MGR::record(std::string_view key) {
    if (!user_->contains(key)) set(key, Json::nullValue, kNoFlush);
    return peek(key);
}

const Json::Value& C_JSON_MGR::peek(std::string_view key) const {
    return user_->get(key);
}

std::uint64_t C_JSON_MGR::revision(std::string_view key) const {
    return user_->revision(key);
}

void C_JSON_MGR::setBoolForKey(std::string_view key, bool value, bool flush) {
    set(key, value, flush);
}

void C_JSON_MGR::setIntegerForKey(std::string_view key, int value, bool flush) {
    set(key, value, flush);
}

void C_JSON_MGR::setDoubleForKey(std::string_view key, double value, bool flush) {
    set(key, value, flush);
}

int C_JSON_MGR::getTimeForKey(std::string_view key, int latest) const {
    return timeOrNone(peek(key), latest);
}

void C_JSON_MGR::setTimeForKey(std::string_view key, long long value, int latest, bool flush) {
    set(key, timeToWrite(key, value, latest), flush);
}

void C_JSON_MGR::setStringForKey(std::string_view key, const std::string& value, bool flush) {
    set(key, value, flush);
}

void C_JSON_MGR::setArrayForKey(std::string_view key, Json::Value& value, bool flush) {
    if (value.isNull()) return engine::logError("item data is broken");
    set(key, take(value), flush);
}

void C_JSON_MGR::setArrayForKeyItem(const char* key, Json::Value& value, bool flush) {
    if (!key) return engine::logError("item data is broken");
    constexpr std::string_view kListKey = "item";
    Json::Value list = peek(kListKey).isArray() ? peek(kListKey) : Json::Value(Json::arrayValue);
    list.append(Json::objectValue)[key] = take(value);
    set(kListKey, std::move(list), flush);
}

void C_JSON_MGR::setRemoveForKey(std::string_view key, bool flush) {
    changed(user_->remove(key), flush);
}

void C_JSON_MGR::set(std::string_view key, Json::Value value, bool flush) {
    changed(user_->set(key, std::move(value)), flush);
}

void C_JSON_MGR::changed(bool changedDocument, bool flush) {
    if (sync_ == Sync::JustWritten) sync_ = Sync::Unknown;
    if (changedDocument) fileIsCurrent_ = false;
    if (flush) this->flush();
}

bool C_JSON_MGR::backupJson(const std::string& text) {
    writeSaveFile(kImportFile, engine::files::PiecedText(text.c_str()));
    engine::files::awaitWrites();
    return !lastWriteFailed(kImportFile) && backupReadAndSaveJson();
}

bool C_JSON_MGR::backupReadAndSaveJson() {
    const JsonReader backup = JsonReader::parse(readSaveFile(kImportFile));
    if (!backup.isObject()) {
        engine::logError("backup_data_parsing_error_!!!");
        return false;
    }
    SaveDocument previous = std::exchange(*user_, {});
    const Sync previousSync = sync_;
    user_->assign(backup.value());
    fileIsCurrent_ = false;
    saveJson();
    awaitWrites();
    if (sync_ == Sync::WriteFailed) {
        *user_ = std::move(previous);
        sync_ = previousSync == Sync::WriteFailed ? previousSync : Sync::Unknown;
        return false;
    }
    readJson(true);
    engine::files::remove(pathOf(kImportFile));
    // The file before last holds the whole save that the backup replaced, another player's perhaps.
    engine::files::removeSpareInTurn(pathOf(kUserFile));
    return true;
}

void C_JSON_MGR::readTimeJson() {
    engine::files::awaitWrites();
    timeWriteFailed_ = lastWriteFailed(kTimeFile);
    std::string keptAs;
    if (!timeWriteFailed_) load(kTimeFile, *time_, keptAs);
}

void C_JSON_MGR::saveTimeJson() {
    if (buildSettings::isTestMode()) engine::log("file data = " + engine::excerpt(readSaveFile(kTimeFile)));
    writeSaveFile(kTimeFile, time_->styledPieces());
    timeWriteFailed_ = lastWriteFailed(kTimeFile);
}

int C_JSON_MGR::getTimeForTimeKey(std::string_view key, int latest) const {
    return timeOrNone(time_->get(key), latest);
}

void C_JSON_MGR::setTimeForTimeKey(std::string_view key, long long value, int latest, bool flush) {
    time_->set(key, timeToWrite(key, value, latest));
    if (flush) saveTimeJson();
}
