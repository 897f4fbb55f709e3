// The towers' climbs, against floor enemies that only fall when a test says so.
#include "game/battle/battle_fixture.h"
#include "game/battle/rules/tower_rules.h"
#include "game/core/tables.h"
#include "game/core/text.h"

namespace {

class TowerScene : public BattleFixture {
protected:
    TowerScene() : BattleFixture(driver::Player::Mid) {}
    ~TowerScene() override {
        unit_factory::registerType(UnitType::TowerBoss, realBoss_);
        unit_factory::registerType(UnitType::TowerDragon, realDragon_);
        unit_factory::registerType(UnitType::TowerRival, realGuardian_);
    }

    /// By the competition hub's tower tab, as the player would; a climb that ends leads back to it.
    void climb(int tower) {
        // After an earlier climb the tower tab is already on the screen, so the walk through the
        // arena is skipped and a test can climb several times in one game.
        if (!game.sees("1.Boss Tower")) {
            game.tap("Arena");
            game.until("Equipment", 3);
            game.tap("Towers");
            game.wait(0.5);
        }
        // Indexed by the tower's number, so the order must follow the rules' constants. The banner
        // tells apart the Start buttons, which bear the same word.
        const char* banners[] = {"ui/boss/tower_boss.jpg", "ui/boss/tower_dragon.jpg", "ui/boss/tower_hero.jpg"};
        game.tap("Start", banners[tower], driver::Game::Beside::Inside);
        game.until(rules::towerFloorCaption(tower, 1), 5);
    }
    // Call it with the climb at its first floor. It returns as soon as the last enemy asked for
    // has fallen, so the caller waits for the next floor's caption: with floors - 1 the boss is
    // left standing.
    void beatFloors(int tower, int floors) {
        for (int floor = 1; floor <= floors; ++floor) {
            game.until(rules::towerFloorCaption(tower, floor), 5);
            EXPECT_EQ(enemy().setup.num, floor);
            EXPECT_EQ(enemy().setup.unitType, rules::towerEnemy(tower));
            while (units().getMon()) enemy().setDie();
        }
    }
    static double stock(int kind) { return player().getGroceryValue(kind); }

private:
    // registerType hands back the creator it replaces, which is how one call both installs the
    // Dummy and keeps the real one for the destructor.
    const unit_factory::Creator realBoss_ =
        unit_factory::registerType(UnitType::TowerBoss, unit_factory::create<Dummy>);
    const unit_factory::Creator realDragon_ =
        unit_factory::registerType(UnitType::TowerDragon, unit_factory::create<Dummy>);
    const unit_factory::Creator realGuardian_ =
        unit_factory::registerType(UnitType::TowerRival, unit_factory::create<Dummy>);
};

TEST_F(TowerScene, EachTowerClimbsToItsBossAndPaysItsOwnMaterialByTheDamage) {
    for (const int tower : {rules::kBossTower, rules::kDragonTower, rules::kHeroTower}) {
        SCOPED_TRACE(tower);
        const int entries = player().getCompetitionCount(CompetitionMode::FirstTower + tower);
        climb(tower);
        // The entry is spent when the climb starts. The box after the victory must still show
        // entries - 1, so the end takes nothing more.
        EXPECT_EQ(player().getCompetitionCount(CompetitionMode::FirstTower + tower), entries - 1);
        const int floors = rules::towerFloors(tower);
        beatFloors(tower, floors - 1);
        game.until(rules::towerFloorCaption(tower, floors), 5);

        // The damage that the floors would have counted: the best band pays the most.
        player().setTowerDamage(1e15);
        const rules::TowerReward reward = rules::towerReward(tower, rules::towerGemKind(0));
        // A reward of nothing would let the comparisons of the stock below pass with nothing paid.
        EXPECT_GT(reward.special, 0);
        // Read while the boss still stands, since his fall ends the climb and adds the reward to
        // both stocks.
        const double special = stock(reward.specialKind), mythril = stock(MaterialKind::Mythril);
        enemy().setDie();
        game.until("Victory", 8);
        EXPECT_EQ(stock(reward.specialKind), special + reward.special);
        EXPECT_EQ(stock(MaterialKind::Mythril), mythril + reward.mythril);
        EXPECT_TRUE(game.sees("Entries left: " + std::to_string(entries - 1)));

        game.tap("To Bosses");
        game.until("Towers", 3);
        // The hub the climb began from was closed; the new one is the one that server replies refresh.
        EXPECT_EQ(popups().getPopupNowCount(), C_POPUP_MGR::kHubPanelCount + 1);
        Custom_Pop* competition = popups().getCheckPopup();
        ASSERT_NE(competition, nullptr);
        EXPECT_EQ(competition, popups().getLastPopup());
    }
    // Closing it lets go of it, so that a late reply refreshes nothing that is gone.
    popups().deletePopup(popups().getLastPopup());
    EXPECT_EQ(popups().getCheckPopup(), nullptr);
}

TEST_F(TowerScene, AFallPaysLikeAClearAndARetrySpendsAnEntryUntilNoneIsLeft) {
    constexpr int kDragonEntries = CompetitionMode::FirstTower + 1;
    climb(rules::kDragonTower);
    beatFloors(rules::kDragonTower, 2);
    game.until("DRAGON 3", 5);
    const double special = stock(7);
    hero().setDie();
    game.until("Defeated", 8);
    // The climb was lost on its third floor, yet it pays a reward from the same table as a clear.
    // This test sets no damage, so another row applies than in the clear's test.
    EXPECT_EQ(stock(7), special + rules::towerReward(rules::kDragonTower, 13).special);
    EXPECT_TRUE(game.sees("Entries left: 2"));

    game.tap("Retry");
    game.until("DRAGON 1", 5);
    // Two entries were left after the first climb; the retry takes one, and starts again from the
    // first floor rather than from the third.
    EXPECT_EQ(player().getCompetitionCount(kDragonEntries), 1);
    // The argument is the number of entries to take off, not the new count: 1 - 1 leaves none. The
    // climb under way goes on, as its entry is already spent, and only the next retry is refused.
    player().setCompetitionCount(kDragonEntries, 1);
    hero().setDie();
    game.until("Defeated", 8);
    game.tap("Retry");
    EXPECT_TRUE(game.told("This boss has no entries left."));
    EXPECT_TRUE(game.sees("Defeated")) << "the box stays";
}

TEST_F(TowerScene, EachFloorsCaptionAndNameFadeInWhereTheyStand) {
    climb(rules::kBossTower);
    const std::string caption = rules::towerFloorCaption(rules::kBossTower, 2);
    const std::string name = text(rules::towerFloorName(rules::kBossTower, 2));
    while (units().getMon()) enemy().setDie();
    // Waits for the enemy and not for the caption, because the caption must still be unseen at
    // this moment.
    game.until([] { return units().getMon() != nullptr; }, 2, "the second floor's enemy");
    EXPECT_FALSE(game.sees(caption));
    EXPECT_FALSE(game.sees(name)) << "the floor's name fades in with its caption";
    // Half faded in: it stands where it will stay.
    game.wait(0.35);
    const engine::Vec2 title = game.whereIs("Boss Tower"), at = game.whereIs(caption);
    EXPECT_FLOAT_EQ(at.x, title.x) << "centred, without sliding in from the right";
    // y grows upwards: with the title at 300 the caption stands at 275.
    EXPECT_FLOAT_EQ(at.y, title.y - 25) << "beneath the titles, a little lower than a wave's caption";
    EXPECT_TRUE(game.sees(name));
}

TEST_F(TowerScene, ThePauseButtonsBoxLeadsOutOfAnyFloorAndTheBackKeyPausesTheBossFloor) {
    constexpr int kBossEntries = CompetitionMode::FirstTower;
    climb(rules::kBossTower);
    beatFloors(rules::kBossTower, 2);
    game.until("BOSS 3", 5);
    // Read after the climb has begun, so its entry is already gone: the equality below means that
    // leaving neither takes another nor gives this one back.
    const int entries = player().getCompetitionCount(kBossEntries);
    game.tap("main_top_pause.png");
    game.until("Paused", 1);
    game.tap("Leave");
    game.until("1.Boss Tower", 3);
    EXPECT_EQ(player().getCompetitionCount(kBossEntries), entries) << "leaving spends nothing";
    EXPECT_FALSE(player().getBackKeyLock());

    // The hub that the climb led back to is still sliding in.
    game.wait(1);
    // climb finds the tab on the screen and taps Start at once, which is why the panel must have
    // come to rest first.
    climb(rules::kBossTower);
    const int floors = rules::towerFloors(rules::kBossTower);
    beatFloors(rules::kBossTower, floors - 1);
    game.until(rules::towerFloorCaption(rules::kBossTower, floors), 5);
    game.step();
    game.back();
    game.until("Paused", 1);
    game.tap("To Camp");
    game.until("1.Boss Tower", 3);
}

TEST_F(TowerScene, TheGuardianDrinksNoMoreOnceThePlayersHeroIsFalling) {
    struct Guardian : Dummy {
        // The base keeps the setup that enemy().setup shows. The health is set after it, full at
        // 1000 of 1000, so that he starts with no reason to drink.
        void setUnit(const UnitSetup& given) override {
            Dummy::setUnit(given);
            m_dHp = m_dMaxHp = 1000;
        }
        // Only notes the potion and heals nothing, so once wounded he stays at 10 of 1000 and has
        // a lasting reason to drink.
        void setPotion(int kind) override { drunk.push_back(kind); }
        void wound() { m_dHp = 10; }
        std::vector<int> drunk;
    };
    // Must come before the climb, which creates the enemy, and makes the cast below valid. The
    // creator it returns is the fixture's Dummy and may be dropped: the destructor restores the
    // real one from realGuardian_.
    unit_factory::registerType(UnitType::TowerRival, unit_factory::create<Guardian>);
    climb(rules::kHeroTower);
    auto& guardian = static_cast<Guardian&>(enemy());
    game.wait(0.5);
    ASSERT_TRUE(guardian.drunk.empty()) << "unhurt, he wants none of his potions";

    C_UNIT& fallen = hero();
    fallen.setDie();
    // The test for defeat has seen him falling; he is not down yet.
    game.wait(1.05);
    // The moment under test lies between the start of the fall and its end. Were he already down,
    // the empty list below would say nothing about it.
    ASSERT_FALSE(fallen.isDead());
    guardian.wound();
    game.wait(0.2);
    EXPECT_TRUE(guardian.drunk.empty()) << "his potions stop with the fight";
}

TEST_F(TowerScene, OnlyTheHeroTowerWearsBothHeroesDownAndEachFloorStartsThemAfresh) {
    climb(rules::kBossTower);
    // Taken in the boss tower but also the baseline for the hero tower further down, where the
    // same hero starts with the same figures.
    const float dodge = hero().getDod(), penetration = hero().getPen();
    game.wait(11);
    EXPECT_EQ(hero().getDod(), dodge) << "the boss tower";
    hero().setDie();
    game.until("Defeated", 8);
    game.tap("To Bosses");
    game.until("Towers", 3);

    climb(rules::kHeroTower);
    C_UNIT& guardian = enemy();
    const float guardianDodge = guardian.getDod();
    game.wait(21);
    // The two figures move in opposite directions: a dodge of 50 would read 30, and a penetration
    // of 5 would read 25. The guardian loses as much dodge as the hero.
    EXPECT_EQ(hero().getDod(), dodge - 20);
    EXPECT_EQ(hero().getPen(), penetration + 20);
    EXPECT_EQ(guardian.getDod(), guardianDodge - 20);
    guardian.setDie();
    game.until("HERO 2", 5);
    EXPECT_EQ(hero().getDod(), dodge);
    EXPECT_EQ(hero().getPen(), penetration);
}

}  // namespace
