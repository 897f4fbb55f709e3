#include "game/ui/cool_down.h"

#include "game/player/data_manager.h"

CoolDown* CoolDown::addTo(Node* parent, Terms terms) {
    auto* coolDown = make<CoolDown>(std::move(terms));
    parent->addChild(coolDown);
    return coolDown;
}

CoolDown::CoolDown(Terms terms) : terms_(std::move(terms)) {
    recount();
    if (terms_.countsAtOnce) updateTime();
}

void CoolDown::begin() {
    terms_.store(player().stampTime());
    // The wait starts now, not at the next tick of the old one.
    unschedule(&CoolDown::updateTime);
    recount();
}

void CoolDown::recount() {
    secondsLeft_ = player().coolDownLeft(terms_.seconds, terms_.begunAt());
    // A running count keeps its beat.
    schedule(&CoolDown::updateTime, 1);
}

void CoolDown::updateTime() {
    if (secondsLeft_ == 0) {
        unschedule(&CoolDown::updateTime);
        return terms_.onOver();
    }
    // The clock, not the ticks: they stop under a battle and in the background.
    secondsLeft_ = player().coolDownLeft(terms_.seconds, terms_.begunAt());
    terms_.onCount(secondsLeft_);
}
