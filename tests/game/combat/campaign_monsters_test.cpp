// The monsters of the Varesh campaign and the towers' floor bosses.
#include "game/combat/monster_fixture.h"
#include "game/combat/monsters/boss_monster.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/items/item_manager.h"
#include "game/player/families/campaign.h"
#include "game/ui/builders.h"

namespace {

class CampaignMonsters : public MonsterArena {
protected:
    ~CampaignMonsters() override { C_ITEM_MGR::release(); }

    /// The monster `number` of the stage's map, or its boss.
    C_UNIT* vareshMonster(int stage, int number, bool boss = false, int level = kLevel) {
        player().setSelectVareshStageNum(stage);
        UnitSetup setup = entering(UnitType::VareshMonster, boss);
        setup.num = number;
        setup.level = level;
        return create(setup);
    }
    C_UNIT* boss(int type, int number, float x = kHomeX) {
        UnitSetup setup = entering(type, true, x);
        setup.num = number;
        return create(setup);
    }
    static void playEveryState(C_UNIT* unit) {
        for (int state = 0; state < C_UNITSTATE::kStateCount; ++state) {
            static_cast<Monster*>(unit)->changeAni(C_UNIT::State(state));
        }
    }
};

/// The four, as their battles send them: one of each, at its home beside the hero.
struct Entrant {
    const char* name;
    int type;
    bool boss;
    /// A wave monster strikes at once; a boss first stands for a second.
    float firstBlow;
    float attackAtMost;
};
// clang-format off
constexpr Entrant kEntrants[] = {
    {"varesh",       UnitType::VareshMonster, false, 0.55f, 2.1f},
    {"dragon",       UnitType::Dragon,        true,  1.55f, 2.2f},
    {"tower boss",   UnitType::TowerBoss,     true,  1.5f,  1.9f},
    {"tower dragon", UnitType::TowerDragon,   true,  1.55f, 2.2f},
};
// clang-format on

TEST_F(CampaignMonsters, FightAHeroAreStunnedFallAndPay) {
    for (const Entrant& e : kEntrants) {
        SCOPED_TRACE(e.name);
        const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
        C_UNIT* monster = e.type == UnitType::VareshMonster ? vareshMonster(1, kKind) : boss(e.type, 1);
        const double low = monster->getAtkSmall(), high = monster->getAtkLarge();

        // Fights: the first blow lands on time, within the monster's attack.
        wait(e.firstBlow - 0.02f);
        EXPECT_THAT(hero->blows, testing::IsEmpty());
        wait(0.08f);
        ASSERT_THAT(hero->blows, testing::SizeIs(1));
        EXPECT_GE(hero->blows[0].damage, low);
        EXPECT_LT(hero->blows[0].damage, std::max(high, low + 1));

        // Stunned: pulled to the middle, then held for as long as the skill says.
        monster->setSkillHit(1, SkillIndex::StunHammer, 2, 0);
        wait(0.25f);
        EXPECT_EQ(monster->getUnitState(), C_UNIT::STURN);
        EXPECT_FLOAT_EQ(monster->bodyPosition().x, ui::windowSize().width / 2 + 40);
        wait(1.9f);
        EXPECT_EQ(monster->getUnitState(), C_UNIT::STURN);
        wait(0.2f);
        EXPECT_NE(monster->getUnitState(), C_UNIT::STURN);

        // Falls and pays: coins, and experience at once.
        const double gold = player().getGold(), exp = player().getTotalExp();
        monster->setSkillHit(monster->getHp() * 10, SkillIndex::Slash, 0, 0);
        EXPECT_TRUE(monster->isDie());
        EXPECT_GT(player().getTotalExp(), exp);
        // A second of dying, slowed for a boss of the campaign.
        wait(2.6f);
        EXPECT_TRUE(monster->isDead());
        wait(2);
        EXPECT_GT(player().getGold(), gold);
        units().deleteAll();
    }
}

}  // namespace
