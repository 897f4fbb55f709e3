/*
 * Converts text between UTF-8 and Java's UTF-16 strings. A character from 0x10000 up takes two
 * units, a high and a low surrogate, which toJava splits and fromJava joins again.
 */
#include "java_host/java_strings.h"

#include <vector>

#include "engine/text/utf8.h"

namespace java_host {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kSurrogateBits = 0x3FF;

bool isSurrogate(jchar unit, jchar kind) {
    // Clears the low ten bits, which carry the data, and compares the rest: 0xD83D gives 0xD800, a
    // high one.
    return (unit & ~kSurrogateBits) == kind;
}

}  // namespace

LocalRef<jstring> toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // For 0x1F600, 0xF600 >> 10 is 0x3D, which gives 0xD83D; the low ten bits are 0x200,
            // which gives 0xDE00. The low half needs no subtraction, as 0x10000 has none of those
            // bits.
            units.push_back(static_cast<jchar>(kHighSurrogate + ((character - kFirstPaired) >> 10)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (character & kSurrogateBits)));
        }
    }
    return {env.NewString(units.data(), static_cast<jsize>(units.size())), {&env}};
}

std::string fromJava(JNIEnv& env, jstring text) {
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        const bool isHigh = isSurrogate(unit, kHighSurrogate);
        // The bound comes first, so a high half at the very end is not read past.
        if (isHigh && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            // The increment also consumes the low half, so the loop does not meet it again.
            characters += kFirstPaired + ((unit & kSurrogateBits) << 10) + (units[++i] & kSurrogateBits);
        } else {
            // Half a pair on its own is no character and becomes the replacement character.
            characters += isHigh || isSurrogate(unit, kLowSurrogate) ? engine::utf8::kReplacement : unit;
        }
    }
    return engine::utf8::encode(characters);
}

}  // namespace java_host
