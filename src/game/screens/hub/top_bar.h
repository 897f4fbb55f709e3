// The bar along the hub's top edge: level, currencies, boosts and options, with the name tag and gold ticket beneath.
#pragma once

#include "game/player/families/wallet.h"
#include "game/screens/hub/name_tag.h"
#include "game/ui/boost_countdown.h"
#include "game/ui/hub.h"

class HubTopBar : public Layer {
public:
    explicit HubTopBar(Hub* hub);

    BoostCountdown& vipBoost() const { return *vip_; }
    BoostCountdown& expBoost() const { return *exp_; }
    NameTag& nameTag() const { return *nameTag_; }

private:
    void addPurse();
    void addExperience();
    Label* addCounter(Currency currency, const std::string& icon, float x);
    void addGoldTicket();

    /// Once a second.
    void updateText();
    void showGoldTicket();

    Hub* hub_;
    Sprite* bar_;
    BoostCountdown* vip_;
    BoostCountdown* exp_;
    NameTag* nameTag_;
    Label* gold_ = nullptr;
    Label* diamonds_ = nullptr;
    Label* enhanceRolls_ = nullptr;
    Label* soulStones_ = nullptr;
    Label* level_ = nullptr;
    ProgressTimer* experienceBar_ = nullptr;
    Label* experience_ = nullptr;
    C_Button* ticket_ = nullptr;
};
