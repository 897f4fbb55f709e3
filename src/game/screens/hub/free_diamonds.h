// The hub's video for diamonds: its cool-down, shown on its menu button, and the taking of the offer.
#pragma once

#include "game/ui/builders.h"

class CoolDown;

class FreeDiamonds : public Node {
public:
    /// Adds itself to the button, which it switches off during the cool-down. Refusals appear on `hub`.
    static FreeDiamonds* addTo(C_Button* button, Node* hub);
    FreeDiamonds(C_Button* button, Node* hub);

    /// Shows the video, or pays the holder of a gold ticket at once.
    void take();
    /// Works the cool-down out afresh from the server's clock; without a connection it is all still to come.
    void setUnityAdsTimeCheck();

private:
    void show(int secondsLeft);

    C_Button* button_;
    Node* hub_;
    Label* time_;
    CoolDown* coolDown_;
};
