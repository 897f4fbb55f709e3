// A VIP or EXP potion on the infinity panel: its picture, the stock, and the button that buys an hour of its boost.
#pragma once

#include "game/ui/boost_use.h"
#include "game/ui/builders.h"

class BoostPotion : public Node {
public:
    /// Refusals appear on `panel`.
    BoostPotion(BoostKind kind, Node* panel);

private:
    void showStock();
    void use();

    BoostKind kind_;
    Node* panel_;
    Sprite* icon_;
    Label* stock_;
};
