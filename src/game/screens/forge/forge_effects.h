// The effects that play while items are composed, something is crafted, or a stone's options are rolled anew.
#pragma once

#include "game/core/popup_list.h"
#include "game/ui/items/timed_effect.h"

/// The forge opens the result itself.
class PopupItemComposeAni final : public TimedEffectPopup {
public:
    PopupItemComposeAni() : TimedEffectPopup(kComposeEffect) {}
};

/// Ends in the card of what the chosen recipe makes.
class PopupStoneCraftAni final : public TimedEffectPopup {
public:
    PopupStoneCraftAni() : TimedEffectPopup(kCraftEffect) {}

private:
    void setClosePop() override;
};

/// Ends in the card of the selected stone, whichever recipe was chosen last.
class PopupStoneResetAni final : public TimedEffectPopup {
public:
    PopupStoneResetAni() : TimedEffectPopup(kCraftEffect) {}

private:
    void setClosePop() override;
};

/// Opens a result card with its fanfare.
void presentCrafted(E_POPUPLIST card, Node* parent);
