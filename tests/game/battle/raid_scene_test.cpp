// The raids, from the boss hub's raid tab, against bosses that only fall when a test says so.
#include <json/value.h>

#include <cstdlib>

#include "driver/battle_entries.h"
#include "engine/animation/skeleton.h"
#include "engine/host/plugins.h"
#include "engine/host/service.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/damage_board.h"
#include "game/core/format.h"
#include "game/core/quest_names.h"
#include "game/core/text.h"
#include "game/ui/builders.h"

namespace {

constexpr int kRaids = 3;
constexpr int kMythril = 8;
// Each raid pays in a material of its own, counted up from this one: raid 0 in 18, raid 2 in 20.
constexpr int kFirstRaidMaterial = 18;

// Swaps the three raid bosses' creators for Dummy while a test runs, so that a fight ends only
// when the test calls setDie on the boss or the hero. Raids are counted from 0 here.
class RaidScene : public BattleFixture {
protected:
    // The third raid wants a hero of level 100.
    RaidScene() : BattleFixture(driver::Player::Mid, 100) {}
    // The factory's registrations outlast the fixture, so the real creators go back here; without
    // this, later tests in the same process would still meet dummies.
    ~RaidScene() override {
        for (int raid = 0; raid < kRaids; ++raid)
            unit_factory::registerType(UnitType::RaidBoss1 + raid, realBosses_[raid]);
    }

    /// By the raid's row of the boss hub, as the player would, until the fight has begun.
    void enterRaid(int raid) {
        game.tap("Bosses");
        game.wait(1);
        game.tap("Raids");
        game.wait(0.5);
        // The rows stand 92 points apart, the first at the top: raid 0 is tapped at y 336, raid 1
        // at 244, raid 2 at 152.
        game.tap(engine::Vec2{212, 336 - 92.0f * static_cast<float>(raid)});
        game.wait(0.5);
        game.tap("Start");
        // boss() dereferences getMon(), so no test may call it before this wait has ended.
        game.until([] { return units().getMon() != nullptr; }, 10, "the raid boss");
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }
    // The cast holds only because each raid boss type is registered to create a Dummy.
    static Dummy& boss() { return static_cast<Dummy&>(*units().getMon()); }
    static double stock(int material) { return player().getGroceryValue(material); }
    void shot(const std::string& name) {
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot("raid_" + name + ".png");
    }

private:
    // Each entry keeps the creator that registerType hands back, the one in force before. The
    // order must follow RaidBoss1 + raid, as the destructor puts them back by index.
    unit_factory::Creator realBosses_[kRaids] = {
        unit_factory::registerType(UnitType::RaidBoss1, unit_factory::create<Dummy>),
        unit_factory::registerType(UnitType::RaidBoss2, unit_factory::create<Dummy>),
        unit_factory::registerType(UnitType::RaidBoss3, unit_factory::create<Dummy>)};
};

struct NoVideos final : RewardedAds {
    bool isAvailable(const std::string&) override { return false; }
};

// Plays the raids in turn in one game, so each round has to end with the hub closed, ready for
// enterRaid to open it again.
TEST_F(RaidScene, EachRaidSpendsItsEntryOnTheServersAnswerAndPaysItsDamageBandAtEitherEnd) {
    for (int raid = 0; raid < kRaids; ++raid) {
        SCOPED_TRACE(raid);
        // Only the middle raid is won; the first and third end with the hero's fall, and the same
        // payout is expected of both endings.
        const bool won = raid == 1;
        const int entries = player().getRaidCount(raid);
        enterRaid(raid);
        EXPECT_EQ(player().getRaidCount(raid), entries - 1);
        // The saved key counts raids from 0, as raid_count_00 for the first, while the texts and
        // the reward getters below take raid + 1.
        EXPECT_EQ(game.saved(formatText("raid_count_%02d", raid)).asInt(), entries - 1) << "at once";
        EXPECT_EQ(boss().setup.unitType, UnitType::RaidBoss1 + raid);
        EXPECT_EQ(boss().setup.from, Vec2(Battlefield::kWidth, kGroundY));
        EXPECT_TRUE(game.sees(text({"pop_raid", raid + 1})));
        EXPECT_EQ(player().getRaidDamage(), 0);

        // Past every band's bound: the best result takes the last row.
        player().setRaidDamage(1e18);
        // Asked for after the damage is set, since the damage decides the reward row.
        const int special = player().getRaidRewardSpecialGrocery(raid + 1);
        const int mythril = player().getRaidRewardMythril(raid + 1);
        const int diamonds = player().getRaidDia(raid + 1);
        // With a reward of nothing, the stock check below would pass even if the raid never paid.
        ASSERT_GT(special, 0);
        const double specialBefore = stock(kFirstRaidMaterial + raid), mythrilBefore = stock(kMythril);
        const double diamondsBefore = player().getDia();
        const int story = player().getQuest_Story_Value(StoryQuest::MaterialsGained);
        won ? boss().setDie() : hero().setDie();
        game.until(won ? "Victory" : "Raid Over", 10);
        game.wait(0.5);
        EXPECT_FALSE(game.sees(won ? "victory.png" : "defeat.png")) << "the verdict makes way for the box";
        shot(won ? "victory" : "defeat");
        EXPECT_EQ(stock(kFirstRaidMaterial + raid), specialBefore + special);
        EXPECT_EQ(stock(kMythril), mythrilBefore + mythril);
        EXPECT_EQ(player().getDia(), diamondsBefore + diamonds);
        // The quest counts the payout and not the pieces in it: it goes up by one, whatever the
        // size of special and mythril.
        EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::MaterialsGained), story + 1) << "paid once";
        EXPECT_EQ(player().getRewardRaidNum(), raid + 1);
        EXPECT_EQ(game.saved("dia").asDouble(), diamondsBefore + diamonds) << "saved beneath the box";

        game.back();
        game.step();
        EXPECT_TRUE(game.sees(won ? "Victory" : "Raid Over")) << "the back key leaves the box be";
        game.tap("To Raids");
        game.until("1.Fallen Knight", 3);
        // The boss hub that the raid began from closed as it started; this one is the one that server replies refresh.
        EXPECT_EQ(popups().getCheckPopup(), popups().getLastPopup());
        // One entry of two is left, the other having gone on this raid.
        EXPECT_TRUE(game.sees("( 1 / 2 )"));
        popups().deletePopup(popups().getLastPopup());
    }
}

// Goes through the bonus button twice from one box: first with no video to show, which must leave
// box and stock alone, then with a gold ticket, which pays without one.
TEST_F(RaidScene, TheBonusWithoutAVideoSaysSoAndWithAGoldTicketPaysTheRaidsMaterialInTheHub) {
    const engine::ScopedService<RewardedAds, NoVideos> noVideos;
    enterRaid(0);
    hero().setDie();
    game.until("Raid Over", 10);
    // Taken with the box already up, as the base for both checks of the bonus below.
    const double material = stock(kFirstRaidMaterial);
    game.tap("Bonus");
    game.until("No video", 1);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Raid Over")) << "the box stays";
    EXPECT_EQ(stock(kFirstRaidMaterial), material);

    // The ticket's end is a server time in seconds, here three days or 259,200 seconds ahead, so
    // at least one whole day remains.
    player().setGoldticketPossibleTime(player().getServerTime() + 3 * 24 * 3600);
    ASSERT_GE(player().getGoldticketRemainingDays(), 1);
    game.tap("Bonus");
    game.until("1.Fallen Knight", 3);
    EXPECT_EQ(stock(kFirstRaidMaterial), material + 30);
}

// Hero and boss are both felled without a frame between them, so the battle finds them dead
// together and has to choose a verdict.
TEST_F(RaidScene, TheBossFallingWithTheHeroIsADefeatAndTheBoardFollowsThePlayersDamage) {
    enterRaid(0);
    // The board is not there from the first frame of the fight, and its slots can be read only
    // once it is built.
    game.until([] { return C_DAMAGE_SLOT_MGR::getInstance()->raid().isBuilt(); }, 5, "the board");
    player().setRaidDamage(1e12);
    game.wait(1.5);
    const C_Damage_Slot* top = C_DAMAGE_SLOT_MGR::getInstance()->raid().getDamageSlot(0);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isHeroDamage()) << "the player leads the board";
    shot("board");

    hero().setDie();
    boss().setDie();
    // Waits for either title, so that a wrong verdict fails at the next check instead of running
    // out the wait.
    game.until("Raid Over|Victory", 10);
    EXPECT_TRUE(game.sees("Raid Over"));
    game.tap("To Raids");
    EXPECT_FALSE(C_DAMAGE_SLOT_MGR::getInstance()->raid().isBuilt()) << "the board goes with the raid";
}

TEST_F(RaidScene, TheHeroPosesTheMomentTheBossIsFoundFallenAndRestsASecondLater) {
    enterRaid(0);
    game.wait(5);
    boss().setDie();
    const auto posing = [] { return hero().getSkeleton()->getAnimation(0) == "skill_attack_01"; };
    // Counts the frames stepped until the pose shows; the bound of two seconds ends the loop if it
    // never does.
    int frames = 0;
    for (; !posing() && frames < 2 * driver::Game::kFramesPerSecond; ++frames) game.step();
    // The test for the win looks twice a second.
    EXPECT_LE(frames, driver::Game::kFramesPerSecond / 2 + 1);
    // A second for the pose and a tenth to spare.
    game.wait(1.1);
    EXPECT_FALSE(posing());
}

// The raid's field comes no closer than 0.65, and the name over the hero's head, sized for a field that comes to 1,
// stood some 5 points high for the whole raid.
TEST_F(RaidScene, TheNameOverTheHerosHeadStandsAtItsOwnSizeWhileTheFieldZoomsAndAfter) {
    enterRaid(0);
    const std::string text = formatText("Lv.%d %s", player().getLevel(), player().getUserName());
    const Node* name = nullptr;
    for (const auto& child : hero().getSprite()->getChildren()) {
        if (child->describe().text == text) name = child.get();
    }
    ASSERT_NE(name, nullptr);
    // The same text and style placed straight on the scene, outside the field and its zoom, gives
    // the height to compare with. It is measured before it is removed, as the pointer may not
    // outlive the removal.
    Label* own = ui::label(text, FontSize::Medium).outlined().addTo(director().shownScene());
    const float ownHeight = own->getWorldBox().size.height;
    own->removeFromParent();
    // Looks once a second from 0 to 6 seconds in, so both the zoom and the rest after it are
    // covered. The two percent allow a name 20 points high to be off by 0.4.
    for (int second = 0; second < 7; ++second) {
        EXPECT_NEAR(name->getWorldBox().size.height, ownHeight, ownHeight * 0.02f) << second << " s in";
        game.wait(1);
    }
}

TEST_F(RaidScene, AGameClosedDuringTheRaidPaysAndReportsItAtItsNextStartAndOnlyThen) {
    enterRaid(0);
    player().setRaidDamage(1e18);
    // The expected pay is worked out before the restart, while the damage set above still stands
    // in the player's data.
    const int special = player().getRaidRewardSpecialGrocery(1);
    const double material = stock(kFirstRaidMaterial);
    // The damage is written every few seconds; the game closes before the raid's end.
    game.wait(6);
    game.restart();
    game.until("Start", 10);
    // The record of the raid under way survives the restart, and is still there until the player
    // taps Start.
    EXPECT_EQ(game.saved(std::string(driver::kInPlayKey) + ".mode").asString(), "raid") << "under way";
    game.tap("Start");
    game.until("main_start_btn.png", 10);
    game.wait(1);
    EXPECT_EQ(stock(kFirstRaidMaterial), material + special);
    // The record is cleared with the payment, which leaves the second start below nothing to pay
    // from.
    EXPECT_TRUE(game.saved(driver::kInPlayKey).isNull());
    EXPECT_EQ(player().getRaidCount(0), 1) << "the entry stays spent";

    // Once paid, a second start pays nothing more.
    game.restart();
    game.until("Start", 10);
    game.tap("Start");
    game.until("main_start_btn.png", 10);
    game.wait(1);
    EXPECT_EQ(stock(kFirstRaidMaterial), material + special);
}

}  // namespace
