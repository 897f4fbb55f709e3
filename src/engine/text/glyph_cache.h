// Keeps rendered glyphs packed on a few shared textures, so that a screen of text is drawn in few batches.
#pragma once

#include <map>

#include "engine/text/typeface.h"

namespace engine {

class GlyphCache {
public:
    using Key = std::pair<Strike, char32_t>;

    const Glyph* find(const Key& key) const;
    /// Stores the part of `image` that has ink. `topLeft` is where its corner lies from the pen, in pixels.
    Glyph add(const Key& key, const Image& image, Vec2 topLeft);

private:
    /// The top left corner of a free area on the current page.
    std::pair<int, int> reserve(int width, int height);
    void turnPage();

    std::map<Key, Glyph> glyphs_;
    TextureRef page_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace engine
