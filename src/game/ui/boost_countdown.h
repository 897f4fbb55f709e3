// The icon and the time left of the VIP or the EXP boost, in a top bar. It is also what switches the boost on and off.
#pragma once

#include "game/ui/boost_use.h"
#include "game/ui/builders.h"

class BoostCountdown : public Node {
public:
    enum class Change { None, Started, Ended };

    /// What the player is told when a running boost cannot go on.
    struct Warnings {
        TextId offline{"main", 131};
        TextId expired{"main", 132};
        TextId behind{"main", 385};
    };

    /// Adds itself to its place on the top bar, and checks the time. Messages appear on `screen`.
    static BoostCountdown* addTo(Node* topBar, BoostKind kind, Node* screen, Warnings warnings);
    BoostCountdown(BoostKind kind, Node* screen, Warnings warnings);

    /// Works the seconds left out afresh from the server's clock; without a connection there are none, nor while the
    /// clock stands behind the latest clock read.
    void check();
    /// Call it once a second. It starts the boost, reads what is left by the clock or ends it: a boost ends at its end,
    /// however long the game was in the background or under another screen.
    Change tick();
    int secondsLeft() const { return secondsLeft_; }

    void draw() override;

private:
    void build();
    int leftByTheClock() const;
    bool isOn() const;
    void setOn(bool on);
    void say(TextId message, float delay);

    BoostKind kind_;
    Weak<Node> screen_;
    Warnings warnings_;
    int secondsLeft_ = 0;
    /// Whether this bar has last told that the boost runs.
    bool shownOn_;
    /// Whether `check` has counted since the last tick.
    bool checked_ = false;
    C_Button* icon_ = nullptr;
    Label* time_ = nullptr;
};
