// What a label needs of a font, and the three kinds there are. Each is loaded once and shared; one that is missing
// is reported and has no characters.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// One rendering of a scalable face.
struct Strike {
    auto operator<=>(const Strike&) const = default;

    /// Pixels for each unit of the face.
    int pixels = 1;
    /// When above 0, the glyph's border of that many pixels and not its body.
    int outline = 0;
    bool bold = false;
};

struct Glyph {
    /// Null for a character that leaves no ink.
    TextureRef texture;
    Rect uv;
    /// In the strike's pixels, from the pen on the baseline.
    Rect box;
};

/// A scalable face measures in ems, a face of pictures in the pack's pixels.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool isScalable() const { return false; }
    virtual float lineHeight() const = 0;
    /// From the top of a line down to its baseline.
    virtual float ascent() const = 0;
    /// 0 for a character that the face skips.
    virtual float advance(char32_t character) = 0;
    virtual Glyph glyph(char32_t character, Strike strike) = 0;
    /// Whether each of the characters has been drawn at the strike, so that asking for it draws nothing.
    virtual bool hasDrawn(std::u32string_view /*characters*/, Strike /*strike*/) const { return false; }
    /// Asks for the letters, those not drawn yet, to be drawn by `drawLetterAhead` in their order, after those asked
    /// for earlier and before the digits: those of a screen that is still unseen, which will show soon.
    virtual void queueAhead(std::span<const std::pair<Strike, char32_t>> /*letters*/) {}
    /// The pictures that a face of pictures cuts its characters from, for a screen that will draw them soon; a
    /// scalable face draws its own, and has none.
    virtual std::vector<TextureRef> pages() const { return {}; }
};

using TypefaceRef = std::shared_ptr<Typeface>;

/// Letters that the scalable faces have drawn so far, as they were first shown or ahead of it.
std::uint64_t lettersDrawn();
/// Draws one letter that is likely to be shown soon, and says whether there was one: those asked for by `queueAhead`,
/// then the digits of each size and outline that has shown a digit, since a count that changes shows new ones. A letter
/// is drawn in the frame that first shows it, an outlined one in up to a tenth of a millisecond, so a frame that has
/// nothing else to do draws one ahead.
bool drawLetterAhead();

/// A name that is not a .ttf file asks for the system's font, for which the pack's first one in "fonts/" stands in.
TypefaceRef trueTypeFace(const std::string& font);
/// From a text .fnt file.
TypefaceRef bitmapFace(const std::string& path);
/// A picture of equal cells, sized in pixels, that hold consecutive characters row by row.
TypefaceRef characterMapFace(const std::string& picture, Size cell, char32_t first);

}  // namespace engine
