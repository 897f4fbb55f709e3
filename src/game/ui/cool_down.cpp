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

int CoolDown::leftByServerClock() const {
    if (terms_.clock == Clock::WhileConnected) return player().coolDownLeft(terms_.seconds, terms_.begunAt());
    return player().coolDownLeftByLastClock(terms_.seconds, terms_.begunAt());
}

void CoolDown::recount() {
    secondsLeft_ = leftByServerClock();
    // A running count keeps its beat.
    schedule(&CoolDown::updateTime, 1);
}

void CoolDown::updateTime() {
    if (secondsLeft_ == 0) {
        unschedule(&CoolDown::updateTime);
        return terms_.onOver();
    }
    secondsLeft_ = terms_.catchesUp ? std::min(secondsLeft_ - 1, leftByServerClock()) : secondsLeft_ - 1;
    terms_.onCount(secondsLeft_);
}
