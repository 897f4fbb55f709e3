// The colours and letter sizes that the screens share, and the words that a label is given.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "game/core/engine_names.h"
#include "game/core/text.h"

/// The six sizes of the current language, smallest first. In points, at most: 4, 5, 7, 9, 12, 16.
enum class FontSize { Tiny, Small, Medium, Large, Title, Huge };

namespace ui {

inline constexpr Color kBeige{166, 161, 139};
inline constexpr Color kLightBeige{196, 191, 169};
inline constexpr Color kParchment{206, 201, 179};
inline constexpr Color kFootnote{200, 200, 160};
inline constexpr Color kSilver{230, 230, 230};
inline constexpr Color kGold{255, 210, 86};
inline constexpr Color kAmber{255, 187, 44};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kLime{50, 255, 50};
inline constexpr Color kMint{100, 255, 218};
inline constexpr Color kSkyBlue{0, 168, 255};

/// One of the language's sizes, with its horizontal scale; or plain points, unscaled.
struct TextSize {
    TextSize(FontSize size);
    constexpr TextSize(float size) : points(size) {}

    float points = 0;
    float scaleX = 1;
};

/// The least size, in points, that words are drawn at when they are made smaller to fit: the language's smallest.
float leastReadablePoints();

/// The font file of the current language.
std::string fontFile();

/// Words to show: a row of a text group, or any string.
struct Text : std::string {
    Text() = default;
    Text(TextId id) : std::string(text(id)) {}
    Text(std::string words) : std::string(std::move(words)) {}
    Text(const char* words) : std::string(words) {}
};

}  // namespace ui
