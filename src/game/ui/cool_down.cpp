#include "game/ui/cool_down.h"

#include "game/player/data_manager.h"

CoolDown* CoolDown::addTo(Node* parent, Terms terms) {
    auto* coolDown = make<CoolDown>(std::move(terms));
    parent->addChild(coolDown);
    return coolDown;
}

CoolDown::CoolDown(Terms terms) : terms_(std::move(terms)) {
    start();
}

void CoolDown::begin() {
    terms_.store(player().getServerTime());
    start();
}

int CoolDown::leftByServerClock() const {
    return player().coolDownLeft(terms_.seconds, terms_.begunAt());
}

void CoolDown::start() {
    secondsLeft_ = leftByServerClock();
    unschedule(&CoolDown::updateTime);
    schedule(&CoolDown::updateTime, 1);
}

void CoolDown::updateTime() {
    if (secondsLeft_ == 0) {
        unschedule(&CoolDown::updateTime);
        return terms_.onOver();
    }
    // Ticks stop under a battle and in the background, so the count catches up with the server's clock.
    secondsLeft_ = std::min(secondsLeft_ - 1, leftByServerClock());
    terms_.onCount(secondsLeft_);
}
