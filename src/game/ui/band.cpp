#include "game/ui/band.h"

namespace ui {

void addBand(Node* parent, const std::string& picture) {
    constexpr float kBarWidth = 270;
    if (windowSize().width <= kBarWidth) return;
    Sprite* band = sprite(picture).anchor(kBottom).at(bottom()).z(kBottomZ).addTo(parent);
    // Twice as wide as needed, which keeps its blurred ends out of sight.
    band->setScaleX(2 * windowSize().width / band->getContentSize().width);
}

void extendToSides(Sprite* shade) {
    const Size size = shade->getContentSize();
    const float room = (windowSize().width - size.width) / 2;
    if (room <= 0) return;
    const auto addSide = [&](Vec2 anchor, Spot where) {
        ui::shade({room, size.height}).opacity(shade->getOpacity()).anchor(anchor).at(where).addTo(shade);
    };
    addSide(kRight, left());
    addSide(kLeft, right());
}

}  // namespace ui
