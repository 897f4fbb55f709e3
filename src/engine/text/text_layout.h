// Breaks a text into lines and places its characters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Typeface;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextBox {
    /// A side of 0 fits the text. With a width, lines wrap at spaces, and inside a word too long for a line.
    Size dimensions;
    TextAlign align = TextAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

/// In points from the lower left corner of the box.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        /// On the baseline.
        Vec2 pen;
    };

    /// `size` is the points for each unit of the face.
    static TextLayout of(std::string_view utf8, Typeface& face, float size, const TextBox& box);

    std::vector<Letter> letters;
    Size size;
    /// What the lines really cover, which may be more or less than the box.
    Rect extent;
    /// The middle of the last line's end, where a caret would stand.
    Vec2 end;
    int lineCount = 0;
};

}  // namespace engine
