#include "game/ui/boost_countdown.h"

#include <utility>

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kVipExplained{"main", 88};
constexpr TextId kExpExplained{"main", 310};
constexpr TextId kStarted{"main", 133};

}  // namespace

BoostCountdown* BoostCountdown::addTo(Node* topBar, BoostKind kind, Node* screen, Warnings warnings) {
    auto* countdown = make<BoostCountdown>(kind, screen, warnings);
    countdown->check();
    countdown->build();
    return ui::place(countdown).at(ui::centre(kind == BoostKind::Vip ? -121 : -80, -11)).addTo(topBar);
}

BoostCountdown::BoostCountdown(BoostKind kind, Node* screen, Warnings warnings)
    : kind_(kind), screen_(screen), warnings_(warnings), shownOn_(isOn()) {}

void BoostCountdown::build() {
    const bool vip = kind_ == BoostKind::Vip;
    const auto explain = [this, vip] { ui::toast(screen_, vip ? kVipExplained : kExpExplained, {.stay = 2}); };
    icon_ = ui::button(boostPotionPicture(kind_)).scale(0.3f).onTap(explain).addTo(this);
    boostSparkle().endless().scale(0.2f).addUnlessSavingBattery(icon_);
    time_ = ui::label(C_STATIC_CLASS::timeLeft(secondsLeft_, C_STATIC_CLASS::Countdown::Hours), FontSize::Small)
                .scaleX(0.9f)
                .at({vip ? 21 : 20, 0})
                .addTo(this);
    draw();
}

void BoostCountdown::check() {
    secondsLeft_ = 0;
    checked_ = true;
    const int clock = player().getServerTime();
    // A clock that reads 0, as after a failed request, counts as no connection: every end would lie decades ahead.
    if (!player().tellsTime()) {
        if (isOn()) say(warnings_.offline, 1);
        return;
    }
    // Behind the latest clock read the boost waits, shown as off; forward again it runs what it had left.
    const TimedBoost& boost = boostOf(kind_);
    if (boost.waits(clock, player().getLatestServerTime())) {
        if (isOn()) say(warnings_.behind, 1);
        return;
    }
    secondsLeft_ = boost.secondsLeft(clock, player().getLatestServerTime());
    if (secondsLeft_ == 0 && isOn()) say(warnings_.expired, 0.5f);
}

int BoostCountdown::leftByTheClock() const {
    const TimedBoost& boost = boostOf(kind_);
    if (player().clockTold()) return boost.secondsLeft(player().getServerTime(), player().getLatestServerTime());
    // Without a clock it counts on from where `check` left it, but never past its end by the clock last told, which
    // runs on while the game is away: no boost runs on for the time that the game spent in the background.
    if (secondsLeft_ <= 0) return 0;
    return std::min(secondsLeft_ - 1, family::ServerStatus::secondsUntil(boost.end.get(), player().clockLastTold()));
}

BoostCountdown::Change BoostCountdown::tick() {
    // The first tick after `check` shows the time that it found; every other reads the clock.
    if (!std::exchange(checked_, false)) secondsLeft_ = std::max(leftByTheClock(), 0);
    const bool runs = secondsLeft_ > 0;
    if (runs != isOn()) {
        setOn(runs);
        if (runs) say(kStarted, 0.5f);
    }
    // A boost that starts shows its time at once: the label may still read what it read when the boost last ended.
    if (runs) time_->setString(C_STATIC_CLASS::timeLeft(secondsLeft_, C_STATIC_CLASS::Countdown::Hours));
    // What this bar shows, whichever bar switched the boost: the hub's and a battle's share it.
    if (runs == shownOn_) return Change::None;
    shownOn_ = runs;
    return runs ? Change::Started : Change::Ended;
}

void BoostCountdown::draw() {
    icon_->setVisible(isOn());
    time_->setVisible(isOn());
}

bool BoostCountdown::isOn() const {
    return kind_ == BoostKind::Vip ? player().getIsVip() : player().getIsExp();
}

void BoostCountdown::setOn(bool on) {
    kind_ == BoostKind::Vip ? player().setIsVip(on) : player().setIsExp(on);
}

void BoostCountdown::say(TextId message, float delay) {
    ui::toast(screen_, message, {.stay = 3, .delay = delay});
}
