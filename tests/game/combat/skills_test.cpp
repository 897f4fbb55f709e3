// Every skill, cast with the default pack at the distances of a real battle.
#include "game/combat/monster_fixture.h"
#include "game/combat/skills/hero_skills.h"
#include "game/combat/units/champion.h"
#include "game/core/format.h"

namespace {

using testing::Each;
using testing::Field;
using testing::SizeIs;

/// Long enough for the last flame of the fire wall to land and be cleared away.
constexpr float kWholeCast = 9;

/// A stage hero or an endless rival that only casts, when told to.
template <bool IsRival>
class Caster final : public Champion {
public:
    Caster() : Champion(hit_profiles::stageHero(), {.duellist = IsRival}) {}
    // Doing nothing here keeps the caster from acting by itself, so whatever lands on the victim
    // comes from the skill under test.
    bool update1(float) override { return true; }

private:
    void setUp(const UnitSetup&) override {
        become(IsRival ? hero_sheets::ofInfinityRival() : hero_sheets::ofPlayer());
        joinLayer(0);
    }
};

// One row drives four tests, and its name also labels the screenshots.
struct StrikeCase {
    const char* name;
    int skill;
    int strikes;
    float bestMoment;  // for the screenshot, in seconds after the cast
};

// PrintToStringParamName below builds the test names through this, so a name may hold only
// letters, digits and underscores and must be unique in the table.
void PrintTo(const StrikeCase& cast, std::ostream* out) {
    *out << cast.name;
}

// clang-format off
const StrikeCase kStrikes[] = {
    {"slash", SkillIndex::Slash, 3, 0.85f},         {"meteor", SkillIndex::Meteor, 5, 1.39f},
    {"lightning", SkillIndex::Lightning, 3, 0.62f}, {"blade", SkillIndex::StunBlade, 1, 1.05f},
    {"flurry", SkillIndex::Flurry, 10, 1.1f},       {"giga", SkillIndex::GigaLightning, 5, 0.82f},
    {"storm", SkillIndex::Storm, 3, 1.1f},          {"hammer", SkillIndex::StunHammer, 1, 1.05f},
    {"ice", SkillIndex::IceRain, 15, 1.07f},         {"spear", SkillIndex::DarkSpear, 5, 1.2f},
    {"reaper", SkillIndex::GrimReaper, 5, 1.8f},    {"firewall", SkillIndex::FireWall, 20, 1.5f},
    {"dragon", SkillIndex::Dragon, 5, 2.75f},
};
// clang-format on

class Strikes : public MonsterArena, public testing::WithParamInterface<StrikeCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so a member initializer may read
    // it.
    const StrikeCase& cast = GetParam();

    // Splits the skill's total evenly over its strikes. With an effect of 200 and 150 magic the
    // total is 300, so each of three slashes must deal 100. Storm has three shares for its three
    // strikes, so each of them deals the full 300. A failed count leaves this helper but not the
    // calling test.
    void expectWholeCast(const Dummy& victim, double effect, double magic) const {
        const double shares = cast.skill == SkillIndex::Storm ? 3 : 1;
        const bool stuns = cast.skill == SkillIndex::StunBlade || cast.skill == SkillIndex::StunHammer;
        ASSERT_THAT(victim.skillHits, SizeIs(cast.strikes));
        for (const Dummy::SkillHit& hit : victim.skillHits) {
            EXPECT_NEAR(hit.damage, effect / 100 * magic * shares / cast.strikes, 1e-2);
            EXPECT_EQ(hit.skillIndex, cast.skill);
            EXPECT_EQ(hit.stunTime, stuns ? 5 : 1);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Skills, Strikes, testing::ValuesIn(kStrikes), testing::PrintToStringParamName());

TEST_P(Strikes, AllLandOnTheMonsterBeforeTheStageHero) {
    C_UNIT* hero = addHero();
    const Dummy* monster = addDummy(UnitType::Monster, kHeroX + 120);
    wait(0.1f);
    const size_t nodesBefore = layer->getChildren().size();

    hero->setSkillAttack(layer, cast.skill, 1, 0);
    // Casting slows the whole game to half speed, except for the fire wall. The check after the
    // long wait makes sure that the normal speed comes back.
    EXPECT_EQ(director().getTimeScale(), cast.skill == SkillIndex::FireWall ? 1 : 0.5f);
    EXPECT_EQ(hero->getMp(), hero->getMaxMp() - player().getSkillNeedMp(cast.skill));
    wait(cast.bestMoment);
    shot(std::string("skill_") + cast.name);
    wait(kWholeCast);

    expectWholeCast(*monster, player().getSkillEffectValue(cast.skill), player().getMAGIC());
    EXPECT_EQ(director().getTimeScale(), 1);
    // Whatever moved the layer during the cast must have put it back.
    EXPECT_NEAR(layer->getPosition().length(), 0, 1e-3);
    EXPECT_LE(layer->getChildren().size(), nodesBefore + 1) << "only an overlay may stay";
}

// The skill table's strengths count on this.
TEST_P(Strikes, FollowAMonsterThatTheyPushButForTheStorm) {
    C_UNIT* hero = add<Caster</*IsRival=*/false>>(UnitType::Hero, kHeroX);
    C_UNIT* monster = spawn(entering(UnitType::Monster, /*elite=*/true, kHeroX + 120));
    hero->setTargetUnit(monster);
    hero->setSkillAttack(layer, cast.skill, 1, 0);

    // Counts frames in which the monster is below full health, not strikes. Healing it after each
    // frame makes the next landing visible again, but strikes that land in the same frame count
    // once.
    int landed = 0;
    for (int frame = 0; frame < kWholeCast * 60; ++frame) {
        step();
        landed += monster->getHp() < monster->getMaxHp();
        monster->setHpHeal(monster->getMaxHp());
    }
    // With no strays the comparison is exact. Ice rain may differ by three from its fifteen, so 12
    // to 18 pass.
    const int strays = cast.skill == SkillIndex::IceRain ? 3 : 0;
    EXPECT_NEAR(landed, cast.skill == SkillIndex::Storm ? 1 : cast.strikes, strays);
}

TEST_P(Strikes, AllLandOnTheWideRaidBoss) {
    C_UNIT* hero = addHero(UnitType::RaidHero);
    const Dummy* boss = addDummy(UnitType::RaidBoss1, kHeroX + 165);
    wait(0.05f);
    hero->setSkillAttack(layer, cast.skill, 1, 0);
    wait(kWholeCast);
    expectWholeCast(*boss, player().getSkillEffectValue(cast.skill), player().getMAGIC());
}

TEST_P(Strikes, AllLandOnTheHeroWithTheRivalsOwnLevelAndBonus) {
    // The two sheets carry different bonuses on purpose. The rival's 100 magic attack with its own
    // bonus of 50 gives the 150 expected below; picking up the 900 would give a far larger hit.
    gameServer().readJsonPvp(R"({"skill_atk_dest": 900})");
    gameServer().readJsonPvpInfinity(R"({"hp": 10, "atk_magic": 100, "skill_atk_dest": 50})");
    Dummy* hero = addDummy(UnitType::PvpHero, kHeroX);
    C_UNIT* rival = add<Caster</*IsRival=*/true>>(UnitType::InfinityRival, kHeroX + 130);
    rival->setTargetUnit(hero);

    rival->setSkillAttack(layer, cast.skill, 1, 7);
    wait(cast.bestMoment);
    shot(std::string("rival_") + cast.name);
    wait(kWholeCast);
    // The level given to the cast, 7, must also be the one that sets the effect, so both calls
    // have to change together.
    expectWholeCast(*hero, player().getPvpSkillEffectValue(cast.skill, 7), 150);
}

using Skills = Arena;

TEST_F(Skills, BossAndRaidVolleysLandOnTheHeroWhereverTheyScatter) {
    // The skill index that a hit reports need not equal the kind that was created: raid kind 4
    // reports 11, and raid kind 5 reports 4 with a stun of 5.
    const struct {
        EnemySkillPool& pool;
        int kind;
        Vec2 aim;  // x from the boss
        int hitsAs;
        float stun = 1;
    } cases[] = {
        {monsterSkills(), 1, {-100, 260}, 1}, {monsterSkills(), 2, {-100, 260}, 2},
        {monsterSkills(), 3, {-100, 260}, 3}, {monsterSkills(), 4, {-110, 260}, 4},
        {monsterSkills(), 5, {-100, 260}, 5}, {raidSkills(), 1, {-110, 260}, 1},
        {raidSkills(), 2, {-115, 250}, 2},    {raidSkills(), 3, {-100, 260}, 3},
        {raidSkills(), 4, {-110, 260}, 11},   {raidSkills(), 5, {60, 260}, 4, 5},
    };
    Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    const Dummy* boss = addDummy(UnitType::Boss, kHeroX + 120);
    for (const auto& [pool, kind, aim, hitsAs, stun] : cases) {
        const std::string name = formatText("%s_%d", &pool == &raidSkills() ? "raid" : "boss", kind);
        SCOPED_TRACE(name);
        // The same hero serves all cases, so hits left from the previous volley would spoil the
        // count.
        hero->skillHits.clear();
        // Delays run from 0 to 1.9 seconds, so the screenshot catches the volley midway and the
        // second wait lets the last one land.
        for (int i = 0; i < 20; ++i) pool.createSkill(layer, kind, Vec2{kHeroX + 120, 0} + aim, 30, 0.1f * i, 1);
        wait(1.29f);
        shot(name);
        wait(5);
        // The count has to be checked as well, because Each also matches an empty list.
        EXPECT_THAT(hero->skillHits, SizeIs(20));
        EXPECT_THAT(hero->skillHits, Each(Dummy::SkillHit{30, hitsAs, stun}));
    }
    EXPECT_THAT(boss->skillHits, SizeIs(0));
    EXPECT_EQ(monsterSkills().createSkill(layer, 6, {}, 1, 0, 1), nullptr);
    EXPECT_EQ(heroSkills().createSkill(layer, -1, {}, 1, 0, 1, 0), nullptr);
}

TEST_F(Skills, HealRestoresTheHeroAtOnceWithoutInterruptingIt) {
    C_UNIT* hero = addHero();
    C_UNIT* clone = addHero(UnitType::HeroClone, 20);
    addDummy(UnitType::Monster, kHeroX + 120);
    wait(0.1f);
    // A negative heal brings both units down to exactly 1 health, leaving room for the heal to
    // show in full.
    for (C_UNIT* unit : {hero, clone}) unit->setHpHeal(1 - unit->getHp());

    hero->setSkillAttack(layer, SkillIndex::Heal, 1, 0);
    EXPECT_NEAR(hero->getHp(), 1 + player().getSkillEffectValue(SkillIndex::Heal) / 100 * player().getMAGIC(), 1e-3);
    // The clone stands close by and is hurt too, which shows that the heal reaches the caster
    // alone.
    EXPECT_EQ(clone->getHp(), 1);
    // The wait before the cast let the hero begin attacking the monster; a heal must leave that
    // state and the game speed as they were.
    EXPECT_EQ(hero->getUnitState(), C_UNITSTATE::ATTACK);
    EXPECT_EQ(director().getTimeScale(), 1);
    wait(0.4f);
    shot("skill_heal");
}

TEST_F(Skills, CopyMakesACloneThatFightsUntilItsTimeIsUp) {
    C_UNIT* hero = addHero();
    const Dummy* monster = addDummy(UnitType::Monster, kHeroX + 120);
    hero->setSkillAttack(layer, SkillIndex::Copy, 1, 0);
    wait(0.7f);
    shot("skill_copy_arrives");
    C_UNIT* clone = units().getHeroCopy();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getUnitType(), UnitType::HeroClone);

    // The effect value is the clone's life in seconds. With 10, this check comes 0.7 + 9.6 = 10.3
    // seconds after the cast and the last one at 10.6, so the clone's life must start between 0.3
    // and 0.6 seconds after the cast.
    wait(static_cast<float>(player().getSkillEffectValue(SkillIndex::Copy)) - 0.4f);
    shot("skill_copy");
    EXPECT_FALSE(clone->isDie());
    EXPECT_THAT(monster->blows, testing::Contains(Field(&Dummy::Blow::attacker, clone)));
    wait(0.3f);
    EXPECT_TRUE(clone->isDie());
}

TEST_F(Skills, EachCopyModeHasItsCloneAndItsSpot) {
    gameServer().readJsonPvpInfinity(R"({"hp": 321})");
    C_UNIT* caster = add<Caster</*IsRival=*/true>>(UnitType::InfinityRival, 900);
    // The skill is created at x 200, so the expected spots lie 80 or 20 points to one side of it.
    // Rival mode is repeated because the clone's type comes from the caster data, not from the
    // mode.
    const struct {
        int mode;
        int type;
        float x;
    } cases[] = {
        {SkillSide::Opponent, UnitType::PvpRivalClone, 280},   {SkillSide::Player, UnitType::HeroClone, 120},
        {SkillSide::PvpHero, UnitType::PvpHeroClone, 180},     {SkillSide::Rival, UnitType::PvpRivalClone, 220},
        {SkillSide::Rival, UnitType::InfinityRivalClone, 220}, {SkillSide::Rival, UnitType::MirrorRivalClone, 220},
        {SkillSide::Rival, UnitType::TowerRivalClone, 220},
    };
    for (const auto& [mode, type, x] : cases) {
        const SkillCaster by{.unit = caster, .cloneType = type};
        C_SKILL* skill = heroSkills().createSkill(layer, SkillIndex::Copy, {200, 260}, 0, 0, mode, 1, by);
        C_UNIT* clone = nullptr;
        for (int frame = 0; frame < 60 && !clone; ++frame) {
            step();
            clone = UnitType::isEnemy(type) ? units().getMon() : units().getHeroCopy();
            // The caster is an enemy itself, so the query can return it before the clone has
            // arrived.
            if (clone == caster) clone = nullptr;
        }
        ASSERT_NE(clone, nullptr) << mode;
        EXPECT_EQ(clone->getUnitType(), type);
        EXPECT_EQ(clone->getOwner(), caster);
        EXPECT_EQ(clone->getMaxHp(), 321) << "built from its caster's sheet";
        EXPECT_NEAR(clone->bodyPosition().x, x, 1e-3) << mode;
        // Deleting the skill must kill its clone at once, with no frame in between. It also clears
        // the field for the next case.
        skill->setDelete();
        EXPECT_TRUE(clone->isDie()) << mode;
    }
}

TEST_F(Skills, BerserkRaisesDefenceAndTheFirstExpiryEndsEveryBonus) {
    C_UNIT* hero = addHero();
    const float defence = hero->getDef();
    const auto seconds = static_cast<float>(player().getSkillEffectValue(SkillIndex::Berserk));
    hero->setSkillAttack(layer, SkillIndex::Berserk, 1, 0);
    wait(0.8f);
    shot("skill_berserk");
    EXPECT_EQ(hero->getDef(), defence + 100);
    EXPECT_EQ(hero->getSkeleton()->getColor(), Color(255, 0, 0));

    // The second cast comes 0.8 seconds after the first. Both bonuses still hold at the effect
    // time plus 0.5 and are gone at plus 0.9, too early for the second to have run out by itself.
    hero->setSkillAttack(layer, SkillIndex::Berserk, 1, 0);
    wait(seconds - 0.3f);
    EXPECT_EQ(hero->getDef(), defence + 200);
    wait(0.4f);
    EXPECT_EQ(hero->getDef(), defence);
    EXPECT_EQ(hero->getSkeleton()->getColor(), kWhite);
}

TEST_F(Skills, PausedEffectsWaitAndStoppedOnesNeverLand) {
    const Dummy* monster = addDummy(UnitType::Monster, 200);
    const size_t nodesBefore = layer->getChildren().size();
    const auto strike = [&] { heroSkills().createSkill(layer, SkillIndex::Slash, {200, 260}, 1, 0, 1, 0); };
    // A speed other than 1 shows that a strike leaves it alone; the last check on the time scale
    // relies on it.
    director().setTimeScale(2);

    strike();
    heroSkills().pauseAll();
    wait(2);
    EXPECT_THAT(monster->skillHits, SizeIs(0));
    heroSkills().resumeAll();
    wait(0.25f);
    EXPECT_THAT(monster->skillHits, SizeIs(1));

    strike();
    // Stopping comes right after the cast, before any frame, so the hit count must stay at the one
    // landed earlier.
    heroSkills().stopAllSkill();
    wait(5);
    EXPECT_THAT(monster->skillHits, SizeIs(1));
    EXPECT_EQ(director().getTimeScale(), 2) << "only the normal speed is slowed";
    heroSkills().deleteAll();
    EXPECT_EQ(layer->getChildren().size(), nodesBefore);
}

}  // namespace
