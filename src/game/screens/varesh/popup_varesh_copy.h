// The list of the twenty Varesh buildings, which pay gold at intervals. No button of the hub leads to it.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/row.h"

/// A building: its income, the time until that comes, and its upgrade.
class C_Varesh_Slot final : public Row {
private:
    void build() override;
    void addIncomeStrip();
    void showLevel();
    /// Follows the building's timer, every frame.
    void update();
    void setGoldEffectFinish() { coinRising_ = false; }
    void upgrade();

    ProgressTimer* bar_ = nullptr;
    Label* time_ = nullptr;
    PriceButton* button_ = nullptr;
    bool coinRising_ = false;
};

class PopupVareshCopy final : public Custom_Pop {
    void onInit() override;
};
