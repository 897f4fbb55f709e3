#include "game/battle/modes/raid_scene.h"

#include "engine/actions/actions.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/damage_board.h"
#include "game/combat/units/unit.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/quest_names.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/button_pictures.h"
#include "game/ui/hub.h"

namespace {

/// The hero runs in from beyond the left edge to meet the boss in the middle.
constexpr Formation kRaider{
    .heroType = UnitType::RaidHero, .startX = -100, .homeX = 0, .bodyWidth = 130, .runSpeed = 2.5f, .petRange = 180};

constexpr BattleMode kRaid{.scene = SceneId::RaidBattle,
                           .position = GamePosition::Raid,
                           .playScene = PlayScene::Versus,
                           .music = "sounds/bg_pvp.mp3",
                           .formation = kRaider,
                           .pace = BattleMode::Pace::RealTime,
                           .stunLocksSkills = true,
                           .potionsWaitForHeal = false,
                           .outcomeChecks = 0.5f,
                           .autoSells = false};

/// The landscape's lower edge; the raid's field is seen from further away.
constexpr float kRaidBottom = 40;
constexpr float kRaidFieldZoomStart = 0.4f;
constexpr float kRaidFieldZoomEnd = 0.65f;
constexpr float kRaidFieldZoomDelay = 2;
constexpr float kRaidFieldZoomTime = 3;
constexpr float kRaidFightStartsAfter = 1;
constexpr float kRaidChecksStartAfter = 1;
constexpr float kRaidBoardPoll = 1;

/// The boss stands where a rival would, and is larger.
constexpr float kRaidBossStartX = 0;
constexpr float kRaidBossRunSpeed = 2;
constexpr float kRaidBossBody = 200;

// The texts of "pop_raid"
constexpr TextId kRaidDefeatTitle{"pop_raid", 18};
constexpr TextId kRaidDefeatMessage{"pop_raid", 19};
constexpr TextId kRaidBackToHub{"pop_raid", 20};
constexpr TextId kRaidClearTitle{"pop_raid", 21};
constexpr TextId kRaidClearMessage{"pop_raid", 22};
constexpr float kRaidBoxAfterVictory = 2.5f;

ResultBox raidResultBox(TextId title, TextId message) {
    return {{.title = title, .message = message, .style = {.titleSize = FontSize::Title}, .id = E_POPUPLIST::Battle},
            {{ui::kGreenButton, kRaidBackToHub, kResultLeave}}};
}

int raidNumber() {
    return player().getRaidNum();
}

}  // namespace

RAID_SCENE::RAID_SCENE() : BattleFrame(kRaid) {
    if (player().getQuest_Daily_Value(DailyQuest::RaidEntered) <= 0)
        player().setQuest_Daily_Value(DailyQuest::RaidEntered, 1);
    player().setQuest_Story_Value(StoryQuest::RaidsEntered, 1);
    C_DAMAGE_SLOT_MGR::init();
    player().resetRaidDamage();
}

void RAID_SCENE::setBG() {
    field().setStillLandscape(formatText("bg/bg_raid_%02d.jpg", raidNumber() + 1), kRaidBottom);
    field().setScale(kRaidFieldZoomStart);
    field().runAction(act::sequence(
        {act::delay(kRaidFieldZoomDelay), act::easeOut(act::scaleTo(kRaidFieldZoomTime, kRaidFieldZoomEnd), 1)}));
}

void RAID_SCENE::setTopUI() {
    addTitles(TextId{"pop_raid", raidNumber() + 1}, "BATTLE");
    // A list held from another raid, or an older one, must not stand in for this raid's.
    gameServer().removeJsonRankListRaid();
    gameServer().onPostRankListRaid(this, raidNumber() + 1);
    schedule(&RAID_SCENE::setDamage, kRaidBoardPoll);
}

void RAID_SCENE::setHero() {
    BattleFrame::setHero();
    const float width = getContentSize().width;
    C_UNIT* boss = units().createMon({.layer = field().unitLayer(),
                                      .from = {width + kRaidBossStartX, kGroundY},
                                      .home = {width / 2, kGroundY},
                                      .unitType = UnitType::RaidBoss1 + raidNumber(),
                                      .body = {0, 0, kRaidBossBody, kRaidBossBody},
                                      .runSpeed = kRaidBossRunSpeed});
    for (C_UNIT* fighter : {party().hero(), boss}) {
        if (fighter) fighter->setSkillAttack();
    }
}

void RAID_SCENE::open() {
    banners::announceBoss(this, hud());
    setInAnimation();
}

void RAID_SCENE::onGameStart() {
    scheduleOnce(&RAID_SCENE::update2, kRaidFightStartsAfter);
}

void RAID_SCENE::update2() {
    scheduleOnce(&RAID_SCENE::setWaveBoss, kRaidChecksStartAfter);
    setBattleRun(true);
}

void RAID_SCENE::setWaveBoss() {
    watchForDefeat();
    watchForClear();
}

void RAID_SCENE::setDamage() {
    DamageSlotList& board = C_DAMAGE_SLOT_MGR::getInstance()->raid();
    if (!board.build(gameServer().getJsonRankListRaidCopy(), "raid_rank", hud())) return;
    unschedule(&RAID_SCENE::setDamage);
    schedule(&RAID_SCENE::updateBoard, kRaidBoardPoll);
}

void RAID_SCENE::updateBoard() {
    C_DAMAGE_SLOT_MGR::getInstance()->raid().update(player().getRaidDamage());
}

void RAID_SCENE::onGameOver() {
    C_DAMAGE_SLOT_MGR::getInstance()->raid().deleteAllDamageSlot();
}

void RAID_SCENE::setClearPop() {
    settleVictory();
    banners::showVerdict(hud(), banners::kVictory);
    runAction(act::after(kRaidBoxAfterVictory, [this] {
        freeze();
        showBox(raidResultBox(kRaidClearTitle, kRaidClearMessage));
    }));
}

ResultBox RAID_SCENE::defeatBox() const {
    return raidResultBox(kRaidDefeatTitle, kRaidDefeatMessage);
}

void RAID_SCENE::onBackInHub(Hub& hub, int /*result*/) {
    hub.setStat();
}
