#include "game/ui/boost_use.h"

#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

struct Potion {
    TextId noneLeft;
    TextId extended;
    TextId started;
    void (Hub::*restartCountdown)();
};

constexpr Potion kVip{{"main", 86}, {"main", 95}, {"main", 96}, &Hub::setVipTimeCheck};
constexpr Potion kExp{{"main", 309}, {"main", 307}, {"main", 308}, &Hub::setExpTimeCheck};
constexpr TextId kVipOffline{"main", 87};
constexpr TextId kClockBehind{"main", 385};
/// A boost that would end further off than it can run.
constexpr TextId kNoLonger{"pop_package", 78};

}  // namespace

TimedBoost& boostOf(BoostKind kind) {
    return kind == BoostKind::Vip ? player().vipBoost() : player().expBoost();
}

const char* boostPotionPicture(BoostKind kind) {
    return kind == BoostKind::Vip ? "vip_potion_01.png" : "exp_potion_01.png";
}

bool useBoostPotion(BoostKind kind, const BoostMessages& messages) {
    const bool vip = kind == BoostKind::Vip;
    const Potion& potion = vip ? kVip : kExp;
    TimedBoost& boost = boostOf(kind);
    const auto refuse = [&](TextId reason) {
        ui::toast(messages.panel, reason, {.box = messages.box, .stay = 2, .fontSize = 9});
        return false;
    };
    if (boost.potions.get() < 1) return refuse(potion.noneLeft);
    // A clock that reads 0, as after a failed request, is no connection either: the boost would end in 1970, and the
    // potion with it.
    if (!player().tellsTime()) {
        return refuse(vip ? kVipOffline : messages.expOffline);
    }
    // Behind the latest clock read a boost does not run: the potion is kept for when the clock has come forward.
    if (TimedBoost::isBehind(player().getServerTime(), player().getLatestServerTime())) return refuse(kClockBehind);
    // An end that the boost could not keep would lose all of it: the potion is kept.
    if (!boost.takesAnotherHour(player().getServerTime())) return refuse(kNoLonger);

    // By the clock, as the potion's hour is added: the switch catches up only at its bar's next tick, and just back
    // from the background it may still be on for a boost that ended while the game was away.
    const bool wasRunning = boost.secondsLeft(player().getServerTime(), player().getLatestServerTime()) > 0;
    player().countDaily(DailyQuest::BoostUsed);
    boost.drink(player().getServerTime());
    player().setStatChange(true);
    if (Hub* hub = ui::hub()) (hub->*potion.restartCountdown)();
    ui::toast(ui::hub(), wasRunning ? potion.extended : potion.started,
              {.box = messages.box, .stay = 3.5f, .fontSize = 9});
    return true;
}

ui::ParticleBuilder boostSparkle() {
    return ui::particles("images/effects/particle/particle_white.plist").duration(1).onTop();
}
