/*
 * Turns a JSON object into the save file's text and digests that text, redoing only what changed.
 * `set` drops a member's styled line and notes its key in `unstyled_`; whatever hands out text or
 * lines first runs `styleLines`, which renders just those keys and rounds their values to match.
 * `joined` then strings the shared lines into one text, while `SaveDigest::of` hashes the same
 * bytes straight from the lines, resuming from a stored state. The two must agree byte for byte on
 * braces, commas and line breaks.
 */
#include "game/core/save_document.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "game/core/one_line_json.h"

namespace {

constexpr std::size_t kIndentWidth = 3;
// An array goes on one line only below this many characters, so 73 at most, counted without its
// indent and key.
constexpr std::size_t kRightMargin = 74;
// No line break follows the brace, since each member's line begins with its own.
constexpr std::string_view kOpening = "{";
constexpr std::string_view kClosing = "\n}\n";
constexpr std::string_view kEmpty = "{}\n";
/// How much text the digest reads between two checkpoints.
constexpr std::size_t kCheckpointBytes = 16 * 1024;

/// Counted across all documents, so that a number once given never stands for another value.
std::uint64_t lastRevision = 0;

std::string quoted(const std::string& text) {
    // The library's own styled writer escapes everything outside ASCII; names stay readable in our files.
    const bool plain = std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; });
    // Bytes from 0x80 up count as plain, so UTF-8 passes unescaped; a quote, backslash or control
    // character sends the whole string through the JSON writer.
    return plain ? '"' + text + '"' : oneLineJson(text);
}

/// 16 significant digits, always with a decimal point so that it reads back as a real.
std::string realText(double real) {
    std::string text = fmt::format("{:.16g}", real);
    // 5 gives "5" and becomes "5.0"; 1e20 gives "1e+20" and becomes "1.0e+20", the point going in
    // before the exponent.
    if (text.find('.') == std::string::npos) text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

std::string block(char open, const std::vector<std::string>& lines, char close, std::size_t depth) {
    const std::string indent(depth * kIndentWidth, ' ');
    const std::string inner = indent + std::string(kIndentWidth, ' ');
    return fmt::format("{}\n{}{}\n{}{}", open, inner, fmt::join(lines, ",\n" + inner), indent, close);
}

std::string styleAndRound(Json::Value& value, std::size_t depth);

std::string styleObject(Json::Value& object, std::size_t depth) {
    if (object.empty()) return "{}";
    std::vector<std::string> lines;
    for (auto member = object.begin(); member != object.end(); ++member) {
        lines.push_back(quoted(member.name()) + " : " + styleAndRound(*member, depth + 1));
    }
    return block('{', lines, '}', depth);
}

std::string styleArray(Json::Value& array, std::size_t depth) {
    if (array.empty()) return "[]";
    std::vector<std::string> lines;
    bool flat = true;
    for (Json::Value& element : array) {
        // Scalars and empty containers have size 0, so only an array holding a filled container is
        // never flat.
        flat = flat && element.size() == 0;
        lines.push_back(styleAndRound(element, depth + 1));
    }
    const std::string oneLine = fmt::format("[ {} ]", fmt::join(lines, ", "));
    return flat && oneLine.size() < kRightMargin ? oneLine : block('[', lines, ']', depth);
}

std::string styleAndRound(Json::Value& value, std::size_t depth) {
    // JSON has no spelling for infinity or NaN, so the held value itself becomes null, as the text
    // says.
    if (value.type() == Json::realValue && !std::isfinite(value.asDouble())) value = Json::nullValue;
    switch (value.type()) {
        case Json::nullValue: return "null";
        case Json::objectValue: return styleObject(value, depth);
        case Json::arrayValue: return styleArray(value, depth);
        case Json::stringValue: return quoted(value.asString());
        case Json::realValue: {
            std::string text = realText(value.asDouble());
            // The value is read back from its own text, so memory and file agree: 0.1 + 0.2 is
            // written "0.3" and held as 0.3 from then on.
            value = std::strtod(text.c_str(), nullptr);
            return text;
        }
        default: return value.asString();
    }
}

std::string lineOf(const std::string& key, Json::Value& value) {
    // Depth 1, because members stand one level inside the document's braces. Styling rounds
    // `value` in place.
    return fmt::format("\n{:{}}{} : {},", "", kIndentWidth, quoted(key), styleAndRound(value, 1));
}

using Line = SaveDocument::Line;

/// Each line ends in a comma, which the last one goes without.
engine::files::PiecedText joined(const std::vector<const Line*>& lines) {
    engine::files::PiecedText text;
    if (lines.empty()) {
        text.add(kEmpty);
        return text;
    }
    text.reserve(lines.size() + 2);
    text.add(kOpening);
    for (auto line = lines.begin(); line != std::prev(lines.end()); ++line) text.add(**line);
    const std::string_view last = *lines.back()->get();
    // Drops the comma by a shorter view of the shared line, which itself stays unchanged for its
    // other holders.
    text.add(*lines.back(), last.substr(0, last.size() - 1));
    text.add(kClosing);
    return text;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext newContext() {
    return {EVP_MD_CTX_new(), &EVP_MD_CTX_free};
}

/// Found once, where each digest begun with the library's own would look it up again.
const EVP_MD* md5() {
    static const EVP_MD* const kFound = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return kFound;
}

void hash(const DigestContext& context, std::string_view text) {
    EVP_DigestUpdate(context.get(), text.data(), text.size());
}

}  // namespace

double savedReal(double real) {
    return std::strtod(realText(real).c_str(), nullptr);
}

struct SaveDigest::Checkpoint {
    std::size_t lines = 0;
    DigestContext context;
};

void SaveDocument::assign(const Json::Value& object) {
    clear();
    for (auto member = object.begin(); member != object.end(); ++member) set(member.name(), *member);
}

// The pointer stays good while other members come and go, since a map's nodes do not move.
SaveDocument::Member* SaveDocument::find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
}

const Json::Value& SaveDocument::get(std::string_view key) const {
    const Member* member = find(key);
    return member ? member->value : Json::Value::nullSingleton();
}

bool SaveDocument::set(std::string_view key, Json::Value value) {
    // The library's comparison tells an integer from a real, as the text does.
    Member* member = find(key);
    // A held real may have been rounded by styling: setting 0.1 + 0.2 again after a write compares
    // it with 0.3 and counts as a change. `savedReal` gives the value that compares equal.
    if (member && member->value == value) return false;
    // A known member is overwritten where it stands, so the index's pointer to it remains valid,
    // and its old line goes.
    if (member) {
        *member = Member{std::move(value), ++lastRevision, {}};
    } else {
        const auto [added, _] = members_.emplace(std::string(key), Member{std::move(value), ++lastRevision, {}});
        // The index's key must view the map's own string, as `key` may not outlive the call.
        index_.emplace(added->first, &added->second);
    }
    unstyled_.emplace(key);
    return true;
}

bool SaveDocument::remove(std::string_view key) {
    const auto found = members_.find(key);
    if (found == members_.end()) return false;
    // Goes before the map's erase, because the index's key is a view into the node that is about
    // to be destroyed.
    index_.erase(found->first);
    members_.erase(found);
    // `styleLines` looks up each noted key without a check, so a removed one must not stay behind.
    if (const auto unstyled = unstyled_.find(key); unstyled != unstyled_.end()) unstyled_.erase(unstyled);
    return true;
}

std::uint64_t SaveDocument::revision(std::string_view key) const {
    const Member* member = find(key);
    // The counter is raised before use, so real revisions start at 1 and 0 is free to mean absent.
    return member ? member->revision : 0;
}

void SaveDocument::clear() {
    index_.clear();
    members_.clear();
    unstyled_.clear();
}

void SaveDocument::styleLines() {
    for (const std::string& key : unstyled_) {
        Member& member = *find(key);
        // A new string rather than an edit of the old one, which earlier texts, drafts or the
        // digest may still hold.
        member.line = std::make_shared<const std::string>(lineOf(key, member.value));
        member.revision = ++lastRevision;  // The rounding may have changed the value.
    }
    unstyled_.clear();
}

std::string SaveDocument::styledText() {
    return styledPieces().joined();
}

std::string SaveDocument::styledText(std::string_view addedKey, Json::Value added, std::string_view leftOut) {
    return draft(addedKey, leftOut).finish(std::move(added)).joined();
}

engine::files::PiecedText SaveDocument::styledPieces() {
    styleLines();
    std::vector<const Line*> lines;
    lines.reserve(members_.size());
    for (const auto& [key, member] : members_) lines.push_back(&member.line);
    return joined(lines);
}

SaveDocument::Lines SaveDocument::lines() {
    styleLines();
    auto lines = std::make_shared<std::vector<Line>>();
    lines->reserve(members_.size());
    for (const auto& [key, member] : members_) lines->push_back(member.line);
    return lines;
}

// With members a, c and d, adding "b" and leaving out "d" gives `addedAt` 1 and `leftOut` 2, and
// `finish` yields a, b, c. Adding "c" instead sets both `addedAt` and `replaced` to 1. The indices
// refer to the draft's own lines, so later changes to the document do not shift them.
SaveDocument::Draft SaveDocument::draft(std::string_view addedKey, std::string_view leftOut) {
    Draft draft{.lines = lines(), .addedKey = std::string(addedKey)};
    const auto indexOf = [this](auto member) {
        return static_cast<std::size_t>(std::distance(members_.begin(), member));
    };
    const auto added = members_.lower_bound(addedKey);
    draft.addedAt = indexOf(added);
    if (added != members_.end() && added->first == addedKey) draft.replaced = draft.addedAt;
    if (const auto left = members_.find(leftOut); left != members_.end()) draft.leftOut = indexOf(left);
    return draft;
}

engine::files::PiecedText SaveDocument::Draft::finish(Json::Value added) const {
    const Line addedLine = std::make_shared<const std::string>(lineOf(addedKey, added));
    std::vector<const Line*> text;
    text.reserve(lines->size() + 1);
    // Runs one step past the last line, for an added key that sorts after all the others.
    for (std::size_t line = 0; line <= lines->size(); ++line) {
        if (line == addedAt) text.push_back(&addedLine);
        if (line < lines->size() && line != replaced && line != leftOut) text.push_back(&(*lines)[line]);
    }
    return joined(text);
}

SaveDigest::SaveDigest() {
    // Found on the thread that makes the digest's keeper: the library readies itself on the thread that first needs
    // it, and keeps there what the writing thread, which ends after the library's own clean-up, would leave behind.
    md5();
}

// Defined here, where `Checkpoint` is complete, as destroying the vector of them requires.
SaveDigest::~SaveDigest() = default;

std::size_t sameLinesAtStart(const std::vector<SaveDocument::Line>& some,
                             const std::vector<SaveDocument::Line>& others) {
    std::size_t same = 0;
    // Unchanged lines are usually the same string, so the pointers settle it; the text is compared
    // only for lines styled anew.
    while (same < some.size() && same < others.size() && (some[same] == others[same] || *some[same] == *others[same])) {
        ++same;
    }
    return same;
}

std::array<unsigned char, 16> SaveDigest::of(const SaveDocument::Lines& text) {
    const std::scoped_lock lock(mutex_);
    const std::vector<Line>& lines = *text;
    const std::size_t same = hashed_ ? sameLinesAtStart(lines, *hashed_) : 0;
    // A checkpoint stands after a line that was not the last, which goes without its comma.
    const std::size_t kept = lines.empty() ? 0 : std::min(same, lines.size() - 1);
    while (!checkpoints_.empty() && checkpoints_.back().lines > kept) checkpoints_.pop_back();
    // Holding the lines also keeps their addresses from being reused, which the pointer comparison
    // of the next call relies on.
    hashed_ = text;

    const DigestContext context = newContext();
    std::size_t line = 0;
    if (checkpoints_.empty()) {
        EVP_DigestInit_ex(context.get(), md5(), nullptr);
        hash(context, lines.empty() ? kEmpty : kOpening);
    } else {
        // Works on a copy, since finishing a digest uses up its state and the checkpoint must
        // serve again.
        EVP_MD_CTX_copy_ex(context.get(), checkpoints_.back().context.get());
        line = checkpoints_.back().lines;
    }
    for (std::size_t sinceCheckpoint = 0; line + 1 < lines.size(); ++line) {
        hash(context, *lines[line]);
        sinceCheckpoint += lines[line]->size();
        if (sinceCheckpoint < kCheckpointBytes) continue;
        Checkpoint& checkpoint = checkpoints_.emplace_back(Checkpoint{line + 1, newContext()});
        EVP_MD_CTX_copy_ex(checkpoint.context.get(), context.get());
        sinceCheckpoint = 0;
    }
    if (line < lines.size()) {
        const std::string_view last = *lines[line];
        hash(context, last.substr(0, last.size() - 1));
        hash(context, kClosing);
    }
    std::array<unsigned char, 16> bytes{};
    EVP_DigestFinal_ex(context.get(), bytes.data(), nullptr);
    return bytes;
}
