// A VIP or EXP potion on the infinity panel: its picture, the stock, and the button that buys an hour of its boost.
#pragma once

#include "game/ui/builders.h"

struct TimedBoost;

class BoostPotion : public Node {
public:
    enum class Kind { Vip, Exp };

    /// Refusals appear on `panel`.
    BoostPotion(Kind kind, Node* panel);

private:
    TimedBoost& boost() const;
    void showStock();
    void use();

    Kind kind_;
    Node* panel_;
    Sprite* icon_;
    Label* stock_;
};
