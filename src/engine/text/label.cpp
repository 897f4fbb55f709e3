#include "engine/text/label.h"

#include <algorithm>

#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// Larger letters are stretched from this size.
constexpr float kLargestStrike = 256;
/// While a label zooms, its glyphs are stretched up to this factor before they are rendered anew.
constexpr float kZoomTolerance = 1.6f;
/// And shrunk by up to this one, which keeps them sharp: a popup opens from half its size, and its letters at rest are
/// of its size rounded, up to half a pixel larger.
constexpr float kZoomShrinkTolerance = 2.25f;
/// The share of an outline's width that lies outside the letter. More would clog the small sizes.
constexpr float kOutlineReach = 0.75f;

/// Places the glyphs of one paint.
struct Pen {
    void draw(DrawList& list, const Glyph& glyph, Vec2 position, Color color) const {
        if (!glyph.texture) return;
        Vec2 origin = toWorld.apply(position);
        if (pixelGrid > 0)
            origin = Vec2{std::round(origin.x * pixelGrid), std::round(origin.y * pixelGrid)} / pixelGrid;
        const Transform placed{toWorld.a * pointsPerPixel,
                               toWorld.b * pointsPerPixel,
                               toWorld.c * pointsPerPixel,
                               toWorld.d * pointsPerPixel,
                               origin.x,
                               origin.y};
        list.addQuad({.texture = glyph.texture.get(), .sampling = sampling}, placed, glyph.box, glyph.uv, color);
    }

    Transform toWorld;
    float pointsPerPixel = 1;
    /// Screen pixels for each point when glyphs are to land on whole pixels, otherwise 0.
    float pixelGrid = 0;
    Sampling sampling = Sampling::Smooth;
};

}  // namespace

/// A glyph for each letter of the layout, at one size.
struct Label::Ink {
    int pixels = 1;
    std::vector<Glyph> outlines;
    std::vector<Glyph> bodies;
};

Label::Label(std::shared_ptr<Typeface> face, float size, std::string text)
    : face_(std::move(face)), text_(std::move(text)), fontSize_(size) {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& font, float size) {
    return make<Label>(trueTypeFace(font), size, text);
}

Label* Label::createWithBitmapFont(const std::string& text, const std::string& path) {
    return make<Label>(bitmapFace(path), 1 / files::pixelsPerPoint(), text);
}

Label* Label::createWithCharMap(const std::string& text, const std::string& picture, Size cell, char first) {
    Label* label = make<Label>(characterMapFace(picture, cell, first), 1 / files::pixelsPerPoint(), text);
    label->letters_ = picture;
    return label;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    invalidate();
}

void Label::setDimensions(Size dimensions) {
    box_.dimensions = dimensions;
    invalidate();
}

void Label::setAlignment(TextAlign align, VerticalAlign vertical) {
    box_.align = align;
    box_.vertical = vertical;
    invalidate();
}

void Label::setFont(const std::string& font) {
    face_ = trueTypeFace(font);
    invalidate();
}

void Label::setFontSize(float size) {
    if (!face_->isScalable() || size == fontSize_) return;
    fontSize_ = size;
    invalidate();
}

void Label::enableOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = face_->isScalable() ? width : 0;
    forgetInk();
}

void Label::enableBold() {
    bold_ = true;
    forgetInk();
}

void Label::invalidate() {
    layout_.reset();
    forgetInk();
}

void Label::forgetInk() {
    ink_.reset();
    // New letters, or new strikes of them, are not drawn ahead yet.
    drawnAheadAt_ = 0;
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = TextLayout::of(text_, *face_, fontSize_, box_);
    return *layout_;
}

namespace {

int exactStrike(float wantedPixels) {
    return static_cast<int>(std::clamp(std::round(wantedPixels), 1.f, kLargestStrike));
}

bool withinZoom(float wantedPixels, int pixels) {
    const float stretch = wantedPixels / static_cast<float>(pixels);
    return stretch < kZoomTolerance && stretch > 1 / kZoomShrinkTolerance;
}

}  // namespace

int Label::chooseStrike(float wantedPixels, bool zooming) const {
    if (!face_->isScalable()) return 1;
    if (zooming && ink_ && withinZoom(wantedPixels, ink_->pixels)) return ink_->pixels;
    const int exact = exactStrike(wantedPixels);
    return zooming ? drawnStrikeNear(wantedPixels, exact) : exact;
}

int Label::drawnStrikeNear(float wantedPixels, int exact) const {
    // A size that the zoom only passes through is seldom shown at rest, so its letters would be drawn for one frame.
    std::u32string characters;
    for (const auto& letter : layout().letters) characters += letter.character;
    const auto drawnAt = [&](int pixels) {
        const auto [border, body] = strikesAt(pixels);
        return face_->hasDrawn(characters, body) && (border.outline == 0 || face_->hasDrawn(characters, border));
    };
    // The larger first at the same distance: letters drawn smaller than they show are the blurrier.
    for (int apart = 0;; ++apart) {
        bool inReach = false;
        for (const int pixels : {exact + apart, exact - apart}) {
            if (pixels < 1 || pixels > static_cast<int>(kLargestStrike) || !withinZoom(wantedPixels, pixels)) continue;
            inReach = true;
            if (drawnAt(pixels)) return pixels;
        }
        if (!inReach) return exact;
    }
}

std::pair<Strike, Strike> Label::strikesAt(int pixels) const {
    int outline = 0;
    if (outlineWidth_ > 0) {
        const float reach = outlineWidth_ * kOutlineReach * static_cast<float>(pixels) / fontSize_;
        outline = std::max(1, static_cast<int>(reach + 0.25f));
    }
    return {Strike{pixels, outline, bold_}, Strike{pixels, 0, bold_}};
}

std::unique_ptr<Label::Ink> Label::makeInk(int pixels) const {
    auto ink = std::make_unique<Ink>();
    ink->pixels = pixels;
    const auto [border, body] = strikesAt(pixels);
    const auto& letters = layout().letters;
    if (border.outline > 0) {
        ink->outlines.reserve(letters.size());
        for (const auto& letter : letters) ink->outlines.push_back(face_->glyph(letter.character, border));
    }
    ink->bodies.reserve(letters.size());
    for (const auto& letter : letters) ink->bodies.push_back(face_->glyph(letter.character, body));
    return ink;
}

float Label::wantedPixels(const Appearance& look) const {
    return fontSize_ * director().screenScale() * Vec2{look.toWorld.c, look.toWorld.d}.length();
}

void Label::paintUnseen(DrawList& list, const Appearance& look) {
    // A size that a zoom passes through is not the one it will show at; only its size at rest is kept in mind.
    if (ink_ || !face_->isScalable() || text_.empty()) return;
    const float wanted = wantedPixels(look);
    if (!(wanted > 0) || exactStrike(wanted) == drawnAheadAt_ || isZooming() ||
        !list.canShow(look.toWorld.apply(layout().extent))) {
        return;
    }
    // Asked for once while it stays unseen at that size.
    drawnAheadAt_ = exactStrike(wanted);
    const auto [border, body] = strikesAt(drawnAheadAt_);
    const auto& letters = layout().letters;
    // As a label draws them: its outlines, if it has any, then its bodies.
    std::vector<std::pair<Strike, char32_t>> ahead;
    ahead.reserve(2 * letters.size());
    if (border.outline > 0) {
        for (const auto& letter : letters) ahead.emplace_back(border, letter.character);
    }
    for (const auto& letter : letters) ahead.emplace_back(body, letter.character);
    face_->queueAhead(ahead);
}

void Label::paint(DrawList& list, const Appearance& look) {
    const auto& letters = layout().letters;
    const float screenScale = director().screenScale();
    const float wanted = wantedPixels(look);
    if (letters.empty() || !(wanted > 0) || !list.canShow(look.toWorld.apply(layout().extent))) return;

    // A label painted in the frame before zooms as its size changes; one shown anew as it zooms, such as in a popup's
    // opening, whether built anew or shown again with its letters of long ago, counts as zooming from its first frame.
    const bool paintedBefore = ink_ && lastPaintedFrame_ + 1 == director().frameCount();
    const bool zooming = paintedBefore ? wanted != lastWantedPixels_ : isZooming();
    lastPaintedFrame_ = director().frameCount();
    lastWantedPixels_ = wanted;
    const int pixels = chooseStrike(wanted, zooming);
    if (!ink_ || ink_->pixels != pixels) ink_ = makeInk(pixels);

    // Upright text at rest is copied pixel for pixel, which is what makes it crisp; so is a label's first frame in a
    // zoom when its letters are of its own size.
    const bool stretched = zooming && (paintedBefore || pixels != exactStrike(wanted));
    const bool crisp = face_->isScalable() && !stretched && look.toWorld.b == 0 && wanted <= kLargestStrike;
    const Pen pen{look.toWorld, fontSize_ / (crisp ? wanted : static_cast<float>(ink_->pixels)),
                  crisp ? screenScale : 0, sampling_};
    const Color outline = outlineColor_ * kWhite.withAlpha(look.tint.a);
    for (size_t i = 0; i < ink_->outlines.size(); ++i) pen.draw(list, ink_->outlines[i], letters[i].pen, outline);
    for (size_t i = 0; i < ink_->bodies.size(); ++i) pen.draw(list, ink_->bodies[i], letters[i].pen, look.tint);
}

}  // namespace engine
