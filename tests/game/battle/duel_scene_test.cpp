#include <gmock/gmock.h>
#include <json/json.h>

#include <array>
#include <numeric>

#include "driver/battle_entries.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/versus_intro.h"
#include "game/battle/modes/pvp_scene.h"
#include "game/combat/rules/hit_profile.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/format.h"
#include "game/core/quest_names.h"
#include "game/core/tables.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/player/table_columns.h"
#include "support/messages.h"

namespace {

/// The visible labels with exactly this text, or how many of them lie right of the middle.
int countShown(const std::string& text, const Node* within, bool rightHalfOnly = false) {
    if (!within->isVisible()) return 0;
    const bool inHalf = !rightHalfOnly || within->getWorldBox().centre().x > director().getWinSize().width / 2;
    int found = within->describe().text == text && inHalf ? 1 : 0;
    for (const auto& child : within->getChildren()) found += countShown(text, child.get(), rightHalfOnly);
    return found;
}

/// The first visible node that shows this text or picture.
const Node* findShown(const std::string& text, const Node* within) {
    if (!within || !within->isVisible()) return nullptr;
    if (within->describe().text == text) return within;
    for (const auto& child : within->getChildren()) {
        if (const Node* found = findShown(text, child.get())) return found;
    }
    return nullptr;
}

class DuelScene : public BattleFixture {
protected:
    explicit DuelScene(driver::Player who = driver::Player::Mid, std::optional<int> level = {})
        : BattleFixture(who, level) {}
    ~DuelScene() override {
        for (const auto& [type, creator] : realUnits_) unit_factory::registerType(type, creator);
    }

    /// Another player's hero who stands still and falls when he is told, with pets who do the same.
    void standInForRivals(bool withPets = true) {
        for (int type : {UnitType::PvpRival, UnitType::InfinityRival, UnitType::MirrorRival})
            realUnits_.emplace_back(type, unit_factory::registerType(type, unit_factory::create<Dummy>));
        if (withPets) {
            realUnits_.emplace_back(UnitType::PvpRivalPet,
                                    unit_factory::registerType(UnitType::PvpRivalPet, unit_factory::create<Dummy>));
        }
    }

    /// As the arena does: the server shows an opponent, and the duel starts against him.
    void startPvpDuel() {
        gameServer().onPostPvpUserInfo(ui::hub());
        game.until([] { return !Snapshot::read(gameServer().getJsonPvpCopy()).name.empty(); }, 10, "an opponent");
        popups().deletePopup(popups().getLastPopup());
        gameServer().onPostPvpStart(ui::hub());
        game.until([] { return units().getPvp() != nullptr; }, 10, "the duel");
    }

    void startMirror() {
        gameServer().onPostPvpMirrorStart(ui::hub());
        game.until([] { return units().getMirror() != nullptr; }, 10, "the mirror");
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }

    void startEndlessDuel() {
        gameServer().onPostPvpInfinityUserInfo(ui::hub());
        game.until([] { return units().getPvpInfinity() != nullptr; }, 10, "the duel");
    }

    /// Into a ladder's duel that goes on by itself, against a rival who falls when told, some way into the fight.
    /// Returns the entries left once it is paid for.
    int fightOnTheLadderThatGoesOn() {
        standInForRivals(/*withPets=*/false);
        player().setIsAutoRestart_InfinityPvp(true, true);
        startEndlessDuel();
        const int entries = player().getCompetitionCount(CompetitionMode::EndlessPvp);
        game.wait(5);
        return entries;
    }

    static C_UNIT& rival() {
        for (C_UNIT* rival : {units().getPvp(), units().getPvpInfinity(), units().getMirror()}) {
            if (rival) return *rival;
        }
        throw std::logic_error("no rival on the field");
    }

    /// Straight into a 1:1 duel against a held opponent, past the server.
    void duel(const std::string& opponent) {
        ASSERT_TRUE(gameServer().readJsonPvp(opponent));
        ui::pushScene(SceneId::PvpBattle, {.seconds = 1});
        game.step();
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }

    /// In the order in which they were made.
    static std::vector<Dummy*> enemies(int unitType) {
        std::vector<Dummy*> found;
        for (const auto& node : hero().getBgLayer()->getChildren()) {
            auto* unit = dynamic_cast<Dummy*>(node.get());
            if (unit && unit->getUnitType() == unitType) found.push_back(unit);
        }
        return found;
    }

    /// A copy of the player who is always thirsty: nothing that he drinks takes effect, so he drinks all that he
    /// carries.
    struct Drinker final : Dummy {
        void setUnit(const UnitSetup& unitSetup) override {
            Dummy::setUnit(unitSetup);
            m_dMaxHp = m_dMaxMp = 1e9;
        }
        void setPotion(int kind) override { ++drunk[kind]; }
        static inline std::array<int, NAMEINFO::kPotionCount> drunk{};
    };

private:
    std::vector<std::pair<int, unit_factory::Creator>> realUnits_;
};

TEST_F(DuelScene, TheRivalsSideComesFromTheRightToMeetThePlayerInTheMiddle) {
    standInForRivals();
    // A damaged save's costume still gives the player a hero.
    player().setCostumeSelectedNum(-3);
    duel(R"({"user_name":"Rook","user_level":40,"select_pet_count":9,
             "pet_type":[3,99,-1,"two",2,4,5,6,7],"pet_level":[10,1,1,1,20,30,1,1,1]})");
    const float width = Battlefield::kWidth;

    const std::vector<Dummy*> rivals = enemies(UnitType::PvpRival);
    ASSERT_EQ(rivals.size(), 1u);
    EXPECT_EQ(rivals[0]->setup.from, Vec2(width + 100, kGroundY));
    EXPECT_EQ(rivals[0]->setup.home, Vec2(width / 2, kGroundY));

    // Pets beyond the fifth, or of no kind, stay at home; a kind of the wrong type reads as missing, the first.
    const std::vector<Dummy*> pets = enemies(UnitType::PvpRivalPet);
    ASSERT_EQ(pets.size(), 3u);
    const struct {
        int type, level;
        Vec2 from, home;
    } expected[] = {{3, 10, {width + 125, 330}, {width / 2 + 25, 330}},
                    {0, 1, {width + 95, 360}, {width / 2, 355}},
                    {2, 20, {width + 65, 340}, {width / 2 - 25, 330}}};
    for (std::size_t slot = 0; slot < pets.size(); ++slot) {
        EXPECT_EQ(pets[slot]->setup.num, expected[slot].type) << slot;
        EXPECT_EQ(pets[slot]->setup.level, expected[slot].level) << slot;
        EXPECT_EQ(pets[slot]->setup.from, expected[slot].from) << slot;
        EXPECT_EQ(pets[slot]->setup.home, expected[slot].home) << slot;
    }
    EXPECT_EQ(hero().getUnitType(), UnitType::PvpHero);
}

/// The opening's line under `node` that begins with `start`: its dark layer's, not the name over a fighter's head.
const Label* openingLine(const Node& node, std::string_view start) {
    for (const auto& child : node.getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && dynamic_cast<const ColorLayer*>(&node) && label->getString().starts_with(start)) return label;
        if (const Label* found = openingLine(*child, start)) return found;
    }
    return nullptr;
}

TEST_F(DuelScene, LongNamesInTheOpeningStayClearOfTheVsAndOfTheScreensEdge) {
    standInForRivals(/*withPets=*/false);
    const std::string longName(48, 'W');
    player().setUserName(longName);
    duel(R"({"user_name":")" + longName + R"(","user_level":40,"rank_point":1200,"attack_power":123456789})");
    game.wait(1);
    const float width = director().getWinSize().width;
    const Label* playerName = openingLine(*director().getRunningScene(), "Lv." + std::to_string(player().getLevel()));
    const Label* rivalName = openingLine(*director().getRunningScene(), "Lv.40 ");
    ASSERT_TRUE(playerName && rivalName);
    // The "VS" is still as wide as its picture, whatever its size as it drops.
    const float pictureHalf = spriteFrames().get("result_vs.png").size.width / 2;
    EXPECT_LT(playerName->getBoundingBox().maxX(), width / 2 - pictureHalf);
    EXPECT_LT(rivalName->getBoundingBox().maxX(), width);
    EXPECT_GT(rivalName->getBoundingBox().minX(), width / 2 + pictureHalf);
}

// The field zooms in from half its size as the duel opens, and the name over the hero's head, drawn with it, first
// stood a few pixels high.
TEST_F(DuelScene, TheNameOverTheHeroStandsAtItsOwnSizeFromItsFirstSight) {
    standInForRivals(/*withPets=*/false);
    duel(R"({"user_name":"Rival","user_level":40,"rank_point":1200,"attack_power":1000})");
    const std::string name = formatText("Lv.%d %s", player().getLevel(), player().getUserName());
    const auto height = [&] {
        const Node* label = findShown(name, director().shownScene());
        return label ? label->getWorldBox().size.height : 0.f;
    };
    game.until([&] { return height() > 0 && !openingLine(*director().shownScene(), "Lv."); }, 5, "the name");
    const float first = height();
    game.wait(3);
    EXPECT_NEAR(first, height(), height() * 0.01f);
}

// The rival's name over his head was drawn in larger letters than the player's.
TEST_F(DuelScene, TheNamesOverBothDuellistsHeadsStandAtOneSize) {
    duel(R"({"user_name":"Rival","user_level":40,"rank_point":1200,"attack_power":1000})");
    const std::string hero = formatText("Lv.%d %s", player().getLevel(), player().getUserName());
    const auto shown = [](const std::string& name) { return findShown(name, director().shownScene()); };
    game.until([&] { return shown(hero) && shown("Lv.40 Rival") && !openingLine(*director().shownScene(), "Lv."); }, 5,
               "both names over the heads");
    const float height = shown(hero)->getWorldBox().size.height;
    EXPECT_NEAR(shown("Lv.40 Rival")->getWorldBox().size.height, height, height * 0.02f);
}

TEST_F(DuelScene, AWronglyTypedSnapshotReadsAsMissingAndAGreatPowerKeepsAllItsDigits) {
    standInForRivals();
    duel(R"({"user_name":7,"user_level":"high","rank_point":[1],"attack_power":3000000000.75,
             "potion_ea":"many","potion_level":{"a":1},"select_pet_count":"all","pet_type":5})");
    game.expect("RankPoint:0");
    game.expect("ATK_Power:3000000000");
    EXPECT_TRUE(game.sees("Lv.0 "));
}

TEST_F(DuelScene, AWinRaisesTheStandingOnTheServerAndInTheSave) {
    standInForRivals(/*withPets=*/false);
    const LadderRecord& record = player().ladder(Ladder::Pvp);
    const int wins = record.wins.get(), losses = record.losses.get(), points = record.points.get();
    const int streak = record.streak.get();
    startPvpDuel();

    game.wait(5);
    rival().setDie();
    game.until("Victory", 10);
    // The day's duel win is in the file beneath the box.
    game.until("OK", 5);
    const std::string dailyWins = formatText("quest_daily_now_value_%02d", DailyQuest::PvpWin);
    EXPECT_EQ(game.saved(dailyWins).asInt(), player().getQuest_Daily_Value(DailyQuest::PvpWin));
    EXPECT_GT(player().getQuest_Daily_Value(DailyQuest::PvpWin), 0);
    game.tap("OK");
    EXPECT_TRUE(isInHub());
    game.until([&] { return record.wins.get() == wins + 1; }, 5, "the new standing");
    EXPECT_EQ(record.losses.get(), losses);
    EXPECT_GT(record.points.get(), points);
    EXPECT_EQ(record.streak.get(), streak + 1);
    EXPECT_EQ(game.saved("pvp_win_count").asInt(), wins + 1);
}

TEST_F(DuelScene, ADefeatIsNotReportedAndCountsAsALossOnTheServer) {
    standInForRivals(/*withPets=*/false);
    const LadderRecord& record = player().ladder(Ladder::Pvp);
    const int wins = record.wins.get(), losses = record.losses.get();
    startPvpDuel();
    game.wait(5);
    hero().setDie();
    game.until("Defeat", 15);
    // A kill counted beneath the box is in the file once the duel is left.
    player().setDeadMonEa(2);
    const int kills = player().getDeadMonEa();
    game.tap("OK");
    EXPECT_TRUE(isInHub());
    EXPECT_EQ(game.saved("dead_monster_count").asInt(), kills);
    game.until([&] { return record.losses.get() == losses + 1; }, 5, "the new standing");
    EXPECT_EQ(record.wins.get(), wins);
    EXPECT_EQ(record.streak.get(), 0);
}

TEST_F(DuelScene, TheLadderGoesOnByItselfWhileItsSwitchIsOnAndEntriesAreLeft) {
    standInForRivals(/*withPets=*/false);
    player().setIsAutoRestart_InfinityPvp(true, true);
    const int entries = player().getCompetitionCount(CompetitionMode::EndlessPvp);
    startEndlessDuel();
    for (int fight = 1; fight <= 2; ++fight) {
        EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), entries - fight);
        const C_UNIT* beaten = &rival();
        game.wait(5);
        rival().setDie();
        game.until([&] { return units().getPvpInfinity() && units().getPvpInfinity() != beaten; }, 15, "the next duel");
    }
    player().setIsAutoRestart_InfinityPvp(false, true);
    game.wait(5);
    rival().setDie();
    game.until("Victory", 10);
    game.tap("OK");
    EXPECT_TRUE(isInHub());
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), entries - 3);
}

TEST_F(DuelScene, TheLadderSetsItsClockByTheServerOnItsWayToTheNextOpponent) {
    const int entries = fightOnTheLadderThatGoesOn();
    // A clock gone wrong in the duel is set right before the next duel is paid for, not only once it has begun.
    player().setServerTime(1);
    rival().setDie();
    constexpr int kLongAgo = 1'000'000;
    game.until(
        [&] {
            return player().getServerTime() > kLongAgo ||
                   player().getCompetitionCount(CompetitionMode::EndlessPvp) < entries;
        },
        15, "the clock or the next duel");
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), entries);
    EXPECT_GT(player().getServerTime(), kLongAgo);
}

TEST_F(DuelScene, ALadderThatCannotGoOnForWantOfTheServerLeavesThePlayerInTheHubAndSaysWhy) {
    const int entries = fightOnTheLadderThatGoesOn();
    game.stopServer();
    rival().setDie();
    game.until([] { return isInHub(); }, 15, "the hub");
    game.until([this] { return game.told("The server did not answer."); }, 60, "the word that the server is silent");
    EXPECT_EQ(units().getPvpInfinity(), nullptr);
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), entries);
}

TEST_F(DuelScene, TheExpBoostHasRunOutOrWaitsForTheServerAsInEveryOtherBattle) {
    standInForRivals(/*withPets=*/false);
    const struct {
        bool connected;
        const char* warning;
    } cases[] = {{true, "Your EXP boost has run out."}, {false, "Your EXP boost is paused until"}};
    for (const auto& [connected, warning] : cases) {
        player().setIsExp(true);
        player().setExpTime(player().getServerTime() - 60);
        player().setIsServerConnect(connected);
        duel(R"({"user_name":"Rook","user_level":40})");
        game.wait(1.5);
        EXPECT_TRUE(game.told(warning)) << warning;
        rival().setDie();
        game.until("Victory", 10);
        game.tap("OK");
        game.wait(1);
    }
}

TEST_F(DuelScene, TheAutomaticModeMaySwitchOverAFallenHeroWhoseBodyHasBeenCleared) {
    standInForRivals(/*withPets=*/false);
    player().setAutoType(AutoMode::Manual);
    duel(R"({"user_name":"Rook","user_level":40})");
    game.wait(5);
    hero().setDie();
    // Fallen, and taken off the field by the sweep of the dead.
    game.wait(2.5);
    EXPECT_EQ(units().getHero(), nullptr);
    for (int mode = AutoMode::Potions; mode <= AutoMode::PotionsAndSkills; ++mode) {
        game.tap(Vec2{135, 148});
        game.wait(1.2);
        EXPECT_EQ(player().getAutoType(), mode);
    }
    game.until("Defeat", 10);
}

TEST_F(DuelScene, ThePauseButtonIsGreyAndTakesNoTouchForADuelCannotBePaused) {
    standInForRivals(/*withPets=*/false);
    duel(R"({"user_name":"Rook","user_level":40})");
    game.until([] { return hero().isAttack(); }, 10, "the first blow");
    const Node* pause = findShown("main_top_pause.png", director().getRunningScene());
    ASSERT_NE(pause, nullptr);
    // Neither the click nor the press of a button that does nothing.
    EXPECT_FALSE(pause->isTouchEnabled());
    EXPECT_TRUE(pause->describe().grey) << "a button that does nothing looks as live as any other";
}

TEST_F(DuelScene, AStunLocksTheSkillsAndSaysSoOnceAtEachChange) {
    standInForRivals(/*withPets=*/false);
    duel(R"({"user_name":"Rook","user_level":40})");
    game.until([] { return hero().isAttack(); }, 10, "the first blow");
    ASSERT_TRUE(hero().setSturn());
    game.wait(0.2);
    EXPECT_TRUE(game.sees("btn_lock.png"));
    EXPECT_TRUE(game.told("Your skills are sealed!"));
    game.until([] { return !hero().getIsSturn(); }, 10, "the end of the stun");
    game.wait(0.2);
    EXPECT_FALSE(game.sees("btn_lock.png"));
    EXPECT_TRUE(game.told("Your skills are free again."));
}

TEST_F(DuelScene, TheMirrorSpendsAnEntryShowsThePlayerOnBothSidesAndReportsAWinOnce) {
    standInForRivals(/*withPets=*/false);
    const LadderRecord& record = player().ladder(Ladder::Mirror);
    const int entries = player().getCompetitionCount(CompetitionMode::Mirror);
    const int wins = record.wins.get();
    player().setIsPvpInfinityBattle(false);
    startMirror();
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::Mirror), entries - 1);
    // The arena counts its rows' entries afresh when the player comes back to it.
    EXPECT_TRUE(player().getIsPvpInfinityBattle());
    // The copy is the player himself, at his own power.
    const std::string self = formatText("Lv.%d %s", player().getLevel(), player().getUserName());
    EXPECT_EQ(countShown(self, director().shownScene(), /*rightHalfOnly=*/true), 1) << self;
    EXPECT_EQ(countShown(versus::powerLine(player().getAttackPower()), director().shownScene()), 2);
    game.expect(formatText("( %d / 10 )", entries - 1));

    game.wait(5);
    rival().setDie();
    game.until("Victory", 10);
    game.tap("OK");
    EXPECT_TRUE(isInHub());
    game.until([&] { return record.wins.get() == wins + 1; }, 5, "the new standing");
    game.wait(2);
    EXPECT_EQ(record.wins.get(), wins + 1);
}

TEST_F(DuelScene, TheWinnerPosesAtOnceAndNothingOfTheFightGoesOnAfterTheWin) {
    standInForRivals(/*withPets=*/false);
    player().setAutoType(AutoMode::Potions);
    startMirror();
    // Well into the fight, once the outcome is watched.
    game.wait(5);
    // A projectile high in the air, which nobody has walked into yet.
    C_BULLET* bullet = bullets().createBullet(BulletKind::AtHeroes, 1, 1);
    ui::place(bullet->getSprite()).at({10, 400}).addTo(hero().getBgLayer());
    const Weak<Node> projectile(bullet->getSprite());

    rival().setDie();
    // The win is found within half a second, and the pose comes with it.
    constexpr float kFrame = 1.f / driver::Game::kFramesPerSecond;
    const auto posing = [] { return hero().getSkeleton()->getAnimation(0) == "skill_attack_01"; };
    float posed = 0;
    for (; !posing() && posed < 2; posed += kFrame) game.step();
    EXPECT_LT(posed, 0.6f);
    EXPECT_TRUE(!projectile || !projectile->getParent());
    // The skills that were on offer go, and leave no dim picture behind.
    game.step();
    for (const auto& skill : hero_sheets::ofPlayer().skills) {
        EXPECT_FALSE(game.sees(formatText("skill_%03d.png", skill.index + 1))) << skill.index;
    }
    // A second later the winner rests.
    game.wait(1.1f);
    EXPECT_FALSE(posing());

    // Nor is a potion drunk for a blow that lands after the win.
    ASSERT_GT(player().getPotionEa(NAMEINFO::kPotionHp), 0);
    hero().setTouchHit(hero().getHp() * 0.9);
    const double hurt = hero().getHp();
    ASSERT_LT(hurt, hero().getMaxHp() / 2);
    game.wait(0.5);
    EXPECT_LT(hero().getHp(), hurt + player().getPotionEffectValue(NAMEINFO::kPotionHp) / 2);
    game.until("OK", 10);
}

TEST_F(DuelScene, TheMirrorsCopyCarriesThePlayersPotionsWithAtLeastTenHealthAndOneOfEachBuff) {
    const unit_factory::Creator real = unit_factory::registerType(UnitType::MirrorRival, unit_factory::create<Drinker>);
    Drinker::drunk.fill(0);
    // The health potions are raised, the mana potions never, and a stock above the least is kept.
    const std::array<int, NAMEINFO::kPotionCount> carried{4, 3, 0, 2, 0, 0}, copy{10, 3, 1, 2, 1, 1};
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        player().setPotionEa(kind, carried[kind] - player().getPotionEa(kind));
    }
    startMirror();
    game.wait(5);
    unit_factory::registerType(UnitType::MirrorRival, real);
    EXPECT_EQ(Drinker::drunk, copy);
}

/// A duel has no time limit: between equals, blows that land only at the floors of the hit chance and of the damage
/// must still take more than the fighters regain.
class DuelOfEquals : public DuelScene, public testing::WithParamInterface<std::pair<driver::Player, int>> {
protected:
    DuelOfEquals() : DuelScene(GetParam().first, GetParam().second) {}

    struct Tally final : Dummy {
        void setHit(double damage, C_UNIT* attacker, int) override {
            if (!attacker || attacker->getUnitType() != UnitType::PvpHero) return;
            ++blows;
            incoming.push_back(damage);
        }
        static inline int blows = 0;
        static inline std::vector<double> incoming;
    };
};

TEST_P(DuelOfEquals, EndsEvenWhenOnlyTheFloorsOfTheBlowsHold) {
    // Every hero regains 2 % of his health every six seconds, and his own regeneration on top.
    constexpr double kBaseRegeneration = 0.02;
    constexpr double kRegenerationSeconds = 6;
    constexpr double kWatched = 30;
    const unit_factory::Creator real = unit_factory::registerType(UnitType::PvpRival, unit_factory::create<Tally>);
    Tally::blows = 0;
    Tally::incoming.clear();
    player().setAutoType(AutoMode::Manual);
    duel(R"({"user_name":"Rook","user_level":40})");
    game.until([] { return hero().isAttack(); }, 10, "the first blow");
    game.wait(kWatched);
    unit_factory::registerType(UnitType::PvpRival, real);

    const rules::BlowRules blow = hit_profiles::pvpHero().rules.blow;
    ASSERT_TRUE(blow.hitFloor.has_value());
    const double meanBlow = std::accumulate(Tally::incoming.begin(), Tally::incoming.end(), 0.0) / Tally::blows;
    const double blowsPerTick = Tally::blows * kRegenerationSeconds / kWatched;
    const double taken = blowsPerTick * *blow.hitFloor / 1000 * blow.minimum.share * meanBlow;
    const HeroSheet sheet = hero_sheets::ofPlayer();
    const double regained = sheet.stats.hp * (sheet.stats.hpRegen + kBaseRegeneration);
    EXPECT_GT(taken, regained) << "level " << player().getLevel() << ": " << Tally::blows << " blows";
}

INSTANTIATE_TEST_SUITE_P(Players, DuelOfEquals,
                         testing::Values(std::pair{driver::Player::Mid, 60}, std::pair{driver::Player::Mid, 120},
                                         std::pair{driver::Player::Late, 180}));

TEST(DuelPower, IsTruncatedTowardZeroWithinSixtyFourBits) {
    const struct {
        double power;
        const char* line;
    } cases[] = {{0, "ATK_Power:0"},
                 {2147483647.9, "ATK_Power:2147483647"},
                 {2147483648.5, "ATK_Power:2147483648"},
                 {-12.7, "ATK_Power:-12"},
                 {1e300, "ATK_Power:9223372036854774784"},
                 {-1e300, "ATK_Power:-9223372036854774784"},
                 {std::nan(""), "ATK_Power:0"}};
    for (const auto& [power, line] : cases) EXPECT_EQ(versus::powerLine(power), line) << power;
}

}  // namespace

/// One of the three duels whose win the server must hear.
struct WonDuel {
    const char* name;
    Ladder ladder;
    const char* owed;
};

class DuelWonAtTheFall : public DuelScene, public testing::WithParamInterface<WonDuel> {
protected:
    /// A rival who stands still and, told to fall, falls as another player's hero does: a boss of the enemy's side.
    struct FallingRival final : Dummy {
        void setDie() override {
            Dummy::setDie();
            units().bossFell();
        }
    };

    void SetUp() override {
        // The real rivals come back as the stand-ins go.
        standInForRivals(/*withPets=*/false);
        for (int type : {UnitType::PvpRival, UnitType::InfinityRival, UnitType::MirrorRival})
            unit_factory::registerType(type, unit_factory::create<FallingRival>);
        // The endless ladder shows its box, as the others do.
        player().setIsAutoRestart_InfinityPvp(false, true);
        switch (GetParam().ladder) {
            case Ladder::Pvp: startPvpDuel(); break;
            case Ladder::Endless: startEndlessDuel(); break;
            case Ladder::Mirror: startMirror(); break;
        }
        // The win completes one of the day's quests, whose reward then waits.
        player().setQuestDailyNum(0, DailyQuest::PvpWin);
        player().setQuest_Daily_Value_Max(DailyQuest::PvpWin, dailyTarget() - 1);
        player().setIsReward_Quest_Notify(false);
        game.wait(5);
    }

    static int dailyTarget() { return cellInt(Table::QuestDaily, DailyQuest::PvpWin + 1, QuestColumn::Target); }
    static int dailyWins() { return player().getQuest_Daily_Value(DailyQuest::PvpWin); }
    static std::string dailyWinsKey() { return formatText("quest_daily_now_value_%02d", DailyQuest::PvpWin); }
    Json::Value owedOnDisk() const { return game.saved(driver::kOwedResultsKey); }
    bool rewardWaitsOnDisk() const { return game.saved("quest_story_reward_notify").asBool(); }
    static constexpr const char* kRewardWaits = "A quest is complete. Collect your reward!";
};

TEST_P(DuelWonAtTheFall, TheRivalsFallWritesTheWinOwedAndTheVerdictCountsItOnce) {
    const LadderRecord& record = player().ladder(GetParam().ladder);
    const int wins = record.wins.get(), daily = dailyWins();
    ASSERT_FALSE(game.saved(driver::kInPlayKey).isNull());

    rival().setDie();
    // In the file from the frame of the fall, seconds before the verdict: the win owed, the record ended, the day's
    // win counted.
    EXPECT_FALSE(game.sees("victory.png"));
    ASSERT_THAT(driver::keyedOwedModes(owedOnDisk()), testing::ElementsAre(GetParam().owed))
        << owedOnDisk().toStyledString();
    EXPECT_TRUE(game.saved(driver::kInPlayKey).isNull());
    EXPECT_EQ(game.saved(dailyWinsKey()).asInt(), daily + 1);
    // The quest's notice is kept with the win.
    EXPECT_TRUE(rewardWaitsOnDisk());

    game.until("Victory", 10);
    game.until("OK", 5);
    EXPECT_EQ(dailyWins(), daily + 1);
    game.tap("OK");
    game.until([] { return support::isTold(kRewardWaits); }, 5, "the word that the quest's reward waits");
    game.until([&] { return record.wins.get() == wins + 1; }, 5, "the new standing");
    game.until([&] { return owedOnDisk().isNull(); }, 5, "the server's answer");
    game.wait(2);
    EXPECT_EQ(record.wins.get(), wins + 1);
    EXPECT_EQ(game.saved(dailyWinsKey()).asInt(), daily + 1);
}

TEST_P(DuelWonAtTheFall, AHeroWhoFallsBeforeTheVerdictLosesAsBeforeAndOwesNothing) {
    const LadderRecord& record = player().ladder(GetParam().ladder);
    const int wins = record.wins.get(), losses = record.losses.get(), daily = dailyWins();
    rival().setDie();
    ASSERT_FALSE(owedOnDisk().isNull());
    // Before any test has seen either fall, and long before the hero lies still: a game closed from here on must
    // report no win, nor find the quest done.
    hero().setDie();
    EXPECT_TRUE(owedOnDisk().isNull());
    EXPECT_EQ(game.saved(dailyWinsKey()).asInt(), daily);
    EXPECT_FALSE(rewardWaitsOnDisk());

    game.until("Defeat", 15);
    EXPECT_TRUE(owedOnDisk().isNull());
    EXPECT_EQ(game.saved(dailyWinsKey()).asInt(), daily);
    game.tap("OK");
    game.until([&] { return record.losses.get() == losses + 1; }, 5, "the new standing");
    EXPECT_EQ(record.wins.get(), wins);
    // Back on the hub, nothing says that a reward waits, nor marks the quests' button.
    game.wait(3);
    EXPECT_FALSE(player().getIsReward_Quest_Notify());
    EXPECT_FALSE(support::isTold(kRewardWaits));
}

INSTANTIATE_TEST_SUITE_P(Ladders, DuelWonAtTheFall,
                         testing::Values(WonDuel{"Duel", Ladder::Pvp, "duel"},
                                         WonDuel{"Endless", Ladder::Endless, "endless duel"},
                                         WonDuel{"Mirror", Ladder::Mirror, "mirror"}),
                         [](const testing::TestParamInfo<WonDuel>& info) { return std::string(info.param.name); });
