/*
 * Assembles the hub from separate layers and then drives them by timers. After init, control comes
 * from the schedules set here, from popup and tutorial results through respondTo, and from other
 * screens through the Hub interface. Those screens can also raise flags in the player state, which
 * update polls and lowers, while update1 follows slower progress such as a finished battle or a
 * cleared story. The layer pointers are null until build has run, so whatever uses them must come
 * later.
 */
#include "game/screens/hub/main_scene.h"

#include "engine/actions/actions.h"
#include "game/battle/opening_figures.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/hub/arrival.h"
#include "game/screens/hub/backdrop.h"
#include "game/screens/hub/character_board.h"
#include "game/screens/hub/menu_column.h"
#include "game/screens/hub/mode_column.h"
#include "game/screens/hub/tab_bar.h"
#include "game/screens/hub/top_bar.h"
#include "game/screens/options/popup_review.h"
#include "game/ui/band.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"
#include "game/ui/tutorial.h"

namespace {

/// All below 0, where other screens add their messages and effects.
enum LayerOrder { kBarsZ = -4, kCoveredTabsZ, kPanelsZ, kTabsZ };

}  // namespace

void registerHub() {
    ui::registerScene(SceneId::Hub, MainScene::createScene);
}

Scene* MainScene::createScene() {
    return ui::sceneOf<MainScene>();
}

// The player is loaded before build, whose columns read levels and stats in their constructors.
// The timers, the slides and setStat follow build because they use its layers.
void MainScene::init() {
    service<PlayServices>().setListener(this);
    service<RewardedAds>().setListener(this);
    player().setBgLayer(this);
    player().setMainSceneLayer(this);
    arrival::loadPlayer();
    arrival::greetHost();
    arrival::greetServer(this);
    playMusic(ui::kHubMusic);

    build();
    startTimers();
    setKeyboardEnabled(true);
    setUiAnimationIn();
    setStat();
    setTutorial();
    opening_figures::readAhead();
}

void MainScene::build() {
    backdrop_ = ui::place(make<Backdrop>()).z(kBottomZ).addTo(this);
    setUiCharacter();
    setUiTop();
    setUiMiddle1();
    setUiMiddle2();
    setUiButtom();
    cover_ = ui::place(ColorLayer::create(kBlack)).onTop().addTo(this);
    // Comes last because it needs the tab bar and is given the mode column, so both must exist.
    tabBar_->createPanels(modes_);
}

void MainScene::setUiCharacter() {
    characters_ = ui::place(make<CharacterBoard>()).z(kBarsZ).addTo(this);
}

void MainScene::setUiTop() {
    topBar_ = ui::place(make<HubTopBar>(this)).z(kBarsZ).addTo(this);
}

void MainScene::setUiMiddle1() {
    menu_ = ui::place(make<MenuColumn>(this)).z(kBarsZ).addTo(this);
}

void MainScene::setUiMiddle2() {
    // On a layer of its own, so that it stays behind the tabs wherever they lie.
    band_ = ui::place(Layer::create()).z(kBarsZ).addTo(this);
    ui::addBand(band_, ui::kBottomBand);
    modes_ = ui::place(make<ModeColumn>(this)).z(kPanelsZ).addTo(this);
}

void MainScene::setUiButtom() {
    tabBar_ = ui::place(make<HubTabBar>(this)).z(kTabsZ).addTo(this);
}

void MainScene::startTimers() {
    schedule(&MainScene::orderTabBar, 0);
    schedule(&MainScene::update, 0.2f);
    schedule(&MainScene::update1, 1);
    schedule(&MainScene::checkPostCount, 60, kForever, 5);
    scheduleOnce(&MainScene::setGamePlaySceneType, 5);
    schedule(
        "fog", [this](float) { backdrop_->setFog(topBar_); }, 55);
    backdrop_->setFog(topBar_);
    // One a frame, as their reads ahead end, so that the first battle's first frame has none left to register.
    schedule("effects", [this](float) {
        if (!opening_figures::registerAnEffectRead()) unschedule("effects");
    });
}

// A layer's hidden place is y = -rise, and its place in the hub is 0. The top bar's -80 puts it at
// +80, above the screen's edge, and the tab bar's 80 puts it at -80, below. The band and the modes
// share 200 and 1 so that they move as one.
std::array<MainScene::Slide, 6> MainScene::slides() const {
    return {{{topBar_, -80, 0.5f},
             {menu_, 10, 0.5f},
             {band_, 200, 1},
             {modes_, 200, 1},
             {tabBar_, 80, 0.5f},
             {characters_, 10, 1}}};
}

// An unfinished slide is stopped first, or two moves would pull at the same layer. The easing rate
// grows with the time: 0.5 seconds gives 5, 1 second gives 10.
void MainScene::setAniIn(const Slide& slide) {
    const auto& [layer, rise, seconds] = slide;
    layer->stopAllActions();
    layer->setPosition(0, -rise);
    layer->runAction(act::sequence({act::delay(0.4f), act::easeOut(act::moveTo(seconds, {0, 0}), seconds * 10)}));
}

// Starts from wherever the layer lies, so leaving halfway through an arrival does not jump.
void MainScene::setAniOut(const Slide& slide) {
    const auto& [layer, rise, seconds] = slide;
    layer->stopAllActions();
    layer->runAction(act::easeIn(act::moveTo(seconds, {0, -rise}), seconds * 10));
}

// The cover is clear after 0.1 + 0.5 = 0.6 seconds. The slides set off at 0.4, so their first part
// runs beneath the fading black.
void MainScene::setUiAnimationIn() {
    cover_->stopAllActions();
    cover_->setOpacity(255);
    cover_->runAction(act::sequence({act::delay(0.1f), act::easeIn(act::fadeOut(0.5f), 5)}));
    std::ranges::for_each(slides(), setAniIn);
}

void MainScene::setUiAnimationOut() {
    std::ranges::for_each(slides(), setAniOut);
}

// A dialog moves the tabs from -1 to -3, under the panels at -2 but still over the bars at -4. The
// order is written only when it changes.
void MainScene::orderTabBar() {
    const int z = tabBar_->showsDialog() ? kCoveredTabsZ : kTabsZ;
    if (tabBar_->getLocalZOrder() != z) tabBar_->setLocalZOrder(z);
}

void MainScene::viewPopup(HubPanel panel, int tab, bool selectTab) {
    tabBar_->viewPopup(panel, tab, selectTab);
}

void MainScene::viewPopupDefault() {
    tabBar_->viewPopupDefault();
    // The panel may have changed the stats, and has taken the flag for itself.
    player().setStatChange(true);
}

void MainScene::setStat() {
    modes_->refresh();
    setVipTimeCheck();
    setExpTimeCheck();
    menu_->freeDiamonds().setUnityAdsTimeCheck();
}

void MainScene::setVipTimeCheck() {
    topBar_->vipBoost().check();
}

void MainScene::setExpTimeCheck() {
    topBar_->expBoost().check();
}

// Without the leading :: the name would find this member, which would then call itself without
// end.
bool MainScene::claimAdReward(int type) {
    return ::claimAdReward(type);
}

// Has three cases: the hub guide unseen shows that guide, the battle guide seen as well shows the
// one after battle, and anything between shows nothing.
void MainScene::setTutorial() {
    const auto routed = [this](int result) { respondTo(result); };
    if (!player().getIsTutorialPop(NAMEINFO::kTutorialHub)) {
        ui::showTutorialOnce(NAMEINFO::kTutorialHub, this, routed);
    } else if (player().getIsTutorialPop(NAMEINFO::kTutorialBattle)) {
        ui::showTutorialOnce(NAMEINFO::kTutorialHubAfterBattle, this, routed);
    }
}

// The flags are lowered only after all three have been answered, so work done in between must not
// count on raising one of them for the next round.
void MainScene::update() {
    menu_->refresh();
    if (player().getStatChange()) setStat();
    if (player().getCostumeChanged()) characters_->setSpineChar();
    if (player().getPetChanged()) characters_->setSpinePet();
    player().setStatChange(false);
    player().setCostumeChanged(false);
    player().setPetChanged(false);
}

void MainScene::update1() {
    player().updateServerTime();
    topBar_->vipBoost().tick();
    topBar_->expBoost().tick();
    askForReviewOnce();
    catchUpAfterBattle();
    menu_->packages().follow();
    player().setIsPause(PauseOf::Hub, false);
    queueStories();
    followGuild();
}

// The flag goes up when the popup opens, whatever the player answers. If the popup does not exist,
// the flag stays down.
void MainScene::askForReviewOnce() {
    if (player().getIsReview() || player().getLevel() < PopupReview::kAskedAtLevel ||
        !ui::hasPopup(E_POPUPLIST::Review))
        return;
    ui::openPopup(E_POPUPLIST::Review, this);
    player().setIsReview(true);
}

// The early returns leave the battle flag up, so the next second tries again. Lowering it at the
// end keeps the requests to one round per battle.
void MainScene::catchUpAfterBattle() {
    // The attendance board waits for the guide, whom it would cover: the page counts as seen at its last line.
    if (!player().getIsBattle() || !player().getIsTutorialPop(NAMEINFO::kTutorialHubAfterBattle)) return;
    if (ui::isTutorialOpen()) return;
    gameServer().onPostWeekInfo();
    gameServer().onPostAttendance(this);
    menu_->freeDiamonds().setUnityAdsTimeCheck();
    player().setIsBattle(false);
}

void MainScene::queueStories() {
    for (int story = 1; story <= kStoryCount; ++story) {
        if (!player().getIsEpisodeClear(story) || player().getIsScenarioOpen(story)) continue;
        runAction(act::after(1, [this] { setEpisodeScene(); }));
        // Marked at once although the scene comes a second later, or the next run of update1 could
        // queue the same story again.
        player().setIsScenarioOpen(story, true);
    }
}

void MainScene::setEpisodeScene() {
    ui::pushScene(SceneId::Episode, {1});
    backdrop_->changeBG();
    topBar_->nameTag().showChapter();
}

void MainScene::followGuild() {
    if (!player().isExchangeGuildInfo()) return;
    topBar_->nameTag().showGuild();
    player().setStateAll();
    // Hands the redrawing of the stats to update, which finds the flag at its next run.
    player().setStatChange(true);
    player().setExchangeGuildInfo(false);
}

void MainScene::checkPostCount() {
    gameServer().onPostPostCountCheck(this);
    // A version check for each of the two notices that it can bring. Once either has come, the checks end.
    for (const bool noticeShown : {player().getIsVersionPopup(), player().getIsNeedUpdate()}) {
        if (noticeShown) {
            unschedule(&MainScene::checkPostCount);
        } else {
            player().setUILayer(this);
            gameServer().onPostCheckVersion(this);
        }
    }
}

void MainScene::setGamePlaySceneType() {
    player().setGamePlayScene(PlayScene::Hub);
}
