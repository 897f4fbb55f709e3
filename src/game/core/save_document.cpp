#include "game/core/save_document.h"

#include <fmt/format.h>
#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kIndentWidth = 3;
constexpr std::size_t kRightMargin = 74;
constexpr std::string_view kOpening = "{";
constexpr std::string_view kClosing = "\n}\n";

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

}  // namespace

void SaveDocument::assign(const Json::Value& object) {
    clear();
    for (auto member = object.begin(); member != object.end(); ++member) set(member.name(), *member);
}

const Json::Value& SaveDocument::get(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? Json::Value::nullSingleton() : found->second.value;
}

void SaveDocument::set(std::string_view key, Json::Value value) {
    members_.insert_or_assign(std::string(key), Member{std::move(value), ++lastRevision, {}});
}

void SaveDocument::remove(std::string_view key) {
    if (const auto found = members_.find(key); found != members_.end()) members_.erase(found);
}

std::uint64_t SaveDocument::revision(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? 0 : found->second.revision;
}

std::size_t SaveDocument::styleLines() {
    std::size_t length = kOpening.size() + kClosing.size() - 1;  // The last line goes without its comma.
    for (auto& [key, member] : members_) {
        if (member.line.empty()) {
            member.line = fmt::format("\n{:{}}{} : {},", "", kIndentWidth, quoted(key), styleAndRound(member.value, 1));
            member.revision = ++lastRevision;  // The rounding may have changed the value.
        }
        length += member.line.size();
    }
    return length;
}

void SaveDocument::styledPieces(const std::function<void(std::string_view)>& take) {
    if (members_.empty()) return take("{}\n");
    styleLines();
    take(kOpening);
    for (auto member = members_.begin(); member != members_.end(); ++member) {
        const std::string_view line = member->second.line;
        take(std::next(member) == members_.end() ? line.substr(0, line.size() - 1) : line);  // The last has no comma.
    }
    take(kClosing);
}

std::string SaveDocument::styledText() {
    std::string text;
    text.reserve(members_.empty() ? 0 : styleLines());
    styledPieces([&](std::string_view piece) { text += piece; });
    return text;
}
