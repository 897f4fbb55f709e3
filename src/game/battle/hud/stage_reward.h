// A celebration for a cleared stage: fireworks over the darkened screen, then the battle's gold and one diamond fly to
// the top bar.
#pragma once

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

class StageReward : public Layer {
public:
    /// Starts the show on `hud`; `onDone` follows 3.5 seconds later.
    static void getStageReward(Node* hud, std::function<void()> onDone);

private:
    void play(std::function<void()> onDone);
    void setClearParticle();
    void addPrize(const std::string& picture, double amount, float y, const Node* counter);
    void addGameReward();

    Node* m_pRewardLayer = nullptr;
};
