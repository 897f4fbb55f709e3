// The wait between two takings of a free offer, measured against the server's clock: every count reads the clock, so a
// wait counts the seconds that the game spent under a battle or in the background as it counts those in front. It
// shows nothing itself:
//
//     coolDown_ = CoolDown::addTo(button, {.seconds = 600,
//                                          .begunAt = [] { return player().getAdmobAdsTime(); },
//                                          .store = [](int now) { player().setAdmobAdsTime(now); },
//                                          .onCount = [this](int left) { showTime(left); },
//                                          .onOver = [this] { freeButton(); }});
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

class CoolDown : public Node {
public:
    struct Terms {
        int seconds = 0;
        // The saved server time of the last taking
        std::function<unsigned()> begunAt;
        std::function<void(int now)> store;
        /// Every second, down to 0.
        std::function<void(int secondsLeft)> onCount;
        /// Once, a second after the count has reached 0 or a second after starting there.
        std::function<void()> onOver;
        /// Whether the first count (or the end) comes as the cool-down is made, rather than a second later.
        bool countsAtOnce = false;
    };

    /// Starts with what is left of the last wait.
    static CoolDown* addTo(Node* parent, Terms terms);
    explicit CoolDown(Terms terms);

    /// The offer has been taken: saves the moment, at the latest clock read, and starts the wait.
    void begin();
    /// Works out afresh from the server's clock what is left, and counts on from there (again, if it had ended).
    void recount();
    int secondsLeft() const { return secondsLeft_; }

private:
    void updateTime();

    Terms terms_;
    int secondsLeft_ = 0;
};
