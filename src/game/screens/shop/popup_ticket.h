// The gold ticket: its three daily rewards and the days left. Opened on a gift just paid, it shows the rewards
// arriving one by one.
#pragma once

#include <array>

#include "game/player/families/purchases.h"
#include "game/ui/currency_bar.h"
#include "game/ui/custom_pop.h"

class PopupTicket final : public Custom_Pop {
public:
    /// Closes a popup shown over the ticket, and passes one of its results on to the opener.
    void popCallback_Ok(Custom_Pop* child);

private:
    static constexpr int kRewardCount = 3;

    void onInit() override;
    void addReward(Node* board, int reward);
    void addStatus(Node* board);
    void showStatus();
    void confirm();
    void setLocked(bool locked);

    // The reward sequence
    void showGift(const family::Purchases::TicketGift& paid);
    void setSlotAnimation(int reward);
    void setSlotEffect(int reward);

    std::array<ui::CurrencyBar*, kRewardCount> counters_{};
    std::array<Sprite*, kRewardCount> cells_{};
    std::array<C_Button*, 2> buttons_{};
    Label* status_ = nullptr;
};
