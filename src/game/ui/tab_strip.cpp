/*
 * Lays the tabs out from left to right and shows the chosen one by swapping pictures, while
 * captions are fitted when made and when changed.
 */
#include "game/ui/tab_strip.h"

#include "game/ui/label_room.h"

namespace {

constexpr const char* kLit = "equip_tab_on.png";
constexpr const char* kUnlit = "equip_tab_off.png";
/// What a caption leaves free of its tab on each side.
constexpr float kCaptionMargin = 2;

}  // namespace

TabStrip::TabStrip(const std::vector<ui::Text>& captions, std::function<void(int)> onTap, ui::TextSize captionSize,
                   float captionLift)
    : captionScaleX_(captionSize.scaleX) {
    float x = 0;
    for (const ui::Text& caption : captions) {
        // Taken before the button is added, so the count so far is this tab's number, starting at
        // 0.
        const auto tap = [onTap, tab = static_cast<int>(buttons_.size())] { onTap(tab); };
        buttons_.push_back(
            ui::button(kUnlit).noZoom().caption(caption, captionSize, captionLift).at({x, 0}).onTap(tap).addTo(this));
        // Moves on by this tab's width: tabs 50 wide stand at 0, 50 and 100.
        x += buttons_.back()->getContentSize().width;
        fitCaption(buttons_.back());
    }
    select(0);
}

void TabStrip::setCaption(int tab, const ui::Text& words) {
    C_Button* tabButton = button(tab);
    tabButton->setTitleText(words);
    fitCaption(tabButton);
}

void TabStrip::fitCaption(C_Button* tabButton) const {
    ui::keepWithin(tabButton->getTitleLabel(), tabButton->getContentSize().width - 2 * kCaptionMargin, captionScaleX_);
}

float TabStrip::lowerRim() const {
    const float tabHeight = buttons_.empty() ? 0 : buttons_.front()->getContentSize().height;
    // The tabs are centred on the strip's position, so half a scaled height lies below it: 100 -
    // 30 * 1 / 2 = 85.
    return getPositionY() - tabHeight * getScaleY() / 2;
}

void TabStrip::select(int tab) {
    selected_ = tab;
    for (int index = 0; C_Button * button : buttons_) button->setPicture(index++ == tab ? kLit : kUnlit);
}
