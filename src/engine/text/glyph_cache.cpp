/*
 * Trims each rendered glyph to its ink and packs it into shelves, rows filled from the left and
 * stacked down a square page. `add` measures the ink, reserves a cell, copies the alpha and
 * records the glyph under its key, where `find` looks. One page is open at a time, and a glyph
 * shares ownership of the page it lies on.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 512;
/// Beyond this the cache starts afresh. Labels keep the pages that they show alive.
constexpr int kMaxPages = 24;
/// A clear margin round each glyph, so that scaling neither cuts its edge nor reaches its neighbour.
constexpr int kMargin = 1;

struct Ink {
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    int left, top, right, bottom;
};

// White even where clear, as `add` writes nothing but alpha.
Image blankPage() {
    return {kPageSide, kPageSide, kWhite.withAlpha(0)};
}

// `right` and `bottom` lie one past the last inked pixel. Without ink the width comes out as minus
// the image's, or 0, which `add` takes as blank.
Ink inkOf(const Image& image) {
    Ink ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

}  // namespace

// The pointer outlasts further insertions, but not the clearing in `turnPage`.
const Glyph* GlyphCache::find(const Key& key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

Glyph GlyphCache::add(const Key& key, const Image& image, Vec2 topLeft) {
    const Ink ink = inkOf(image);
    const int width = ink.width() + 2 * kMargin;
    const int height = ink.height() + 2 * kMargin;
    // A blank or oversized glyph is stored too, without a texture, so that `find` knows it next
    // time.
    if (ink.width() <= 0 || std::max(width, height) > kPageSide) return glyphs_[key] = {};

    const auto [left, top] = reserve(width, height);
    Image& page = page_->edit({top + kMargin, ink.height()});
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            page.at(left + kMargin + x, top + kMargin + y).a = image.at(ink.left + x, ink.top + y).a;
        }
    }
    makePageAheadWhenNearlyFull();
    const Size size{width, height};
    // Stored only after `reserve`, which may have cleared the map. Image rows run down and the box
    // runs up, hence the negated `ink.bottom`.
    return glyphs_[key] = {.texture = page_,
                           .uv = {Vec2{left, top} / kPageSide, size / kPageSide},
                           .box = {topLeft + Vec2{ink.left - kMargin, -ink.bottom - kMargin}, size}};
}

void GlyphCache::makePageAheadWhenNearlyFull() {
    if (nextPage_ || kPageSide - (shelfTop_ + shelfHeight_) >= std::max(kPageSide / 8, shelfHeight_)) return;
    nextPage_.emplace(blankPage);
}

std::pair<int, int> GlyphCache::reserve(int width, int height) {
    // With 500 pixels used, a width of 20 would reach 520, so a new shelf starts below the tallest
    // glyph of this one.
    if (shelfUsed_ + width > kPageSide) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = shelfUsed_ = 0;
    }
    if (!page_ || shelfTop_ + height > kPageSide) turnPage();
    shelfHeight_ = std::max(shelfHeight_, height);
    shelfUsed_ += width;
    return {shelfUsed_ - width, shelfTop_};
}

void GlyphCache::turnPage() {
    // The count restarts at 1, for the page opened just below.
    if (++pageCount_ > kMaxPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = Texture::of(nextPage_ ? nextPage_->get() : blankPage());
    nextPage_.reset();
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

}  // namespace engine
