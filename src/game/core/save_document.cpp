#include "game/core/save_document.h"

#include <fmt/format.h>
#include <json/writer.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr std::size_t kIndentWidth = 3;
constexpr std::size_t kRightMargin = 74;
constexpr std::string_view kOpening = "{";
constexpr std::string_view kClosing = "\n}\n";
constexpr std::string_view kEmpty = "{}\n";
/// How much text the digest reads between two checkpoints.
constexpr std::size_t kCheckpointBytes = 16 * 1024;

/// Counted across all documents, so that a number once given never stands for another value.
std::uint64_t lastRevision = 0;

std::string quoted(const std::string& text) {
    // The library's own styled writer escapes everything outside ASCII; names stay readable in our files.
    static const Json::StreamWriterBuilder kBuilder = [] {
        Json::StreamWriterBuilder builder;
        builder["emitUTF8"] = true;
        return builder;
    }();
    const bool plain = std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; });
    return plain ? '"' + text + '"' : Json::writeString(kBuilder, text);
}

/// 16 significant digits, always with a decimal point so that it reads back as a real.
std::string realText(double real) {
    std::string text = fmt::format("{:.16g}", real);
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
        flat = flat && element.size() == 0;
        lines.push_back(styleAndRound(element, depth + 1));
    }
    const std::string oneLine = fmt::format("[ {} ]", fmt::join(lines, ", "));
    return flat && oneLine.size() < kRightMargin ? oneLine : block('[', lines, ']', depth);
}

std::string styleAndRound(Json::Value& value, std::size_t depth) {
    if (value.type() == Json::realValue && !std::isfinite(value.asDouble())) value = Json::nullValue;
    switch (value.type()) {
        case Json::nullValue: return "null";
        case Json::objectValue: return styleObject(value, depth);
        case Json::arrayValue: return styleArray(value, depth);
        case Json::stringValue: return quoted(value.asString());
        case Json::realValue: {
            std::string text = realText(value.asDouble());
            value = std::strtod(text.c_str(), nullptr);
            return text;
        }
        default: return value.asString();
    }
}

std::string lineOf(const std::string& key, Json::Value& value) {
    return fmt::format("\n{:{}}{} : {},", "", kIndentWidth, quoted(key), styleAndRound(value, 1));
}

using Line = std::shared_ptr<const std::string>;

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
    text.add(*lines.back(), last.substr(0, last.size() - 1));
    text.add(kClosing);
    return text;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext newContext() {
    return {EVP_MD_CTX_new(), &EVP_MD_CTX_free};
}

void hash(const DigestContext& context, std::string_view text) {
    EVP_DigestUpdate(context.get(), text.data(), text.size());
}

}  // namespace

double savedReal(double real) {
    return std::strtod(realText(real).c_str(), nullptr);
}

struct SaveDocument::Checkpoint {
    std::string key;
    DigestContext context;
};

void SaveDocument::assign(const Json::Value& object) {
    clear();
    for (auto member = object.begin(); member != object.end(); ++member) set(member.name(), *member);
}

const Json::Value& SaveDocument::get(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? Json::Value::nullSingleton() : found->second.value;
}

bool SaveDocument::set(std::string_view key, Json::Value value) {
    // The library's comparison tells an integer from a real, as the text does.
    if (const auto found = members_.find(key); found != members_.end() && found->second.value == value) return false;
    changedFrom(key);
    members_.insert_or_assign(std::string(key), Member{std::move(value), ++lastRevision, {}});
    unstyled_.emplace(key);
    return true;
}

bool SaveDocument::remove(std::string_view key) {
    const auto found = members_.find(key);
    if (found == members_.end()) return false;
    changedFrom(key);
    members_.erase(found);
    if (const auto unstyled = unstyled_.find(key); unstyled != unstyled_.end()) unstyled_.erase(unstyled);
    return true;
}

std::uint64_t SaveDocument::revision(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? 0 : found->second.revision;
}

void SaveDocument::clear() {
    members_.clear();
    unstyled_.clear();
    checkpoints_.clear();
}

void SaveDocument::changedFrom(std::string_view key) {
    while (!checkpoints_.empty() && checkpoints_.back()->key >= key) checkpoints_.pop_back();
}

void SaveDocument::styleLines() {
    for (const std::string& key : unstyled_) {
        Member& member = members_.find(key)->second;
        member.line = std::make_shared<const std::string>(lineOf(key, member.value));
        member.revision = ++lastRevision;  // The rounding may have changed the value.
    }
    unstyled_.clear();
}

std::string SaveDocument::styledText() {
    return styledPieces().joined();
}

std::string SaveDocument::styledText(std::string_view addedKey, Json::Value added, std::string_view leftOut) {
    return styledPieces(addedKey, std::move(added), leftOut).joined();
}

engine::files::PiecedText SaveDocument::styledPieces() {
    styleLines();
    std::vector<const Line*> lines;
    lines.reserve(members_.size());
    for (const auto& [key, member] : members_) lines.push_back(&member.line);
    return joined(lines);
}

engine::files::PiecedText SaveDocument::styledPieces(std::string_view addedKey, Json::Value added,
                                                     std::string_view leftOut) {
    styleLines();
    const Line addedLine = std::make_shared<const std::string>(lineOf(std::string(addedKey), added));
    std::vector<const Line*> lines;
    lines.reserve(members_.size() + 1);
    bool placed = false;
    for (const auto& [key, member] : members_) {
        if (!placed && key >= addedKey) {
            lines.push_back(&addedLine);
            placed = true;
            if (key == addedKey) continue;
        }
        if (key != leftOut) lines.push_back(&member.line);
    }
    if (!placed) lines.push_back(&addedLine);
    return joined(lines);
}

std::array<unsigned char, 16> SaveDocument::digest() {
    const DigestContext context = newContext();
    std::array<unsigned char, 16> bytes{};
    styleLines();
    // The last line, which goes without its comma, may be another one now.
    if (!members_.empty()) changedFrom(members_.rbegin()->first);
    auto member = members_.begin();
    if (checkpoints_.empty()) {
        EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
        hash(context, members_.empty() ? kEmpty : kOpening);
    } else {
        EVP_MD_CTX_copy_ex(context.get(), checkpoints_.back()->context.get());
        member = members_.upper_bound(checkpoints_.back()->key);
    }
    for (std::size_t sinceCheckpoint = 0; member != members_.end() && std::next(member) != members_.end(); ++member) {
        hash(context, *member->second.line);
        sinceCheckpoint += member->second.line->size();
        if (sinceCheckpoint < kCheckpointBytes) continue;
        auto checkpoint = std::make_shared<Checkpoint>(Checkpoint{member->first, newContext()});
        EVP_MD_CTX_copy_ex(checkpoint->context.get(), context.get());
        checkpoints_.push_back(std::move(checkpoint));
        sinceCheckpoint = 0;
    }
    if (member != members_.end()) {
        const std::string_view line = *member->second.line;
        hash(context, line.substr(0, line.size() - 1));
        hash(context, kClosing);
    }
    EVP_DigestFinal_ex(context.get(), bytes.data(), nullptr);
    return bytes;
}
