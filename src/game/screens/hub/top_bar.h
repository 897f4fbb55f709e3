// The bar along the hub's top edge: level, currencies, boosts and options, with the name tag and gold ticket beneath.
#pragma once

#include "game/screens/hub/name_tag.h"
#include "game/ui/hub.h"
#include "game/ui/status_bar.h"

class HubTopBar : public Layer {
public:
    explicit HubTopBar(Hub* hub);

    BoostCountdown& vipBoost() const { return bar_->vipBoost(); }
    BoostCountdown& expBoost() const { return bar_->expBoost(); }
    NameTag& nameTag() const { return *nameTag_; }

private:
    void addShopButtons();
    void addGoldTicket();

    /// The name and the ticket, once a second.
    void updateText();
    /// The level, experience and currencies alone, ten times a second.
    void updateAmounts();
    void showGoldTicket();

    Hub* hub_;
    StatusBar* bar_;
    NameTag* nameTag_;
    C_Button* ticket_ = nullptr;
};
