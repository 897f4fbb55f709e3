// The simple cards of the selected item. They only report; their opener acts.
#pragma once

#include "game/ui/custom_pop.h"

/// On the equipment panel: compares it with the worn item, and equips, unequips or sells it.
class PopupEquipItem final : public Custom_Pop {
    void onInit() override;
};

/// Fresh from a draw or a package: it can only be locked.
class PopupGachaItem final : public Custom_Pop {
    void onInit() override;
};

/// An item that a duel opponent wears, opened from his sheet: only to look at.
class PopupPvpItem final : public Custom_Pop {
    void onInit() override;
};

/// Asks before it is sold.
class PopupItemSell final : public Custom_Pop {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
};
