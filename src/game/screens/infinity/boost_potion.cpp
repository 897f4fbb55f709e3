#include "game/screens/infinity/boost_potion.h"

#include "game/player/data_manager.h"
#include "game/screens/infinity/infinity_texts.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

struct Potion {
    const char* picture;
    TextId noneLeft;
    TextId offline;
    TextId extended;
    TextId started;
    void (Hub::*restartCountdown)();
};

constexpr Potion kVip{"vip_potion_01.png", {"main", 86}, {"main", 87},
                      {"main", 95},        {"main", 96}, &Hub::setVipTimeCheck};
constexpr Potion kExp{"exp_potion_01.png", {"main", 309}, {"main", 303},
                      {"main", 307},       {"main", 308}, &Hub::setExpTimeCheck};
constexpr TextId kUse = infinity::textId(92);

const Potion& potionOf(BoostPotion::Kind kind) {
    return kind == BoostPotion::Kind::Vip ? kVip : kExp;
}

}  // namespace

BoostPotion::BoostPotion(Kind kind, Node* panel) : kind_(kind), panel_(panel) {
    icon_ = ui::sprite(potionOf(kind).picture).addTo(this);
    stock_ = ui::label("", FontSize::Large).outlined().at({0, -14}).addTo(this);
    ui::button("button_short_enhance.png").caption(kUse).at({0, -32}).onTap([this] { use(); }).addTo(this);
    showStock();
}

TimedBoost& BoostPotion::boost() const {
    return kind_ == Kind::Vip ? player().vipBoost() : player().expBoost();
}

void BoostPotion::showStock() {
    stock_->setString(formatText("x %d", boost().potions.get()));
}

void BoostPotion::use() {
    constexpr ui::MessageLook kRefusal{.stay = 2, .fontSize = 9};
    const Potion& potion = potionOf(kind_);
    if (boost().potions.get() < 1) return ui::toast(panel_, potion.noneLeft, kRefusal);
    if (!player().getIsServerConnect()) return ui::toast(panel_, potion.offline, kRefusal);

    const bool wasRunning = boost().on.get();
    boost().drink(player().getServerTime());
    player().setStatChange(true);
    player().countDaily(DailyQuest::BoostUsed);
    if (Hub* hub = ui::hub()) (hub->*potion.restartCountdown)();

    showStock();
    ui::toast(ui::hub(), wasRunning ? potion.extended : potion.started, {.stay = 3.5f, .fontSize = 9});
    ui::particles("images/effects/particle/particle_white.plist")
        .duration(1)
        .scale(0.25f)
        .onTop()
        .addUnlessSavingBattery(icon_);
}
