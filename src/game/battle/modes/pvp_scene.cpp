/*
 * Describes three duels as data for one shared frame: against another player, on the endless
 * ladder and against a copy of the player himself. Each has a mode, a set of rules and a small
 * scene class that hands both to DuelFrame. The rules supply the rival's formation and sheet, the
 * background, and the server calls that post the result and ask for the standing. The constructors
 * also raise a flag in the player state, which outlives the scene and is there for the hub to
 * find.
 */
#include "game/battle/modes/pvp_scene.h"

#include <algorithm>

#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"

namespace {

// These three are only the totals behind the slash, as in "( 3 / 10 )". The number before it comes
// from the player state.
constexpr int kMostTickets = 10;
constexpr int kMostLadderEntries = 50;
constexpr int kMostMirrorEntries = 10;
constexpr TextId kMirrorTitle{"pop_competition", 14};
/// The copy never starts without a few health potions and one of each buff, whatever the player carries.
constexpr int kMirrorLeastHealthPotions = 10;
constexpr int kMirrorLeastBuffPotions = 1;
constexpr TextId kLadderTitle{"pop_competition", 12};
constexpr TextId kAutoRestart{"infinity_stage", 55};

/// Both sides run in from beyond their edges to meet in the middle.
constexpr Formation kDuellist{
    .heroType = UnitType::PvpHero, .startX = -100, .homeX = 0, .bodyWidth = 130, .runSpeed = 2.5f, .petRange = 150};

/// The rival the same way from the right; his pets take their own places around him.
constexpr Formation rivalFormation(int heroType, int petType) {
    // Start, home, width and speed stay the hero's own, with the same -100 and 0; the `rival` flag
    // is what tells the sides apart.
    Formation rival = kDuellist;
    rival.rival = true;
    rival.heroType = heroType;
    rival.petType = petType;
    // The pets start 25 farther out than he does and stop 25 short of his place. From -125 to -25
    // is 100, as is his own way from -100 to 0, so at the same speed of 2.5 they keep their
    // distance while running in.
    rival.petStartX = -125;
    rival.petHomeX = -25;
    rival.petHomeStep = 25;
    rival.petRunSpeed = 2.5f;
    return rival;
}

constexpr BattleMode kPvp = duelMode(SceneId::PvpBattle, GamePosition::Versus, kDuellist);
constexpr BattleMode kEndlessPvp = duelMode(SceneId::EndlessPvpBattle, GamePosition::Versus, kDuellist);
constexpr BattleMode kMirror = duelMode(SceneId::MirrorBattle, GamePosition::Versus, kDuellist);

// The functions capture nothing and ask the player state when they are called, so the tickets
// shown are current although the rules are built once.
const DuelRules kPvpRules{
    .rivals = rivalFormation(UnitType::PvpRival, UnitType::PvpRivalPet),
    .ground = {.picture = "bg/bg_pvp.jpg"},
    .title = [] { return ui::Text("1:1PVP"); },
    .entriesLeft = [] { return formatText("( %d / %d )", player().getPvpEnterCount(), kMostTickets); },
    .rivalSheet = hero_sheets::ofPvpRival,
    .showsRankPoints = true,
    .postResult = &C_SERVER_DATA_MANAGER::onPostPvpResultUpdate,
    .askStanding = &C_SERVER_DATA_MANAGER::onPostMyPvpRankingInfo,
    .forgetRival = &C_SERVER_DATA_MANAGER::removePvpUserInfoJsonFile,
    .inPlay = battle_in_play::Mode::Duel};

const DuelRules kEndlessRules{.rivals = rivalFormation(UnitType::InfinityRival, UnitType::InfinityRivalPet),
                              .ground = {.picture = "bg/bg_pvp_infinity.jpg"},
                              .title = [] { return ui::Text(kLadderTitle); },
                              .entriesLeft =
                                  [] {
                                      return formatText("( %d / %d )",
                                                        player().getCompetitionCount(CompetitionMode::EndlessPvp),
                                                        kMostLadderEntries);
                                  },
                              .rivalSheet = hero_sheets::ofInfinityRival,
                              .postResult = &C_SERVER_DATA_MANAGER::onPostPvpInfinityResultUpdate,
                              .askStanding = &C_SERVER_DATA_MANAGER::onPostMyPvpInfinityRankingInfo,
                              .forgetRival = &C_SERVER_DATA_MANAGER::removePvpInfinityUserInfoJsonFile,
                              .inPlay = battle_in_play::Mode::EndlessDuel};

/// The player himself, carrying his own potions, topped up to the copy's least.
HeroSheet mirrorSheet() {
    HeroSheet sheet = hero_sheets::ofPlayer();
    sheet.highestPower = player().getAttackPower();
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        // The larger count wins: a player with 3 health potions faces a copy with 10, and one with
        // 25 faces a copy with 25.
        sheet.potions[kind].count = std::max(player().getPotionEa(kind), MIRROR_SCENE::leastPotions(kind));
    }
    return sheet;
}

// There is no `forgetRival` here, because the rival is built from the player state and leaves no
// stored opponent to drop.
const DuelRules kMirrorRules{
    .rivals = rivalFormation(UnitType::MirrorRival, UnitType::MirrorRivalPet),
    .ground = {.picture = "bg/bg_pvp_mirror.jpg"},
    .title = [] { return ui::Text(kMirrorTitle); },
    .entriesLeft =
        [] {
            return formatText("( %d / %d )", player().getCompetitionCount(CompetitionMode::Mirror), kMostMirrorEntries);
        },
    .rivalSheet = mirrorSheet,
    .postResult = &C_SERVER_DATA_MANAGER::onPostPvpMirrorResultUpdate,
    .askStanding = &C_SERVER_DATA_MANAGER::onPostMyPvpMirrorRankingInfo,
    .bulletsTwice = true,
    .inPlay = battle_in_play::Mode::Mirror};

}  // namespace

PVP_SCENE::PVP_SCENE() : DuelFrame(kPvp, kPvpRules) {
    // The hub then asks for a new opponent, not the one just fought.
    player().setIsPvpBattle(true);
}

PVP_INFINITY_SCENE::PVP_INFINITY_SCENE() : DuelFrame(kEndlessPvp, kEndlessRules) {
    // MIRROR_SCENE raises the same flag, so it does not tell which of the two was fought.
    player().setIsPvpInfinityBattle(true);
}

void PVP_INFINITY_SCENE::setTopUI() {
    DuelFrame::setTopUI();
    // `goesOn` reads this setting afresh, so a switch made during the battle counts the next time
    // it is asked.
    addOption(-66, kAutoRestart, player().getIsAutoRestart_InfinityPvp(),
              [](bool on) { player().setIsAutoRestart_InfinityPvp(on, true); });
}

// Only asks and spends nothing. With one entry left the ladder still goes on; at 0 it stops even
// though the option stays on.
bool PVP_INFINITY_SCENE::goesOn() const {
    return player().getIsAutoRestart_InfinityPvp() && player().getCompetitionCount(CompetitionMode::EndlessPvp) > 0;
}

// The hub handed in is not needed, as the request is given the online code's own hub layer.
void PVP_INFINITY_SCENE::nextOpponent(Hub& /*hub*/) {
    gameServer().onPostPvpInfinityUserInfo(online::hubLayer());
}

MIRROR_SCENE::MIRROR_SCENE() : DuelFrame(kMirror, kMirrorRules) {
    // The arena counts its two rows' entries afresh when the player comes back to it.
    player().setIsPvpInfinityBattle(true);
}

// `mirrorSheet` uses this as a floor for each kind. kPotionMp has none, so the copy may start
// without any of them, and every kind not named here counts as a buff and gets 1.
int MIRROR_SCENE::leastPotions(int kind) {
    if (kind == NAMEINFO::kPotionHp) return kMirrorLeastHealthPotions;
    if (kind == NAMEINFO::kPotionMp) return 0;
    return kMirrorLeastBuffPotions;
}
