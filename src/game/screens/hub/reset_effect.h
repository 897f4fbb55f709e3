// The show after an infinity reset: a great soul stone shakes and bursts into small ones, which fly to their counter.
// It grants nothing, and keeps touches from the hub while it lasts.
#pragma once

#include "engine/scene/layer.h"
#include "game/ui/builders.h"

class ResetEffect : public Layer {
public:
    /// `openedArtifacts`: whether to announce that this reset has opened them.
    explicit ResetEffect(bool openedArtifacts) : openedArtifacts_(openedArtifacts) { setResetEffect1(); }

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void setResetEffect1();
    void setResetEffect2();

    bool openedArtifacts_;
    Node* dimmer_ = nullptr;
    Sprite* stone_ = nullptr;
};
