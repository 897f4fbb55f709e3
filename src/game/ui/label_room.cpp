#include "game/ui/label_room.h"

namespace ui {
namespace {

constexpr float kBarWidth = 2;
constexpr Vec2 kBarMargin{1, 1};
/// The bar, its margin and as much again between it and the words.
constexpr float kBarRoom = kBarWidth + 3 * kBarMargin.x;

}  // namespace

LinesBox linesBox(Size size, TextSize textSize) {
    ScrollView* box = ScrollView::create(size);
    box->setScrollBar(kBarWidth, kBarMargin, kWhite);
    Label* lines = label("", textSize).wrap(size.width - kBarRoom).anchor(kTopLeft).addTo(box);
    return {box, lines};
}

void keepWithin(const LinesBox& lines) {
    const auto [box, label, shrinks] = lines;
    const Size room{box->getContentSize().width - kBarRoom, box->getContentSize().height};
    // How tall the lines stand when drawn at that scale.
    const auto heightAt = [&room, label](float scale) {
        label->setDimensions({room.width / scale, 0});
        return std::max(label->getContentSize().height, 1.f) * scale;
    };
    const float least = shrinks ? std::min(1.f, leastReadablePoints() / label->getFontSize()) : 1.f;
    float scale = 1;
    if (heightAt(1) > room.height) {
        // The smaller the letters, the fewer and the lower the lines: the largest scale that fits lies between.
        float fits = least, tooLarge = 1;
        if (heightAt(least) <= room.height) {
            for (int step = 0; step < 12; ++step) {
                const float middle = (fits + tooLarge) / 2;
                (heightAt(middle) <= room.height ? fits : tooLarge) = middle;
            }
        }
        scale = fits;
    }
    const float height = heightAt(scale);
    // The letters keep their own width to height.
    label->setScaleX(scale * label->getScaleX() / label->getScaleY());
    label->setScaleY(scale);
    box->setInnerContainerSize({box->getContentSize().width, height});
    label->setPosition(0, box->getInnerContainerSize().height);
    box->keepBarShown();
    box->jumpToTop();
}

}  // namespace ui
