#include "game/ui/tab_strip.h"

namespace {

constexpr const char* kLit = "equip_tab_on.png";
constexpr const char* kUnlit = "equip_tab_off.png";

}  // namespace

TabStrip::TabStrip(const std::vector<ui::Text>& captions, std::function<void(int)> onTap, ui::TextSize captionSize,
                   float captionLift) {
    float x = 0;
    for (const ui::Text& caption : captions) {
        const auto tap = [onTap, tab = static_cast<int>(buttons_.size())] { onTap(tab); };
        buttons_.push_back(
            ui::button(kUnlit).noZoom().caption(caption, captionSize, captionLift).at({x, 0}).onTap(tap).addTo(this));
        x += buttons_.back()->getContentSize().width;
    }
    select(0);
}

void TabStrip::select(int tab) {
    selected_ = tab;
    for (int index = 0; C_Button * button : buttons_) button->setPicture(index++ == tab ? kLit : kUnlit);
}
