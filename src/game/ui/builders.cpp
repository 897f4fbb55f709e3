/*
 * Makes the nodes that screens are built from and sets them up in chained steps, which change the
 * node at once and return the builder. Only the spot waits for `addTo`, because the parent is
 * needed to work it out. So `fit` measures the text, font size and scale as the steps before it
 * have left them, and a later change to these is not fitted.
 */
#include "game/ui/builders.h"

#include <algorithm>
#include <ranges>
#include <string_view>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace ui {

LabelBuilder& LabelBuilder::outlined() {
    node_->enableOutline();
    return *this;
}

LabelBuilder& LabelBuilder::centred() {
    node_->setAlignment(TextAlign::Centre);
    return *this;
}

LabelBuilder& LabelBuilder::wrap(float width) {
    node_->setDimensions({width, 0});
    return *this;
}

namespace {

constexpr std::string_view kEllipsis = "\u2026";
// Shared by `bitmapLabel` and `readAheadBitmapFont`, so that the pages read ahead are those the
// labels draw.
constexpr const char* kBitmapFont = "fonts/font.fnt";

/// The narrowest that fitting draws a label's letters, as its horizontal scale: as narrow as the language's smallest
/// letters, the least readable, are wide.
float narrowestScaleX(const Label& label) {
    // With a least of 6 points, a Tiny scale of 1 and a 12-point label, this gives 6 * 1 / 12 =
    // 0.5.
    return leastReadablePoints() * TextSize(FontSize::Tiny).scaleX / label.getFontSize();
}

// Measures by putting the words into the label, before scaling, and leaves them there, so the
// caller must set the final text afterwards.
float widthOf(Label& label, std::string_view words) {
    label.setString(words);
    return label.getContentSize().width;
}

/// The longest start of the line, with an ellipsis after it, that is no wider than `room` in the label's letters.
std::string cutShort(Label& label, std::string_view line, float room) {
    // A start of spaces alone, or of no characters, leaves just the ellipsis: `npos + 1` wraps to
    // 0 and everything before it is erased.
    const auto cutAfter = [line](std::size_t characters) {
        std::string start(engine::utf8::prefix(line, characters));
        // The ellipsis follows the last word, not a gap.
        start.erase(start.find_last_not_of(' ') + 1);
        return start.append(kEllipsis);
    };
    // A binary search between a count that fits and one that does not. 0 is taken to fit
    // unmeasured, and the whole line has been found too wide by the caller. If 6 of 10 characters
    // fit, it tries 5, 7 and 6.
    std::size_t fits = 0, tooMany = engine::utf8::length(line);
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        (widthOf(label, cutAfter(middle)) <= room ? fits : tooMany) = middle;
    }
    return cutAfter(fits);
}

}  // namespace

LabelBuilder& LabelBuilder::fit(float width) {
    Label& label = *node_;
    const float natural = label.getContentSize().width;
    if (natural * label.getScaleX() <= width) return *this;
    // A label that is already narrower than the limit keeps its scale as the limit.
    const float narrowest = std::min(label.getScaleX(), narrowestScaleX(label));
    if (natural * narrowest > width) {
        // The room before scaling: a width of 60 at a scale of 0.5 holds 120.
        const float room = width / narrowest;
        // A copy, because measuring replaces the label's text while the loop still reads these
        // lines.
        const std::string words = label.getString();
        std::string fitted;
        for (const auto part : std::views::split(words, '\n')) {
            const std::string_view line(part.begin(), part.end());
            if (line.data() != words.data()) fitted += '\n';
            fitted += widthOf(label, line) > room ? cutShort(label, line, room) : std::string(line);
        }
        label.setString(fitted);
    }
    // Measures again, since the cut may have changed the width. Text 100 wide in a width of 80
    // gets 0.8; `min` keeps short text from being stretched.
    return scaleX(std::min(label.getScaleX(), width / label.getContentSize().width));
}

ButtonBuilder& ButtonBuilder::onTap(std::function<void()> action) {
    node_->setTapListener(std::move(action));
    return *this;
}

ButtonBuilder& ButtonBuilder::onPress(std::function<void()> action) {
    node_->setTouchListener([action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) action();
    });
    return *this;
}

ButtonBuilder& ButtonBuilder::onHold(std::function<bool()> step, float interval) {
    repeatWhileHeld(node_, std::move(step), interval);
    return *this;
}

ButtonBuilder& ButtonBuilder::caption(const Text& words, TextSize size, float lift) {
    Label* title = node_->getTitleLabel();
    title->setFont(fontFile());
    title->setFontSize(size.points);
    title->setScaleX(size.scaleX);
    title->enableOutline();
    title->setString(words);
    // Worked out now, against the button itself, as the title label never goes through `addTo`.
    title->setPosition(centre(0, lift).in(node_));
    return *this;
}

ButtonBuilder& ButtonBuilder::sound(std::string name) {
    node_->setSoundName(std::move(name));
    return *this;
}

ButtonBuilder& ButtonBuilder::grey() {
    node_->setGray(true);
    return *this;
}

ButtonBuilder& ButtonBuilder::noZoom() {
    node_->setZoomScale(0);
    return *this;
}

ButtonBuilder& ButtonBuilder::inert() {
    node_->setTouchEnabled(false);
    return *this;
}

NodeBuilder<Sprite> sprite(const std::string& picture) {
    return NodeBuilder<Sprite>(Sprite::create(picture));
}

NodeBuilder<Sprite> shade(Size size) {
    Sprite* box = Sprite::create("images/black-512x512.png");
    box->setTextureRect({{}, size});
    return NodeBuilder<Sprite>(box);
}

NodeBuilder<ProgressTimer> gauge(const std::string& picture, ProgressTimer::Fill fill) {
    ProgressTimer* bar = ProgressTimer::create(picture, fill);
    bar->setPercentage(100);
    return NodeBuilder<ProgressTimer>(bar);
}

LabelBuilder label(const Text& words, TextSize size) {
    // A later `scaleX` in the chain replaces the size's own horizontal scale.
    return LabelBuilder(Label::create(words, fontFile(), size.points)).scaleX(size.scaleX);
}

LabelBuilder bitmapLabel(const std::string& words) {
    return LabelBuilder(Label::createWithBitmapFont(words, kBitmapFont));
}

void readAheadBitmapFont() {
    engine::textures().drawAhead(engine::bitmapFace(kBitmapFont)->pages());
}

ButtonBuilder button(const std::string& picture) {
    return ButtonBuilder(C_Button::create(picture));
}

Size windowSize() {
    return director().getWinSize();
}

}  // namespace ui
