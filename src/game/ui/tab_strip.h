// A line of tab buttons of which one is lit. The strip's position is the centre of its first tab.
#pragma once

#include "game/ui/builders.h"

class TabStrip : public Node {
public:
    /// The first tab starts lit. A tap only calls `onTap`; whoever accepts it calls `select`.
    /// `captionLift` moves the captions up from the buttons' middles.
    TabStrip(const std::vector<ui::Text>& captions, std::function<void(int tab)> onTap,
             ui::TextSize captionSize = FontSize::Large, float captionLift = -2);

    /// A number without a tab lights none.
    void select(int tab);
    int selected() const { return selected_; }
    C_Button* button(int tab) const { return buttons_.at(static_cast<size_t>(tab)); }
    /// New words for a tab, narrowed where they would be wider than it, as every caption is.
    void setCaption(int tab, const ui::Text& words);
    /// Where the tabs' lower rim stands in the strip's parent, for what stands under them.
    float lowerRim() const;

private:
    void fitCaption(C_Button* button) const;

    std::vector<C_Button*> buttons_;
    float captionScaleX_ = 1;
    int selected_ = 0;
};
