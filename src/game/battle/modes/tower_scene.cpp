#include "game/battle/modes/tower_scene.h"

#include "engine/actions/actions.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/damage_board.h"
#include "game/battle/modes/boss_stage_boxes.h"
#include "game/battle/rules/tower_rules.h"
#include "game/battle/tower_reward.h"
#include "game/combat/monsters/tower_monsters.h"
#include "game/combat/units/unit.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/quest_names.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

namespace {

constexpr BattleMode kTowerClimb{.scene = SceneId::TowerBattle,
                                 .position = GamePosition::Boss,
                                 .playScene = PlayScene::Boss,
                                 .music = "sounds/bg_boss.mp3",
                                 .pauseRequests = PauseOf::Boss,
                                 .swingFactor = 0.5f,
                                 .unitsDelay = 0.5f,
                                 .retryFade = 1};

/// Beyond the frame's codes: the result box's 30 diamonds.
constexpr int kTowerBonusButton = kFirstModeResult;
/// The competition hub's tab of the towers.
constexpr int kTowersTabOfHub = 2;

constexpr float kFirstFloorDelay = 1.3f;
constexpr float kBossFloorDelay = 1;
constexpr float kOffTheRight = 300;
constexpr float kEscalationPeriod = 10;
constexpr float kEscalationDodge = -10;
constexpr float kEscalationPenetration = 10;

// The texts of "boss_stage" that only this battle shows
constexpr TextId kTowerBonus{"boss_stage", 59};
constexpr TextId kTowerBonusWorth{"boss_stage", 60};
/// The towers' names on the competition's rows, each followed by its description.
constexpr TextId kFirstTowerName{"pop_competition", 18};
constexpr int kTextsPerTower = 2;

int tower() {
    return player().getTowerNum();
}

int entryKind() {
    return CompetitionMode::FirstTower + tower();
}

}  // namespace

BOSS_TOWER_SCENE::BOSS_TOWER_SCENE() : BattleFrame(kTowerClimb) {}

void BOSS_TOWER_SCENE::setBG() {
    // The back key waits for the boss's floor; until then only the pause button's box leads out of the climb.
    player().setBackKeyLock(true);
    // The board races the player against this tower's best, who come while the battle opens.
    C_DAMAGE_SLOT_MGR::init();
    player().resetTowerDamage();
    gameServer().onPostRankListTower(this, tower() + 1);
    // About once a real second, as the battle's time runs at the game speed.
    schedule(&BOSS_TOWER_SCENE::setDamage, player().getGameSpeed());
    field().setScrollingLandscape(rules::towerLandscape(tower()));
    readAheadFloor(1);
}

void BOSS_TOWER_SCENE::readAheadFloor(int floor) const {
    // The hero tower's guardians wear what the player's own hero is made of.
    switch (tower()) {
        case rules::kBossTower: C_MON_TOWER_BOSS::readAhead(floor); break;
        case rules::kDragonTower: C_MON_TOWER_DRAGON::readAhead(floor); break;
        default: break;
    }
}

void BOSS_TOWER_SCENE::setDamage() {
    DamageSlotList& board = C_DAMAGE_SLOT_MGR::getInstance()->tower();
    // Until the ranking comes, there is no board; if it never does, the climb goes on without one.
    if (!board.isBuilt()) {
        board.build(gameServer().getJsonRankListTowerCopy(), "tower_rank", hud());
        return;
    }
    board.update(player().getTowerDamage());
}

void BOSS_TOWER_SCENE::setTopUI() {
    m_pFloorLabel = addTitles(text(kFirstTowerName + kTextsPerTower * tower()), "");
    m_pWaveLabel = banners::addFloorCaption(hud());
}

void BOSS_TOWER_SCENE::onGameStart() {
    banners::setStart(hud(), 0);
    m_fEscalationTimer = kEscalationPeriod;
    schedule(&BOSS_TOWER_SCENE::update2, 0, kForever, kFirstFloorDelay);
}

void BOSS_TOWER_SCENE::update1(float dt) {
    BattleFrame::update1(dt);
    if (tower() == rules::kHeroTower) escalate(dt);
}

void BOSS_TOWER_SCENE::escalate(float dt) {
    m_fEscalationTimer -= dt;
    if (m_fEscalationTimer >= 0) return;
    m_fEscalationTimer = kEscalationPeriod;
    for (C_UNIT* side : {party().hero(), m_pTowerHero.get()}) {
        if (!side) continue;
        side->addDod(kEscalationDodge);
        side->addPen(kEscalationPenetration);
    }
}

void BOSS_TOWER_SCENE::update2() {
    setBattleRun(true);
    // A floor lasts while anything of the enemy's side stands: his minions and his clones too.
    if (units().getMon()) return;
    ++m_nWaveCount;
    if (!rules::isTowerBossFloor(tower(), m_nWaveCount)) return setWave1();
    unschedule(&BOSS_TOWER_SCENE::update2);
    scheduleOnce(&BOSS_TOWER_SCENE::setWaveBoss, kBossFloorDelay);
}

void BOSS_TOWER_SCENE::setWave1() {
    sendFloorEnemy();
    playSound("sounds/boss2.mp3");
    watchForDefeat();
}

void BOSS_TOWER_SCENE::setWaveBoss() {
    watchForDefeat();
    banners::announceBoss(this, hud());
    sendFloorEnemy();
    watchForClear();
    player().setBackKeyLock(false);
}

void BOSS_TOWER_SCENE::sendFloorEnemy() {
    // Every floor starts both heroes afresh.
    if (C_UNIT* hero = party().hero()) {
        hero->resetDod();
        hero->resetPen();
    }
    m_fEscalationTimer = kEscalationPeriod;
    setWaveLabel();

    // A game closed on the way up pays for the floors behind.
    if (m_nWaveCount > 1) battle_in_play::keep(player().getTowerDamage(), m_nWaveCount - 1, kFlush);

    const bool guardian = tower() == rules::kHeroTower;
    if (guardian) {
        unschedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion);
        m_pTowerHero = nullptr;
    }
    C_UNIT* enemy = sendEnemy(rules::towerEnemy(tower()), m_nWaveCount, 0, true, Battlefield::kWidth + kOffTheRight);
    readAheadFloor(m_nWaveCount + 1);
    if (!guardian || !enemy) return;
    m_pTowerHero = enemy;
    enemy->setIdle();
    m_towerHeroPotions = PotionBag::ofTowerFloor(m_nWaveCount);
    schedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion, 0.05f);
}

void BOSS_TOWER_SCENE::setWaveLabel() {
    banners::fadeInCaption(m_pWaveLabel, rules::towerFloorCaption(tower(), m_nWaveCount));
    banners::fadeInCaption(m_pFloorLabel, text(rules::towerFloorName(tower(), m_nWaveCount)));
}

void BOSS_TOWER_SCENE::autoTowerHeroPotion() {
    C_UNIT* guardian = m_pTowerHero.get();
    if (!guardian || !m_towerHeroPotions) return unschedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion);
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        if (m_towerHeroPotions->isCalledFor(kind, *guardian)) m_towerHeroPotions->drink(kind, *guardian);
    }
    if (m_towerHeroPotions->isEmpty()) unschedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion);
}

/// Each floor's guardian is a boss: the floor that he held is climbed once he falls.
void BOSS_TOWER_SCENE::onBossFall() {
    battle_in_play::keep(player().getTowerDamage(), m_nWaveCount, kNoFlush);
}

void BOSS_TOWER_SCENE::onDecided(bool won) {
    // A fall pays and reports like a clear; only the box differs.
    setGroceryPop();
    if (!won) player().setBackKeyLock(true);
}

void BOSS_TOWER_SCENE::setGroceryPop() {
    if (m_bClimbEnded) return;
    m_bClimbEnded = true;
    unschedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion);
    // The rewards, the end of the climb's record and its result owed to the server reach the save together.
    gameServer().onPostTowerResultUpdate(this, [this] {
        closeRecord();
        tower_reward::pay(hud());
    });
}

Custom_Pop* BOSS_TOWER_SCENE::showPauseButtonBox() {
    const ResultBox box = bossStagePauseBox(player().getCompetitionCount(entryKind()));
    return showBox(box.dialog, box.buttons);
}

void BOSS_TOWER_SCENE::setClearPop() {
    // Counted before the victory's save, which the box's then has no need to repeat.
    player().countDaily(DailyQuest::BossWin);
    // The boss stages' quest counts the tower's top floor as the chosen boss stage.
    if (player().getQuest_Story_Value(StoryQuest::BossStage) < player().getBossNum() + 1) {
        player().setQuest_Story_Value_Max(StoryQuest::BossStage, player().getBossNum() + 1);
    }
    player().setQuest_Story_Value(StoryQuest::BossWins, 1);
    settleVictory();
    banners::showVerdict(hud(), banners::kVictory);
    player().setBackKeyLock(true);
    runAction(act::after(2.5f, [this] {
        freeze();
        showBox(resultBox(boss_stage_texts::kClearTitle, boss_stage_texts::kClearMessage));
    }));
}

ResultBox BOSS_TOWER_SCENE::resultBox(TextId title, TextId message) const {
    ResultBox box =
        entriesBox(title, message, text(boss_stage_texts::kEntriesLeft, player().getCompetitionCount(entryKind())),
                   {{ui::kYesButton, boss_stage_texts::kRetry, kResultRetry},
                    backButton(boss_stage_texts::kBack),
                    {ui::kBlueButton, kTowerBonus, kTowerBonusButton}});
    box.finish = [](PopupOk& shown) { labelBonus(shown, kTowerBonusButton, kTowerBonusWorth); };
    return box;
}

ResultBox BOSS_TOWER_SCENE::defeatBox() const {
    return resultBox(boss_stage_texts::kDefeatTitle, boss_stage_texts::kDefeatMessage);
}

bool BOSS_TOWER_SCENE::onResult(Custom_Pop* box, int result) {
    if (result != kTowerBonusButton) return false;
    // The video plays over the hub, which pays once it has run to its end; a gold ticket pays at once. The box
    // stays, without the button.
    if (!claimVideoBonus(AdReward::Tower)) return true;
    if (Node* button = box->getChildByTag(kTowerBonusButton)) button->setVisible(false);
    return true;
}

bool BOSS_TOWER_SCENE::chargeRetry() {
    if (player().getCompetitionCount(entryKind()) <= 0) {
        ui::toast(this, boss_stage_texts::kNoEntries);
        return false;
    }
    player().setCompetitionCount(entryKind(), 1);
    return true;
}

void BOSS_TOWER_SCENE::onGameOver() {
    C_DAMAGE_SLOT_MGR::getInstance()->tower().deleteAllDamageSlot();
}

std::optional<battle_in_play::Record> BOSS_TOWER_SCENE::inPlay() const {
    return battle_in_play::Record{.mode = battle_in_play::Mode::Tower, .number = tower()};
}

void BOSS_TOWER_SCENE::onBackInHub(Hub& hub, int result) {
    if (result == kPauseLeave) hub.setStat();
    // The competition hub that the climb began from went with the battle's end, so this one stands alone.
    Custom_Pop* competition = hub.route(ui::openPopup(E_POPUPLIST::Competition, &hub));
    if (!competition) return;
    competition->setTab(kTowersTabOfHub);
    popups().setCheckPopup(competition);
}
