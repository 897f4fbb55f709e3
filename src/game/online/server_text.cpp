#include "game/online/server_text.h"

#include "engine/text/utf8.h"
#include "game/core/json_reader.h"

namespace server_text {
namespace {

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// The control characters that stand for a gap between words: a line or page break, a tab.
bool isSpacing(char32_t character) {
    return character >= U'\t' && character <= U'\r';
}

}  // namespace

std::string bounded(std::string_view text, Bound bound) {
    std::u32string kept;
    while (!text.empty() && kept.size() < bound.characters) {
        const std::string_view first = engine::utf8::prefix(text, 1);
        text.remove_prefix(first.size());
        const char32_t character = engine::utf8::decode(first).front();
        // A carriage return before a line break makes no gap of its own.
        const bool beforeBreak = character == U'\r' && text.starts_with('\n');
        if (character == U'\n' && bound.hasLines) {
            kept += character;
        } else if (!isControl(character)) {
            kept += character;
        } else if (isSpacing(character) && !beforeBreak) {
            kept += U' ';
        }
    }
    return engine::utf8::encode(kept);
}

std::string read(const JsonReader& member, Bound bound, std::string_view fallback) {
    if (member.isNull() || member.isObject() || member.isArray()) return std::string(fallback);
    return bounded(member.asString(), bound);
}

}  // namespace server_text
