/*
 * Builds the competition's rows from constant descriptions and carries out what their buttons do.
 * A tap on start first passes the checks that the modes share and then runs the mode's own
 * function: a duel sends a request to the server, while a tower takes its entry and pushes the
 * battle scene itself. A row keeps only a reference to its description, which is why the
 * descriptions are static objects that outlive the rows.
 */
#include "game/screens/arena/competition_rows.h"

#include "game/online/server_data_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/mode_banner.h"
#include "game/screens/hub/doors.h"
#include "game/ui/message.h"
#include "game/ui/scenes.h"

using namespace ui;

namespace {

constexpr TextId kStartCaption{"pop_competition", 8};
constexpr TextId kRewardsCaption{"pop_competition", 10};
constexpr TextId kRankingCaption{"pop_competition", 11};
constexpr TextId kNote{"pop_competition", 7};
constexpr TextId kTooHeavy{"main", 41};
constexpr TextId kNoEntriesLeft{"main", 115};

constexpr int kStartTag = 10;
constexpr int kTowerEntries = 3;

Layer* hubLayer() {
    return player().getMainSceneLayer();
}

/// A duel that the server starts: the tap lock keeps a second tap from asking again before the busy box is up.
void askServer(SceneId battle, void (C_SERVER_DATA_MANAGER::*request)(Layer*)) {
    if (player().getBtnTouchLock() || !doors::leadsTo(battle, hubLayer())) return;
    // Set only after the door test, so that a refused way in does not leave the buttons locked.
    player().setBtnTouchLock(true);
    (gameServer().*request)(hubLayer());
}

/// A tower spends its entry here and climbs at once, without the server.
void climbTower(CompetitionRow& row) {
    if (!doors::leadsTo(SceneId::TowerBattle, hubLayer())) return;
    // A second tap before the battle scene takes over would spend another entry.
    row.startButton()->setTouchEnabled(false);
    // Only the tower descriptions name this function as their start, and they all hold a tower, so
    // the optional has a value here.
    const int tower = *row.look().tower;
    player().setTowerNum(tower);
    battle_in_play::begin({.mode = battle_in_play::Mode::Tower, .number = tower}, [&row] {
        player().setCompetitionCount(row.look().mode, 1);
        return true;
    });
    pushScene(SceneId::TowerBattle, {.seconds = 1});
}

const CompetitionRowLook kLadderRow{
    .banner = "ui/boss/pvp_001.jpg",
    .number = 1,
    .title = {"pop_competition", 12},
    .description = {"pop_competition", 13},
    .mode = CompetitionMode::EndlessPvp,
    .allowance = 50,
    .rewards = E_POPUPLIST::PvpInfinityReward,
    .ranking = E_POPUPLIST::PvpInfinityRanking,
    .start =
        [](CompetitionRow&) {
            askServer(SceneId::EndlessPvpBattle, &C_SERVER_DATA_MANAGER::onPostPvpInfinityUserInfo);
        },
    .askStanding = [] { gameServer().onPostMyPvpInfinityRankingInfo(hubLayer()); },
};

const CompetitionRowLook kMirrorRow{
    .banner = "ui/boss/pvp_002.jpg",
    .number = 2,
    .title = {"pop_competition", 14},
    .description = {"pop_competition", 15},
    .mode = CompetitionMode::Mirror,
    .allowance = 10,
    .rewards = E_POPUPLIST::MirrorReward,
    .ranking = E_POPUPLIST::PvpMirrorRanking,
    .start = [](CompetitionRow&) { askServer(SceneId::MirrorBattle, &C_SERVER_DATA_MANAGER::onPostPvpMirrorStart); },
    .askStanding = [] { gameServer().onPostMyPvpMirrorRankingInfo(hubLayer()); },
};

// Towers count from 0 and their numbers on screen from 1. The description is the text right after
// the title: tower 1 with first text 20 is shown as number 2, with title 20 and description 21.
constexpr CompetitionRowLook towerRow(const char* banner, int tower, int firstText) {
    return {.banner = banner,
            .number = tower + 1,
            .title = {"pop_competition", firstText},
            .description = {"pop_competition", firstText + 1},
            .mode = CompetitionMode::Kind(CompetitionMode::FirstTower + tower),
            .allowance = kTowerEntries,
            .rewards = E_POPUPLIST::TowerReward,
            .ranking = E_POPUPLIST::TowerRanking,
            .start = climbTower,
            .tower = tower};
}

const CompetitionRowLook kBossTowerRow = towerRow("ui/boss/tower_boss.jpg", 0, 18);
const CompetitionRowLook kDragonTowerRow = towerRow("ui/boss/tower_dragon.jpg", 1, 20);
const CompetitionRowLook kHeroTowerRow = towerRow("ui/boss/tower_hero.jpg", 2, 22);

}  // namespace

C_Competition_Slot::C_Competition_Slot() : CompetitionRow(kLadderRow) {}
C_Competition_Slot_01::C_Competition_Slot_01() : CompetitionRow(kMirrorRow) {}
C_BossTower_Slot::C_BossTower_Slot() : CompetitionRow(kBossTowerRow) {}
C_DragonTower_Slot::C_DragonTower_Slot() : CompetitionRow(kDragonTowerRow) {}
C_HeroTower_Slot::C_HeroTower_Slot() : CompetitionRow(kHeroTowerRow) {}

// The banner goes in before the buttons, as it spreads across the row and they have to lie over
// it.
void CompetitionRow::build() {
    picture_ = addModeBanner(background_, {.picture = look_.banner,
                                           .number = look_.number,
                                           .title = look_.title,
                                           .description = look_.description,
                                           .note = kNote});
    addButtons();
}

void CompetitionRow::addButtons() {
    start_ = button(kRowBlueButton)
                 .caption(kStartCaption, FontSize::Large, 1)
                 .tag(kStartTag)
                 .at(centre(77, 22))
                 .onTap([this] { tryToStart(); })
                 .addTo(background_);
    count_ = label("", FontSize::Medium).outlined().at(centre(0, -11)).addTo(start_);
    // Written at once, since the scheduled rewrite first comes a second later.
    setEnterCountText();
    // The day's answer refills the entries whenever it comes, as after the game's coming back from the background.
    schedule(
        "entries", [this](float) { setEnterCountText(); }, 1);
    button(kGreenButton)
        .caption(kRewardsCaption)
        .at(centre(77, -10.5f))
        .onTap([this] { open(look_.rewards); })
        .addTo(background_);
    button(kRedButton)
        .caption(kRankingCaption)
        .at(centre(77, -32))
        .onTap([this] { open(look_.ranking); })
        .addTo(background_);
}

void CompetitionRow::setEnterCountText() {
    // The allowance is only for show: whether a battle may start depends on the count alone.
    count_->setString(formatText("( %d / %d )", player().getCompetitionCount(look_.mode), look_.allowance));
}

// When both conditions fail, the player is told only of the first. Nothing has been spent or sent
// by this point; that is left to the mode's function.
void CompetitionRow::tryToStart() {
    if (!player().isBattleOk()) return toast(hubLayer(), kTooHeavy, {.stay = 2});
    if (player().getCompetitionCount(look_.mode) <= 0) {
        return toast(hubLayer(), kNoEntriesLeft, {.stay = 3, .delay = 0.5f});
    }
    look_.start(*this);
}

void CompetitionRow::open(E_POPUPLIST popup) {
    if (!doors::leadsTo(popup, hubLayer())) return;
    // The three towers share one reward popup and one ranking popup, so the chosen tower has to be
    // stored before either opens. The duels have popups of their own and leave the number alone.
    if (look_.tower) player().setTowerNum(*look_.tower);
    // The rewards button comes through here too, and it needs no standing. The tower rows have no
    // such request at all.
    if (look_.askStanding && popup == look_.ranking) look_.askStanding();
    ui::openPopup(popup, hubLayer());
}
