// Keeps rendered glyphs packed on a few shared textures, so that a screen of text is drawn in few batches.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/host/work_aside.h"
#include "engine/text/typeface.h"

namespace engine {

class GlyphCache {
public:
    using Key = std::pair<Strike, char32_t>;

    const Glyph* find(const Key& key) const;
    /// Stores the part of `image` that has ink. `topLeft` is where its corner lies from the pen, in pixels.
    Glyph add(const Key& key, const Image& image, Vec2 topLeft);
    /// Whether the page that comes next is made, or being made, ahead of the letter that will open it.
    bool hasPageAhead() const { return nextPage_.has_value(); }
    /// Whether the page that comes next is made ahead, so that the letter which opens it waits for nothing.
    bool pageAheadIsMade() const { return nextPage_ && nextPage_->isDone(); }

private:
    /// The top left corner of a free area on the current page.
    std::pair<int, int> reserve(int width, int height);
    void turnPage();
    /// Once less than an eighth of the page, or less than its shelf is tall, is left below its shelf, the next page is
    /// made aside from the frames: a page is a megabyte touched for the first time, some 250 faults of the memory's
    /// pages, which the frame whose letter opened it took. A page with more room makes none, as it might never be
    /// needed.
    void makePageAheadWhenNearlyFull();

    /// Looked up for every letter of a label inked anew: a tree of a few thousand letters was a dozen steps through
    /// memory far apart for each.
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const auto& [strike, character] = key;
            const std::uint64_t packed = static_cast<std::uint64_t>(character) |
                                         static_cast<std::uint64_t>(strike.bold) << 21 |
                                         static_cast<std::uint64_t>(static_cast<std::uint32_t>(strike.outline)) << 22 |
                                         static_cast<std::uint64_t>(static_cast<std::uint32_t>(strike.pixels)) << 43;
            return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 16);
        }
    };
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    TextureRef page_;
    std::optional<WorkAside<Image>> nextPage_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace engine
