// The raid bosses, as the raid start's reply builds them.
#include "game/combat/monsters/raid_boss.h"
#include "engine/widgets/progress_timer.h"
#include "game/core/json_reader.h"
#include "game/core/xml_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "support/arena.h"

namespace {

TEST(RaidSnapshot, RefusesAnythingButAnObjectAndReadsBadMembersAsZero) {
    EXPECT_FALSE(readRaidSnapshot(JsonReader::parse("[1, 2]")));
    EXPECT_FALSE(readRaidSnapshot(JsonReader::parse("\"hp\"")));

    const auto snapshot = readRaidSnapshot(JsonReader::parse(
        R"({"raid_mon_type": 2.7, "hp": "lots", "hp_max": [5], "atk_min": 40, "def": 12.5, "die": 3})"));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->kind, 2);
    EXPECT_EQ(snapshot->stats.hp, 0);
    EXPECT_EQ(snapshot->stats.maxHp, 0);
    EXPECT_EQ(snapshot->stats.minAttack, 40);
    EXPECT_FLOAT_EQ(snapshot->stats.defence, 12.5f);
    EXPECT_FLOAT_EQ(snapshot->instantKill, 3);
}

TEST(RaidSnapshot, CountsAnElementOutsideTheSixAsNone) {
    for (const auto& [json, element] : std::vector<std::pair<std::string, int>>{{R"({"attack_type": 3})", 3},
                                                                                {R"({"attack_type": 5})", 5},
                                                                                {R"({"attack_type": 6})", 0},
                                                                                {R"({"attack_type": -1})", 0},
                                                                                {R"({"attack_type": 1e12})", 0},
                                                                                {R"({})", 0}}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(readRaidSnapshot(JsonReader::parse(json))->element, element);
    }
}

TEST(RaidSnapshot, LendsAGirlsVoiceOnlyForThePaidCostumesOfGirls) {
    const auto voice = [](std::string_view json) { return readRaidSnapshot(JsonReader::parse(json))->girlVoice; };
    EXPECT_TRUE(voice(R"({"costume_payment": 1, "costume_type": 4})"));
    EXPECT_FALSE(voice(R"({"costume_payment": 0, "costume_type": 4})"));
    EXPECT_FALSE(voice(R"({"costume_payment": 1, "costume_type": 2})"));
}

/// A hero whose blows always land, always critical, never an instant kill.
class Striker final : public Fighter {
public:
    bool changeAni(State) override { return true; }

private:
    void setUp(const UnitSetup&) override {
        m_dHp = 1000;
        m_fAcc = 500;
        m_fCrt = 200;
        m_fCrtDmg = 50;
        keepAsSetUpStats();
        makeFigure("character/costume_01/skeleton.json", "character/costume_01/skeleton.atlas", 0.15f, {0, -30}, 1);
        joinLayer(kBottomZ + 1);
    }
    void armAttack() override {}
};

class RaidBosses : public Arena {
protected:
    RaidBosses() {
        C_XML_MGR::Rows rows;
        for (int kind = 1; kind <= 3; ++kind) {
            rows.push_back({std::to_string(kind), "", "character/costume_01/skeleton.json",
                            "character/costume_01/skeleton.atlas"});
        }
        xmlManager().setTable(Table::RaidList, std::move(rows));
    }

    static float gauge(const C_UNIT& unit) {
        for (const auto& child : unit.getSprite()->getChildren()) {
            if (const auto* bar = dynamic_cast<const ProgressTimer*>(&*child)) return bar->getPercentage();
        }
        ADD_FAILURE() << "no gauge";
        return -1;
    }

    C_UNIT* boss(int raid, std::string_view reply) {
        EXPECT_TRUE(gameServer().readJsonRaid(reply));
        UnitSetup setup = standing(UnitType::RaidBoss1 + raid, 300);
        setup.body = {0, 0, 200, 200};
        setup.runSpeed = 2;
        return create(setup);
    }
};

TEST_F(RaidBosses, TakeTheirStatsFromTheReplyAndStartWoundedAsItSays) {
    const C_UNIT* raider =
        boss(1, R"({"raid_mon_type": 2, "attack_type": 3, "hp": 300, "hp_max": 1000, "atk_min": 40, "atk_max": 60})");
    EXPECT_EQ(raider->getUnitType(), UnitType::RaidBoss2);
    EXPECT_EQ(raider->getUnitProp(), 3);
    EXPECT_EQ(raider->getHp(), 300);
    EXPECT_EQ(raider->getMaxHp(), 1000);
    EXPECT_FLOAT_EQ(gauge(*raider), 30);
}

TEST_F(RaidBosses, ShowAnEmptyGaugeWithoutAMaximumAndWearTheFirstFigureForAnUnknownKind) {
    const C_UNIT* raider = boss(0, R"({"raid_mon_type": 9, "hp": 500})");
    EXPECT_EQ(raider->getMaxHp(), 0);
    EXPECT_FLOAT_EQ(gauge(*raider), 0);
    EXPECT_EQ(raidFigureRow(9), 1);
    EXPECT_EQ(raidFigureRow(3), 3);
}

TEST_F(RaidBosses, CountEveryPointTheyLoseAndAreNeverHealedByACritical) {
    Striker* hero = add<Striker>(UnitType::RaidHero, kHeroX);
    C_UNIT* raider = boss(2, R"({"raid_mon_type": 3, "hp": 1000, "hp_max": 1000, "crt_dmg_def": 400})");
    player().resetRaidDamage();

    // The critical's factor would be 1 + (50 - 400) / 100 below nothing: it stops at nothing.
    raider->setHit(100, hero, 0);
    EXPECT_EQ(raider->getHp(), 1000);
    EXPECT_EQ(player().getRaidDamage(), 0);

    // A projectile takes what it carries, beyond what is left too, and all of it counts.
    raider->setTouchHit(400);
    raider->setTouchHit(900);
    EXPECT_EQ(player().getRaidDamage(), 1300);
    EXPECT_TRUE(raider->isDie());
}

}  // namespace
