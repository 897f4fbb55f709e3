// The reward of a cleared prototype stage: the collected gold and one diamond fly into the top bar, the gold doubles,
// and the stage advances. The clear does not start it; whoever holds the scene does.
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "game/prototype/game_scene.h"
#include "game/prototype/stage_text.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace {

// The bursts start 0.3 seconds apart, at 0.3, 0.6, 0.9, 1.2 and 1.5 seconds after getStageReward.
constexpr int kBursts = 5;
// Compared with <=, so a clear of stage 3499 still moves on, while stage 3500 leaves the stage
// number as it is.
constexpr int kLastAdvancingStage = 3499;
// Must stay longer than the flight of the gold, which lands after 2 + 0.1 + 0.7 + 0.2 = 3 seconds
// and doubles the stage's gold in addGameReward. At 3.5 seconds setClearPop banks that gold and
// zeroes it; run earlier, it would bank the single amount and leave the doubling nothing to
// double.
constexpr float kPresentation = 3.5f;

/// What the scene's texts say, in the player's own language: their fixed columns would show another language, or the
/// row's number.
std::string sceneText(std::string_view group, int row) {
    return player().getXmlTextData(group, row, player().getLangType());
}

}  // namespace

// Pays nothing itself: it builds the show and queues the two steps that do, addGameReward at the
// gold's arrival and setClearPop at the end. The UI layer and the player's stage gold must
// therefore still be in place when it is called.
void C_GAME_SCENE::getStageReward() {
    const Size ui = m_pUILayer->getContentSize();
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const int stage = player().getNowStage();
    setWaveLabel(sceneText("stage", 4));

    m_pDimLayer = ColorLayer::create({0, 0, 0, 150}, m_winSize);
    m_pUILayer->addChild(m_pDimLayer);
    std::vector<Action> bursts;
    for (int i = 0; i < kBursts; ++i) {
        bursts.push_back(act::delay(0.3f));
        bursts.push_back(act::call([this] { setClearParticle(); }));
    }
    m_pUILayer->runAction(act::sequence(bursts));

    const auto slideIn = [](Vec2 to) { return act::easeIn(act::moveTo(0.4f, to), 2.5f); };
    auto* panel = ui::sprite("ui_main_gold1.png").at({ui.width + 200, ui.height / 2 + 40}).opacity(0).addTo(m_pUILayer);
    panel->setCascadeOpacityEnabled(true);
    const Size icon = panel->getContentSize();
    // The label hangs from its left edge, 100 to the right of its parent's, so a longer amount
    // grows to the right and does not creep over the icon.
    const auto amount = [](const std::string& words, Color color, Node* parent) {
        auto* label = stage_text::label(words, 1.75f).color(color).anchor({0, 0.5f}).addTo(parent);
        label->setPosition({100, parent->getContentSize().height / 2});
        label->setSampling(Sampling::Nearest);
    };
    amount(player().setBigNum2(player().getGameGold()), {255, 200, 0}, panel);
    auto* dia = ui::sprite("ui_main_dia1.png").at({icon.width / 2, -40}).addTo(panel);
    // The diamond is a child of the panel and has the "1" as its own child, so it must pass the
    // opacity on as well, or the number would not fade with the panel.
    dia->setCascadeOpacityEnabled(true);
    amount("1", {150, 255, 255}, dia);
    panel->runAction(act::sequence({act::spawn({act::fadeIn(0.3f), slideIn({ui.width / 2 - 100, ui.height / 2 + 40})}),
                                    act::delay(1.7f), act::fadeOut(0.3f), act::removeSelf()}));

    // The two seconds of waiting let the panel slide in and be read; the copies take off from its
    // resting place just before it fades, so the icons seem to leave it.
    const auto fly = [this](const char* picture, Vec2 from, Vec2 to, Action arrival) {
        auto* flier = ui::sprite(picture).at(from).opacity(0).addTo(m_pUILayer);
        flier->runAction(act::sequence({act::delay(2), act::fadeIn(0.1f), act::easeIn(act::moveTo(0.7f, to), 3),
                                        act::scaleTo(0.2f, 2), std::move(arrival), act::removeSelf()}));
    };
    // Only the gold carries the payment. The diamond's arrival is an empty delay, because
    // addGameReward pays both and must run once.
    fly("ui_main_gold1.png", {ui.width / 2 - 100, ui.height / 2 + 40}, {w / 2 - 158, h - 40},
        act::call([this] { addGameReward(); }));
    fly("ui_main_dia1.png", {ui.width / 2 - 100, ui.height / 2 - 30}, {w / 2 + 86, h - 40}, act::delay(0));

    // A clear of each hundredth stage has its own line: stage 300 takes row 4, while stage 250
    // takes row 1. Row 7 is appended in both cases.
    const int row = stage % 100 == 0 ? stage / 100 + 1 : 1;
    auto* line = stage_text::label(sceneText("princess", row) + " " + sceneText("princess", 7), 1)
                     .at({ui.width + 200, ui.height / 2 + 250})
                     .addTo(m_pUILayer);
    line->setSampling(Sampling::Nearest);
    line->setOpacity(0);
    line->runAction(
        act::sequence({act::spawn({act::fadeIn(0.3f), slideIn({ui.width / 2, ui.height / 2 + 250})}), act::delay(1.7f),
                       act::spawn({act::fadeOut(0.3f), slideIn({-200, ui.height / 2 + 250})}), act::removeSelf()}));
    runAction(act::after(kPresentation, [this] { setClearPop(); }));
}

void C_GAME_SCENE::setClearParticle() {
    const Size ui = m_pUILayer->getContentSize();
    auto* burst = ParticleSystem::createFlower("images/effects/fire.png");
    burst->setScale(2.5f);
    // The short emission makes it a single puff, and the burst removes itself when its last
    // particles are gone, so nobody has to keep a pointer to it.
    burst->setDuration(0.1f);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition({ui.width / 2 - 200 + static_cast<float>(chance().below(400)),
                        ui.height / 2 - 150 + static_cast<float>(chance().below(500))});
    m_pUILayer->addChild(burst);
}

void C_GAME_SCENE::addGameReward() {
    // Adding the stage's gold to itself doubles it: 500 becomes 1000. It is still the stage's gold
    // here; setClearPop moves it to the player's own.
    player().addGameGold(player().getGameGold());
    player().addDia(1, false);
    // The same two spots in the top bar at which the fliers of getStageReward end; they have to be
    // changed together.
    for (const Vec2 at : {Vec2{m_winSize.width / 2 - 158, m_winSize.height - 40},
                          Vec2{m_winSize.width / 2 + 86, m_winSize.height - 40}}) {
        auto* glow = Armature::create("effect_heal");
        glow->setScale(0.7f);
        glow->setPosition(at);
        glow->play(0, 0);
        m_pUILayer->addChild(glow, kTopZ);
    }
    playSound("sounds/ef_getgold.mp3");
    if (m_pDimLayer) m_pDimLayer->setVisible(false);
}

void C_GAME_SCENE::setClearPop() {
    director().setTimeScale(1);
    // The gold, the diamond that flew in before it and the next stage reach the save in one write: a game closed
    // between them would play the stage again with its reward kept, or keep the stage with its reward lost.
    const C_JSON_MGR::OneWrite write;
    // The gold is read before it is zeroed; the other way round, nothing would be banked.
    player().addGold(player().getGameGold(), false);
    player().setGameGoldZero();
    player().saveGold(kFlush);
    if (player().getNowStage() <= kLastAdvancingStage) player().setNowStage(1);
}
