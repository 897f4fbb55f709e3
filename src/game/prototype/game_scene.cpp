// Setting the prototype stage up: its landscape, top bar, bars, heroes and fairy, and its frame.
#include "game/prototype/game_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/format.h"
#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "game/prototype/early_roster.h"
#include "game/prototype/early_unit.h"
#include "game/prototype/stage_text.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr float kEase = 5;
// How far below their resting place the tiles and units start on the way in and end on the way
// out.
constexpr float kDrop = 550;
// The width is the distance a landscape layer scrolls before it jumps back. 910 is ten columns of
// 91, so rows with that step meet their own pattern again at the jump.
constexpr Size kLayerSize{910, 455};
constexpr int kTiles = 10;
// Distances per sixtieth of a second, as setBgMove multiplies them by 60. The far layer has two
// values: the slower one serves its first pass, the other every pass after a wrap.
constexpr float kFarSpeed = 0.1f, kFarSpeedAfterWrap = 0.3f, kObjectSpeed = 0.3f, kNearSpeed = 0.5f, kTileSpeed = 2;
constexpr float kWaveCaptionDrop = 78, kWaveCountDrop = 104;
// The stage's two heroes are the battles' own, whose figures stand lower in their bodies than the monsters': on the
// monsters' row their feet sank into the tiles, which lie over the units. On this row they stand on the grass.
constexpr float kHeroRow = 300;

// A boss picture ignores the number. Otherwise "game_tile" with 3 gives images/game_tile_03.png.
std::string backdrop(const char* stem, bool boss, int number) {
    return boss ? formatText("images/%s_boss.png", stem) : formatText("images/%s_%02d.png", stem, number);
}

// The position is the picture's lower left corner, not its centre. Nearest sampling keeps the
// enlarged pixels sharp.
Sprite* pixelArt(const std::string& picture, float scale, Vec2 at, Node* parent) {
    auto* sprite = ui::sprite(picture).anchor({0, 0}).scale(scale).at(at).addTo(parent);
    sprite->setSampling(Sampling::Nearest);
    return sprite;
}

Action eased(const Action& action) {
    return act::easeInOut(action, kEase);
}

}  // namespace

Scene* C_GAME_SCENE::scene() {
    Scene* scene = Scene::create();
    if (C_GAME_SCENE* layer = create()) scene->addChild(layer);
    return scene;
}

C_GAME_SCENE* C_GAME_SCENE::create() {
    auto* layer = make<C_GAME_SCENE>();
    return layer->init() ? layer : nullptr;
}

// The steps build on one another. The managers must exist before setHero files units, and the
// effect armatures before units show them by name. setBG creates the layers that the later steps
// fill, and setInAnimation comes last because it moves those layers and ends by starting the game.
bool C_GAME_SCENE::init() {
    setTouchEnabled(true);
    setSwallowTouches(true);
    m_nWave = 0;
    m_bGameStart = false;
    m_bCoolTime.fill(false);
    m_nBtnType = saveStore().getIntegerForKey("btnType");
    // A player who has never played these stages stands on the first.
    if (player().getNowStage() < 1) player().setNowStage1(1);

    spriteFrames().addAtlas(early::kAtlas);
    C_UNITMGR::init();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    sounds().stopAllBgms();
    sounds().playBgm("sounds/bg2.mp3");
    early::registerEffectArmatures();

    const Size window = director().getWinSize();
    // The smaller ratio keeps the whole stage visible. In a window twice the stage's width and 1.5
    // times its height the scale is 1.5, which leaves a quarter of the stage's width free on
    // either side.
    const float fit = std::min(window.width / kStageSize.width, window.height / kStageSize.height);
    m_pStage = ui::place(Node::create()).scale(fit).addTo(this);
    m_pStage->setContentSize(kStageSize);
    m_pStage->setPosition({(window.width - kStageSize.width * fit) / 2, (window.height - kStageSize.height * fit) / 2});
    // From here on the layout is in stage units, whatever the window's size.
    m_winSize = kStageSize;

    setBG();
    setTopUI();
    // setHero ignores its argument.
    setHero(4);
    setHpMpBar();
    setBtn();
    // Without its bar every cast would be worth the same.
    setBar();
    setInAnimation();
    return true;
}

// Undoes the stage's scale and offset, so the result can be compared with positions on the layers.
Vec2 C_GAME_SCENE::onStage(Vec2 world) const {
    return m_pStage->convertToNodeSpace(world);
}

void C_GAME_SCENE::setBG() {
    const int stage = player().getNowStage();
    // Every hundredth stage is a boss stage. A stage of 0 would count as one too, which the lower
    // bound set in init rules out.
    const bool boss = stage % 100 == 0;
    // Ten stages share a landscape, and the set repeats after a hundred: stages 1 to 10 give 0,
    // stage 57 gives 5, and stage 101 gives 0 again.
    const int number = (stage - 1) / 10 % 10;
    const auto f = [](int i) { return static_cast<float>(i); };

    // A screen wider than the stage shows the landscape on either side of it: each row begins left of the stage.
    const float margin = std::max(0.f, -onStage({}).x);
    // The index of a row's first column, rounded outwards so that the margin is covered: a margin
    // of 200 with a step of 91 gives -3, and no margin gives 0.
    const auto first = [margin](float step) { return -static_cast<int>(std::ceil(margin / step)); };

    m_pFarLayer = Layer::create();
    for (int i = first(91); i < 20; ++i) {
        for (int n = 0; n < 5; ++n)
            pixelArt(backdrop("Stage_extra", boss, number), 8, {91 * f(i), 91 * f(n) + 200}, m_pFarLayer);
    }
    for (int k = first(192); k < 10; ++k) pixelArt("images/game_bg_light_02.png", 8, {192 * f(k), 380}, m_pFarLayer);
    for (int k = 0; k < 10; ++k) pixelArt("images/game_window_01.png", 8, {104 + 31924 * f(k), 430}, m_pFarLayer);
    m_pObjectLayer = Layer::create();
    for (int k = first(192); k < 10; ++k) {
        pixelArt(backdrop("game_bg_object", boss, number), 3, {192 * f(k - 1), 220}, m_pObjectLayer)->setOpacity(200);
    }
    m_pNearLayer = Layer::create();
    for (int k = first(91); k < 20; ++k) pixelArt("images/game_bg4_01.png", 8, {91 * f(k), 250}, m_pNearLayer);
    // This size is the scroll length that setBgMove and wrapBackground read, not the extent of the
    // pictures, which run on past it to fill the view while the layer moves.
    for (Layer* layer : {m_pFarLayer, m_pObjectLayer, m_pNearLayer}) layer->setContentSize(kLayerSize);

    m_pTileLayer = Layer::create();
    const std::string tile = backdrop("game_tile", boss, number);
    // Tiles are placed by their centre, hence the half width. The width is returned because it
    // comes from the picture and is known only once a tile exists.
    const auto addTile = [&](int k) {
        auto* sprite = ui::sprite(tile).addTo(m_pTileLayer);
        const float width = sprite->getContentSize().width;
        sprite->setPosition({width / 2 + width * f(k), 135});
        return width;
    };
    // Tile 0 goes first, since the count of tiles left of the stage depends on its width.
    const float tileWidth = addTile(0);
    for (int k = 1; k < kTiles; ++k) addTile(k);
    for (int k = -1; k >= first(tileWidth); --k) addTile(k);
    // Four whole tiles make the scroll length, so the jump back to 0 lands on an identical
    // picture.
    m_pTileLayer->setContentSize({4 * tileWidth, m_winSize.height});

    m_pUnitLayer = Layer::create();
    m_pUnitLayer->setContentSize(kStageSize);
    m_pEffectLayer = Layer::create();
    m_pEffectLayer->setContentSize(kStageSize);
    m_pGameLayer = Layer::create();
    m_pGameLayer->setContentSize(kStageSize);
    // The order of adding is the drawing order: landscape at the back, then units and effects, and
    // the tiles over them.
    for (Layer* layer : {m_pFarLayer, m_pObjectLayer, m_pNearLayer, m_pUnitLayer, m_pEffectLayer, m_pTileLayer}) {
        m_pGameLayer->addChild(layer);
    }
    m_pStage->addChild(m_pGameLayer);
    // Only the game layer is handed over. The UI layer is its sibling, so what happens to the game
    // layer's position leaves the labels and buttons still.
    heroSkills().setShakeLayer(m_pGameLayer);
    m_pUILayer = ColorLayer::createClear();
    m_pUILayer->setContentSize(kStageSize);
    // Without this the fades of the UI layer would not reach the labels and bars inside it.
    m_pUILayer->setCascadeOpacityEnabled(true);
    m_pStage->addChild(m_pUILayer, kTopZ);
}

// Scrolls a layer left until it stands one content width from its start. The time depends on the
// current x: with a stage width of 600 and speed 2, a layer at 0 takes 600 / 120 = 5 seconds, and
// one at -300 takes 2.5.
void C_GAME_SCENE::setBgMove(Layer* layer, float speed) {
    layer->stopAllActions();
    const float seconds = (m_winSize.width + layer->getPositionX()) / (speed * 60);
    layer->runAction(act::moveTo(seconds, {-layer->getContentSize().width, 0}));
}

// Runs each frame from update1. The move ends exactly at minus the width, and that position
// already counts as due for a wrap.
void C_GAME_SCENE::wrapBackground() {
    const std::pair<Layer*, float> layers[] = {{m_pFarLayer, kFarSpeedAfterWrap},
                                               {m_pObjectLayer, kObjectSpeed},
                                               {m_pNearLayer, kNearSpeed},
                                               {m_pTileLayer, kTileSpeed}};
    for (const auto& [layer, speed] : layers) {
        if (layer->getPositionX() > -layer->getContentSize().width) continue;
        // The position must be reset before setBgMove, which works out its time from it.
        layer->setPosition({0, 0});
        setBgMove(layer, speed);
    }
}

// The layers stay where they are, so a later setBgMove carries on from that point.
void C_GAME_SCENE::stopBackground() {
    for (Layer* layer : {m_pFarLayer, m_pObjectLayer, m_pNearLayer, m_pTileLayer}) layer->stopAllActions();
}

// The parts overlap: tiles move from 0 to 0.5 seconds, the landscape from 0.2 to 0.7, the units
// from 0.4 to 0.9, and the UI fades in from 0.6 to 1.6. Only then does gameStart run, so update1
// drives no unit before the stage is in place.
void C_GAME_SCENE::setInAnimation() {
    for (Layer* layer : {m_pFarLayer, m_pObjectLayer, m_pNearLayer}) {
        layer->setPosition({0, m_winSize.height});
        layer->runAction(act::sequence({act::delay(0.2f), eased(act::moveTo(0.5f, {0, 0}))}));
    }
    m_pTileLayer->setPosition({0, -kDrop});
    m_pTileLayer->runAction(eased(act::moveTo(0.5f, {0, 0})));
    m_pUnitLayer->setPosition({0, -kDrop});
    m_pUnitLayer->runAction(act::sequence({act::delay(0.4f), eased(act::moveTo(0.5f, {0, 0}))}));
    m_pUILayer->setOpacity(0);
    m_pUILayer->runAction(act::sequence({act::delay(0.6f), eased(act::fadeIn(1)), act::call([this] { gameStart(); })}));
}

// The scrolling starts only now because setBgMove stops a layer's actions and would cut its
// entrance short. Dead units are cleared once a second, while update1 runs every frame.
void C_GAME_SCENE::gameStart() {
    setBgMove(m_pFarLayer, kFarSpeed);
    setBgMove(m_pObjectLayer, kObjectSpeed);
    setBgMove(m_pNearLayer, kNearSpeed);
    setBgMove(m_pTileLayer, kTileSpeed);
    schedule(&C_GAME_SCENE::deleteDeadUnit, 1);
    schedule(&C_GAME_SCENE::update1);
}

// update1 stops first, so that wrapBackground cannot pull a layer back while it leaves. The tiles
// move last, from 0.6 to 1.1 seconds, and their final step tears the stage down.
void C_GAME_SCENE::setOutAnimation() {
    unschedule(&C_GAME_SCENE::update1);
    m_pUnitLayer->setVisible(false);
    m_pUILayer->setVisible(false);
    for (Layer* layer : {m_pNearLayer, m_pObjectLayer, m_pFarLayer}) {
        layer->runAction(act::sequence({act::delay(0.2f), eased(act::moveTo(0.5f, {0, m_winSize.height}))}));
    }
    m_pUnitLayer->runAction(act::sequence({act::delay(0.2f), eased(act::moveTo(0.5f, {0, -kDrop}))}));
    m_pTileLayer->runAction(act::sequence(
        {act::delay(0.6f), eased(act::moveTo(0.5f, {0, -kDrop})), act::call([this] { menuCloseCallback(this); })}));
    m_pUILayer->runAction(eased(act::fadeOut(1)));
}

void C_GAME_SCENE::menuCloseCallback(Node*) {
    tearDown(TearDown::SkillsFirst);
}

void C_GAME_SCENE::btnModeChange() {
    tearDown(TearDown::UnitsFirst);
}

// Both schedules end before anything is deleted, so no later tick reaches a released manager. All
// three managers are emptied before the first is released. The order is units, bullets, skills or
// the exact reverse, and the releases follow the same order as the deletions.
void C_GAME_SCENE::tearDown(TearDown order) {
    unschedule(&C_GAME_SCENE::update1);
    unschedule(&C_GAME_SCENE::deleteDeadUnit);
    const bool unitsFirst = order == TearDown::UnitsFirst;
    unitsFirst ? units().deleteAll() : heroSkills().deleteAll();
    bullets().deleteAll();
    unitsFirst ? heroSkills().deleteAll() : units().deleteAll();
    unitsFirst ? C_UNITMGR::release() : C_SKILLMGR::release();
    C_BULLETMGR::release();
    unitsFirst ? C_SKILLMGR::release() : C_UNITMGR::release();
}

void C_GAME_SCENE::deleteDeadUnit(float) {
    units().deleteDeadUnit();
}

// Gem labels exist only above stage 10 and key labels only above stage 100. draw writes to them
// under the same two conditions, so a changed threshold must change in both places.
void C_GAME_SCENE::setTopUI() {
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const int stage = player().getNowStage();
    const auto text = [this](const std::string& words, float scale, Vec2 at) {
        auto* label = stage_text::label(words, scale).at(at).addTo(m_pUILayer);
        label->setSampling(Sampling::Nearest);
        return label;
    };
    const auto count = [this](const std::string& words, Vec2 at) {
        auto* label = ui::bitmapLabel(words).scale(stage_text::kCountGrowth).at(at).addTo(m_pUILayer);
        label->setSampling(Sampling::Nearest);
        return label;
    };

    // Cascading opacity is set on each picture that has children of its own, so that the UI
    // layer's fade passes down to them.
    ui::sprite("ui_main_Stagebg.png").at({w / 2 - 127, h - 10}).addTo(m_pUILayer)->setCascadeOpacityEnabled(true);
    auto* goldBar = ui::sprite("ui_main_bar_long.png").at({w / 2 - 32, h - 20}).addTo(m_pUILayer);
    goldBar->setCascadeOpacityEnabled(true);
    const Size bar = goldBar->getContentSize();
    auto* goldIcon = ui::sprite("ui_main_gold1.png").at({15, bar.height / 2}).addTo(goldBar);
    goldIcon->setCascadeOpacityEnabled(true);
    const Size icon = goldIcon->getContentSize();
    ui::sprite("ui_main_gold_blink.png").at({icon.width / 2 + 5, icon.height / 2 + 5}).addTo(goldIcon);
    // The gold and diamond labels start empty; draw fills them.
    m_pGoldLabel =
        stage_text::label("", 1.5f).color({255, 200, 0}).at({bar.width / 2 + 5, bar.height / 2}).addTo(goldBar);

    auto* diaBar = ui::sprite("ui_main_bar_short.png").at({w / 2 + 77, h - 20}).addTo(m_pUILayer);
    diaBar->setCascadeOpacityEnabled(true);
    const Size shortBar = diaBar->getContentSize();
    ui::sprite("ui_main_dia1.png").at({7, shortBar.height / 2}).addTo(diaBar);
    m_pDiaLabel = stage_text::label("", 1.5f)
                      .color({150, 255, 255})
                      .at({shortBar.width / 2 + 5, shortBar.height / 2})
                      .addTo(diaBar);
    // Bound to nothing: the scene has no pause.
    ui::button("game_pause.png").at({w / 2 + 140, h - 20}).addTo(m_pUILayer);

    if (stage > 10) {
        for (int i = 0; i < 5; ++i) {
            const float x = w / 2 - 80 + 22 * static_cast<float>(i);
            auto* gem = pixelArt(formatText("quest_gem_%02d.png", i + 1), 3, {x, h - 40}, m_pUILayer);
            gem->setAnchorPoint({0.5f, 0.5f});
            m_pGemLabel[i] = count(formatText("x%d", player().getGemEa(i)), {x, h - 51});
        }
    }
    if (stage > 100) {
        // Silver, gold, red: draw lists its counts in this same order, and the index alone ties a
        // count to its picture.
        const char* keys[] = {"key_silver.png", "key_gold.png", "key_red.png"};
        for (int i = 0; i < 3; ++i) {
            const float x = w / 2 + 50 + 25 * static_cast<float>(i);
            pixelArt(keys[i], 4, {x, h - 80}, m_pUILayer)->setAnchorPoint({0.5f, 0.5f});
            m_pKeyLabel[i] = count("", {x, h - 51});
        }
    }
    text(formatText("%dF", stage), 3, {w / 2, h - 72});
    // The white picture is cut to 160 by 2, which makes a thin dividing line between the floor's
    // number and the goal below it.
    ui::sprite("images/white-512x512.png")
        .at({w / 2, h - 86})
        .color({240, 240, 240})
        .opacity(50)
        .addTo(m_pUILayer)
        ->setTextureRect({0, 0, 160, 2});
    // The goal is the end of the current hundred. Integer division comes first: stage 157 gives
    // 156 / 100 * 100 + 100 = 200, and stage 100 still gives 100.
    text(formatText("%dF/%s", (stage - 1) / 100 * 100 + 100, "test"), 1.5f, {w / 2, h - 97});
    // The wave's caption is shorter than the floor's number beside it, so it sits lower, clear of the black bar above;
    // its count stands below it.
    text("WAVE", 2, {w / 2 + 130, h - kWaveCaptionDrop});
    m_pWaveLabel = text(formatText("%d/4", m_nWave), 3, {w / 2 + 130, h - kWaveCountDrop});
}

// Builds both gauges with one helper. A side of -1 puts the bar left of the middle and 1 puts it
// right, each 2 units away, so a gap of 4 stays between them. The value labels stay empty until
// draw writes them.
void C_GAME_SCENE::setHpMpBar() {
    const auto gauge = [this](const char* background, const char* fill, const char* name, float side) {
        auto* back = ui::sprite(background).addTo(m_pUILayer);
        const Size size = back->getContentSize();
        back->setPosition({m_winSize.width / 2 + side * (size.width / 2 + 2), 179});
        auto* bar = ui::gauge(fill).at(size.centre()).addTo(back);
        bar->setPercentage(100);
        const float scale = 1.5f * stage_text::kCountGrowth;
        ui::bitmapLabel(name).scale(scale).at({size.width / 2 - 60, size.height / 2}).addTo(back);
        auto* value = ui::bitmapLabel("").scale(scale).at({size.width / 2 + 9, size.height / 2}).addTo(back);
        return std::pair{bar, value};
    };
    std::tie(m_pHpBar, m_pHpLabel) = gauge("ui_game_hp_bg.png", "ui_game_hp.png", "HP", -1);
    std::tie(m_pMpBar, m_pMpLabel) = gauge("ui_game_mp_bg.png", "ui_game_mp.png", "MP", 1);
}

// Both heroes start beyond the left edge and have their homes left of the middle. The first must
// be created before the second, which takes it as its owner.
void C_GAME_SCENE::setHero(int) {
    const float w = m_winSize.width;
    m_pHero = early::create(early::Side::Player, {.layer = m_pUnitLayer,
                                                  .from = {-50, kHeroRow},
                                                  .home = {w / 2 - 55, kHeroRow},
                                                  .unitType = early::Code::Hero,
                                                  .body = {0, 0, 50, 50},
                                                  .runSpeed = 1.5f});
    m_pSecondHero = early::create(early::Side::Player, {.layer = m_pUnitLayer,
                                                        .from = {-110, kHeroRow},
                                                        .home = {w / 2 - 110, kHeroRow},
                                                        .num = 1,
                                                        .unitType = early::Code::SecondHero,
                                                        .option = 1,
                                                        .body = {0, 0, 50, 50},
                                                        .runSpeed = 1.5f,
                                                        .flag = true,
                                                        .range = 175,
                                                        .owner = m_pHero});

    const std::string stem = "images/armature/fairy/fairy01/fairy01";
    // The armature has to be registered before it can be created by name.
    armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
    auto* fairy = Armature::create("fairy01");
    fairy->setPosition({w / 2 - 50, m_winSize.height / 2 + 100});
    fairy->play(0);
    m_pUnitLayer->addChild(fairy, kTopZ);
    fairy->runAction(act::moveBy(2, {50, 0}));
}

// Units and bullets move before the scrolling, the cooldowns and the waves are handled, so
// driveWaves sees the units as this frame left them.
void C_GAME_SCENE::update1(float dt) {
    units().update1(dt);
    bullets().update1(dt);
    player().updateVaresh(dt);
    m_fPlayTime += dt;
    // Counts whole seconds and keeps the rest: 0.3 left over plus a frame of 2.5 makes two calls
    // and leaves 0.8. The loop also covers a frame longer than a second.
    for (; m_fPlayTime >= 1; m_fPlayTime -= 1) player().updatePlayTime();
    wrapBackground();
    coolDown(dt);
    driveWaves();
}

// Copies the current values into the labels and bars made during set-up, and changes no game state
// itself.
void C_GAME_SCENE::draw() {
    const int stage = player().getNowStage();
    m_pDiaLabel->setString(player().setBigNum2(player().getDia()));
    // Gold earned in this game is added to the stored gold, so a coin paid through addGameGold
    // shows in the total.
    m_pGoldLabel->setString(player().setBigNum2(player().getGold() + player().getGameGold()));
    if (stage > 10) {
        for (int i = 0; i < 5; ++i) m_pGemLabel[i]->setString(formatText("x%02d", player().getGemEa(i)));
    }
    if (stage > 100) {
        const int keys[] = {player().getKeySilver(), player().getKeyGold(), player().getKeyRed()};
        for (int i = 0; i < 3; ++i) m_pKeyLabel[i]->setString(formatText("x%02d", keys[i]));
    }
    // early::create returns null for an unknown code, so the bars and buttons are refreshed only
    // when there is a hero.
    if (m_pHero) {
        m_pHpBar->setPercentage(m_pHero->getHp() * 100 / m_pHero->getMaxHp());
        m_pMpBar->setPercentage(m_pHero->getMp() * 100 / m_pHero->getMaxMp());
        // A last blow may take the hero below nothing; the bar reads empty.
        m_pHpLabel->setString(player().setBigNum2(std::max(0.0, m_pHero->getHp())) + "/" +
                              player().setBigNum2(m_pHero->getMaxHp()));
        m_pMpLabel->setString(player().setBigNum2(m_pHero->getMp()) + "/" + player().setBigNum2(m_pHero->getMaxMp()));
        refreshButtons();
    }
    for (int i = 0; i < kButtons; ++i) m_pCoolTimeLabel[i]->setString(formatText("%.1f", m_fCoolTime[i]));
}

void C_GAME_SCENE::setOriginalColor(Node* sender) {
    sender->setColor(kWhite);
}
