// The cards of the selected stone.
#pragma once

#include "game/ui/custom_pop.h"

class StoneCard;

/// On the equipment panel. It re-rolls the stone itself; socketing and selling are reported to the panel.
class PopupStoneItem final : public Custom_Pop {
    void onInit() override;
    void offerReset();
    void popCallback_Ok(int result);
    void reset();

    StoneCard* card_ = nullptr;
};

/// Fresh from a draw: it can only be compared and locked.
class PopupStoneGachaItem final : public Custom_Pop {
public:
    void popCallback_Ok(Custom_Pop* child);

private:
    void onInit() override;
};

/// Asks before it is sold.
class PopupStoneSell final : public Custom_Pop {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
};

/// Asks before diamonds are spent on its one re-roll.
class PopupStoneReset final : public Custom_Pop {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
};
