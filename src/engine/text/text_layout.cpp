/*
 * Decodes a text, breaks it into lines and gives each visible character its pen position. Breaking
 * works in the face's units and the results are scaled to points afterwards, so where lines wrap
 * depends on the box's width divided by the size. Lines are laid from the top down, in coordinates
 * that run upwards. They are views into the decoded string, which must outlive them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using Text = std::u32string_view;

float widthOf(Text line, Typeface& face) {
    float width = 0;
    for (const char32_t character : line) width += face.advance(character);
    return width;
}

/// Takes the first line off `rest`, with the break or the spaces after it. `limit` is in the face's units.
Text takeLine(Text& rest, Typeface& face, float limit) {
    size_t length = 0;
    size_t wordEnd = 0;
    for (float width = 0; length < rest.size() && rest[length] != U'\n'; ++length) {
        width += face.advance(rest[length]);
        if (rest[length] == U' ') {
            // Marks the first of a run of spaces, so a line ends without them. Spaces at the start
            // of a line offer no break.
            if (length > 0 && rest[length - 1] != U' ') wordEnd = length;
        } else if (limit > 0 && width > limit && length > 0) {
            // With advances of 1 and a limit of 4, `ab cd` gives `ab`, and `abcdef` gives `abcd`.
            // As `length` is above 0, at least one character is taken and `linesOf` comes to an
            // end.
            const Text line = rest.substr(0, wordEnd > 0 ? wordEnd : length);
            // The character at `length` is no space, so the search always finds one.
            rest.remove_prefix(rest.find_first_not_of(U' ', line.size()));
            return line;
        }
    }
    const Text line = rest.substr(0, length);
    rest.remove_prefix(std::min(length + 1, rest.size()));
    return line;
}

std::vector<Text> linesOf(Text text, Typeface& face, float limit) {
    std::vector<Text> lines;
    for (Text rest = text; !rest.empty();) lines.push_back(takeLine(rest, face, limit));
    // An empty text has one line, and a closing break opens another, so `a` with a break after it
    // has two.
    if (text.empty() || text.back() == U'\n') lines.emplace_back();
    return lines;
}

/// 0, a half or 1: the share of the spare room that comes before the text.
float shareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout TextLayout::of(std::string_view utf8, Typeface& face, float size, const TextBox& box) {
    const std::u32string text = utf8::decode(utf8);
    // A limit of 0 turns wrapping off. A box 200 wide at size 20 gives 10.
    const std::vector<Text> lines = linesOf(text, face, size > 0 ? box.dimensions.width / size : 0);
    const float lineHeight = face.lineHeight() * size;

    Size used{0, lineHeight * static_cast<float>(lines.size())};
    for (const Text line : lines) used.width = std::max(used.width, widthOf(line, face) * size);

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {box.dimensions.width > 0 ? box.dimensions.width : used.width,
                   box.dimensions.height > 0 ? box.dimensions.height : used.height};
    const auto indent = [&](float width) { return (layout.size.width - width) * shareOf(box.align); };
    // Centred, 60 points of text in a box of 100 start at 80. In a box of 40 they start at 50,
    // running over both edges equally.
    float top = layout.size.height - (layout.size.height - used.height) * shareOf(box.vertical);
    layout.extent = {{indent(used.width), top - used.height}, used};

    for (const Text line : lines) {
        Vec2 pen{indent(widthOf(line, face) * size), top - face.ascent() * size};
        for (const char32_t character : line) {
            const float advance = face.advance(character);
            // Spaces move the pen but leave no letter, and characters without an advance are
            // dropped.
            if (advance > 0 && character != U' ') layout.letters.push_back({character, pen});
            pen.x += advance * size;
        }
        layout.end = {pen.x, top - lineHeight / 2};
        top -= lineHeight;
    }
    return layout;
}

}  // namespace engine
