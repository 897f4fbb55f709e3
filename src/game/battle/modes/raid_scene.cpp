#include "game/battle/modes/raid_scene.h"

#include <algorithm>
#include <array>

#include "game/battle/battlefield.h"
#include "game/battle/hud/damage_board.h"
#include "game/battle/modes/back_to_hub.h"
#include "game/battle/raid_reward.h"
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

/// A duel's, but for the boss's fall and the hero's, which are watched a little longer.
constexpr BattleMode kRaid = [] {
    BattleMode raid = duelMode(SceneId::RaidBattle, GamePosition::Raid, kRaider);
    raid.clearPopAfter = 2.5f;
    raid.failedPopAfter = 1.5f;
    return raid;
}();

/// The boss comes in from the right edge, larger than a rival, and a little slower.
constexpr float kRaidBossRunSpeed = 2;
constexpr float kRaidBossBody = 200;

constexpr float kRaidBoardPoll = 1;
/// A game closed during the raid pays at most this many seconds' damage less.
constexpr float kRaidDamageKept = 5;

// The texts of the result box
constexpr TextId kRaidDefeatTitle{"pop_raid", 18};
constexpr TextId kRaidDefeatMessage{"pop_raid", 19};
constexpr TextId kBackToRaids{"pop_raid", 20};
constexpr TextId kRaidClearTitle{"pop_raid", 21};
constexpr TextId kRaidClearMessage{"pop_raid", 22};
constexpr TextId kRaidBonus{"pop_raid", 26};
constexpr TextId kRaidBonusWorth{"pop_raid", 27};
/// Beside the frame's own, and the duels' next opponent.
constexpr int kRaidTakeBonus = kFirstModeResult + 1;

int raidNumber() {
    return player().getRaidNum();
}

/// The raid's landscape is seen from further away, and stays further.
DuelRules raidRules(int raid) {
    return {.ground = {.picture = formatText("bg/bg_raid_%02d.jpg", raid + 1),
                       .scale = 3,
                       .bottom = 40,
                       .zoomFrom = 0.4f,
                       .zoomTo = 0.65f},
            .title =
                [] {
                    return ui::Text(TextId{"pop_raid", raidNumber() + 1});
                },
            .opening = DuelRules::Opening::BossWarning};
}

const std::array<DuelRules, kRaidCount> kRaidRules{raidRules(0), raidRules(1), raidRules(2)};

const DuelRules& rulesOfChosenRaid() {
    return kRaidRules[static_cast<std::size_t>(std::clamp(raidNumber(), 0, kRaidCount - 1))];
}

}  // namespace

RAID_SCENE::RAID_SCENE() : DuelFrame(kRaid, rulesOfChosenRaid()) {
    if (player().getQuest_Daily_Value(DailyQuest::RaidEntered) <= 0)
        player().setQuest_Daily_Value(DailyQuest::RaidEntered, 1);
    player().setQuest_Story_Value(StoryQuest::RaidsEntered, 1);
    C_DAMAGE_SLOT_MGR::init();
    player().resetRaidDamage();
}

void RAID_SCENE::setTopUI() {
    DuelFrame::setTopUI();
    // The request lets go of a list held from another raid, or an older one, which must not stand in for this one.
    gameServer().onPostRankListRaid(this, raidNumber() + 1);
    schedule(&RAID_SCENE::setDamage, kRaidBoardPoll);
    schedule(&RAID_SCENE::keepDamage, kRaidDamageKept);
}

void RAID_SCENE::sendOpponents() {
    const float width = Battlefield::kWidth;
    rivals().lead(units().createMon({.layer = field().unitLayer(),
                                     .from = {width, kGroundY},
                                     .home = {width / 2, kGroundY},
                                     .unitType = UnitType::RaidBoss1 + raidNumber(),
                                     .body = {0, 0, kRaidBossBody, kRaidBossBody},
                                     .runSpeed = kRaidBossRunSpeed}));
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

void RAID_SCENE::keepDamage() {
    if (!m_bSettled) battle_in_play::keep(player().getRaidDamage(), 0, kFlush);
}

/// His last blow counts in full, though the test for the clear has yet to see his fall.
void RAID_SCENE::onBossFall() {
    battle_in_play::keep(player().getRaidDamage(), 0, kNoFlush);
}

void RAID_SCENE::onDecided(bool /*won*/) {
    if (m_bSettled) return;
    m_bSettled = true;
    // The payment, the end of the raid's record and its result owed to the server reach the save together, before a
    // game closed beneath the banner loses them.
    gameServer().onPostRaidResultUpdate(this, [this] {
        raid_reward::pay(hud());
        closeRecord();
    });
}

ResultBox RAID_SCENE::resultBox(bool won) const {
    ResultBox box{{.title = won ? kRaidClearTitle : kRaidDefeatTitle,
                   .message = won ? kRaidClearMessage : kRaidDefeatMessage,
                   .style = {.titleSize = FontSize::Title},
                   .id = E_POPUPLIST::Battle},
                  {backButton(kBackToRaids), {ui::kBlueButton, kRaidBonus, kRaidTakeBonus}}};
    box.finish = [](PopupOk& shown) { labelBonus(shown, kRaidTakeBonus, kRaidBonusWorth); };
    return box;
}

bool RAID_SCENE::onResult(Custom_Pop* box, int result) {
    if (result != kRaidTakeBonus) return false;
    // The video plays over the hub, which pays the raid last paid once it has run to its end; a gold ticket pays at
    // once. Without a video the box stays.
    if (!claimVideoBonus(AdReward::Raid)) return true;
    box->close();
    leave(kRaidTakeBonus);
    return true;
}

void RAID_SCENE::onGameOver() {
    DuelFrame::onGameOver();
    C_DAMAGE_SLOT_MGR::getInstance()->raid().deleteAllDamageSlot();
    // What the raid paid reaches the server's copy of the save.
    gameServer().onHttpPostUserDataAutoSave();
}

std::optional<battle_in_play::Record> RAID_SCENE::inPlay() const {
    return battle_in_play::Record{
        .mode = battle_in_play::Mode::Raid, .number = raidNumber(), .token = player().getRaidMonID()};
}

void RAID_SCENE::onBackInHub(Hub& hub, int /*result*/) {
    hub.setStat();
    openBossHub(hub, boss_hub::kRaidsTab);
}
