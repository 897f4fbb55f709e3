/*
 * Plays the stage-clear show and credits its rewards on one fixed timeline, driven by actions on a
 * temporary layer. play() starts the fireworks, the two prize icons and the closing sequence
 * together; the icons land just as addGameReward pays out. The counters to fly to come from the
 * player state and may be absent. The layer removes itself after calling onDone.
 */
#include "game/battle/hud/stage_reward.h"

#include "engine/actions/actions.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/effects.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr int kBursts = 5;
constexpr float kTakeOff = 2.3f;
constexpr float kLanding = 3;
constexpr effects::Burst kArrival{.file = "images/effects/particle_heal_red.plist", .scale = 0.25f, .seconds = 0.2f};

}  // namespace

void StageReward::getStageReward(Node* hud, std::function<void()> onDone) {
    ui::place(make<StageReward>()).onTop().addTo(hud)->play(std::move(onDone));
}

void StageReward::play(std::function<void()> onDone) {
    m_pRewardLayer = ui::place(ColorLayer::create(kBlack.withAlpha(150))).addTo(this);
    // One burst every 0.3 seconds: the fifth starts at 1.5 and emits until 1.8, before the icons
    // take off at 2.3.
    runAction(act::repeat(act::after(0.3f, [this] { setClearParticle(); }), kBursts));
    addPrize("ui_main_gold1.png", player().getGameGold(), 40, player().getGoldSprite());
    addPrize("ui_main_dia1.png", 1, 20, player().getDiaSprite());
    runAction(act::sequence(
        {act::after(kLanding, [this] { addGameReward(); }), act::after(0.5f, std::move(onDone)), act::removeSelf()}));
}

void StageReward::setClearParticle() {
    const Size area = getContentSize();
    const Vec2 spot{chance().below(static_cast<int>(area.width)), chance().below(static_cast<int>(area.height))};
    auto* burst = ui::place(ParticleSystem::createFlower("images/effects/fire.png")).at(spot).addTo(this);
    burst->setDuration(0.3f);
    burst->setAutoRemoveOnFinish(true);
}

void StageReward::addPrize(const std::string& picture, double amount, float y, const Node* counter) {
    auto* icon = ui::sprite(picture).at(ui::centre(-20, y)).addTo(m_pRewardLayer);
    ui::bitmapLabel(withCommas(amount)).anchor(ui::kLeft).at(ui::centre(-8, y)).addTo(m_pRewardLayer);
    // Without a counter to fly to, the icon and its amount simply stay where they are.
    if (!counter) return;
    // The target is in this layer's coordinates but moves a child of m_pRewardLayer, so the two
    // layers must share an origin and scale.
    const Vec2 target = convertToNodeSpace(counter->convertToWorldSpace(ui::centre().in(counter)));
    icon->runAction(act::sequence({act::delay(kTakeOff), act::easeIn(act::moveTo(kLanding - kTakeOff, target), 3)}));
}

void StageReward::addGameReward() {
    player().addGameGold(player().getGameGold());
    // Must match the amount of 1 that play() shows beside the diamond.
    player().addDia(1, false);
    for (Sprite* counter : {player().getGoldSprite(), player().getDiaSprite()}) {
        if (counter) effects::emit(kArrival, counter, ui::centre().in(counter));
    }
    playSound("sounds/ef_getgold.mp3");
    m_pRewardLayer->setVisible(false);
}
