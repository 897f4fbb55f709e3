#include "game/ui/band.h"

namespace ui {

void addBand(Node* parent, const std::string& picture) {
    constexpr float kBarWidth = 270;
    if (windowSize().width <= kBarWidth) return;
    Sprite* band = sprite(picture).anchor(kBottom).at(bottom()).z(kBottomZ).addTo(parent);
    // Twice as wide as needed, which keeps its blurred ends out of sight.
    band->setScaleX(2 * windowSize().width / band->getContentSize().width);
}

}  // namespace ui
