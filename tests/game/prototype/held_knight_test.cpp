/*
 * Checks how a knight's stats, look and weapon are worked out from a player document in JSON. A
 * test writes the document as text, passes it through a small parsing helper to the functions
 * under test, and compares the result with figures worked out beforehand. Tolerances allow for
 * rounding where a figure is the product of several factors.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "game/prototype/held_knight.h"

namespace {

using early::knightStats;

JsonReader document(std::string_view json) {
    return JsonReader::parse(json);
}

TEST(HeldKnight, AnEmptyDocumentIsTheWeakestKnight) {
    const auto k = knightStats(document("{}"));
    EXPECT_NEAR(k.hp, 200, 1e-9);
    EXPECT_NEAR(k.mp, 100, 1e-9);
    EXPECT_NEAR(k.attack, 20, 1e-9);
    EXPECT_EQ(k.defence, 0);
    EXPECT_EQ(k.critical, 0);
    EXPECT_EQ(k.attackSpeed, 1);
    // Regeneration: 4 hp every 6 s, 2 mp every 0.5 s.
    EXPECT_NEAR(k.hp * k.hpRegenFactor, 4, 1e-5);
    EXPECT_NEAR(k.mp * k.mpRegenFactor, 2, 1e-5);
    EXPECT_EQ(early::knightLook(document("{}")), 1);
}

TEST(HeldKnight, StatsFollowTheUpgradeLevels) {
    // Ten levels of the stone add 60 to the base of 200, and the necklace adds 10 more, which
    // gives 270. Were one share taken of the other's result, 200 x 1.3 x 1.05 would give 273 and
    // fail.
    const struct {
        const char* json;
        double hp;
        double attack;
    } cases[] = {
        {R"({"hero_stat_00": 2})", 200, 20},
        {R"({"hero_stat_00": 3})", 213.2, 20},
        {R"({"engel_stone_level_00": 10})", 260, 20},
        {R"({"ring_level_00": 10})", 210, 20},
        {R"({"hero_stat_02": 3, "weapon_level": 3})", 200, 10.66 + 10.325},
        // The shares are of the base alone, not of each other.
        {R"({"engel_stone_level_00": 10, "neck_level_00": 10})", 270, 20},
        // A number sent as text counts, and anything else is 0.
        {R"({"hero_stat_00": "3", "engel_stone_level_00": [1]})", 213.2, 20},
    };
    for (const auto& c : cases) {
        const auto k = knightStats(document(c.json));
        EXPECT_NEAR(k.hp, c.hp, 1e-3) << c.json;
        EXPECT_NEAR(k.attack, c.attack, 1e-3) << c.json;
    }
}

TEST(HeldKnight, LooksAndSkillsFollowTheirLevels) {
    EXPECT_EQ(early::knightLook(document(R"({"armor_level": 10})")), 1);
    EXPECT_EQ(early::knightLook(document(R"({"armor_level": 11})")), 2);
    EXPECT_EQ(early::knightWeapon(document(R"({"weapon_level": 9})")), 1);
    EXPECT_EQ(early::knightWeapon(document(R"({"weapon_level": 10})")), 2);
    // Level 1 of the eighth skill: 100 x 1.02 x 0.5.
    EXPECT_NEAR(knightStats(document(R"({"skill_level_07": 1})")).skillMp[7], 51, 1e-3);
    const auto quick = knightStats(document(R"({"engel_stone_level_08": 50})"));
    EXPECT_NEAR(quick.coolTime[0], 7, 1e-5);
    EXPECT_NEAR(quick.coolTime[15], 14, 1e-5);
    EXPECT_NEAR(knightStats(document(R"({"hero_stat_05": 1000, "arti_level_09": 100})")).attackSpeed, 0.79f, 1e-5);
}

TEST(HeldKnight, AForgedLevelIsNotWorkedOutForMinutes) {
    // The object stays open here and is closed at the call. The index is padded to two digits, so
    // 7 becomes skill_level_07. Work that grew by a step a level would run two billion steps for
    // one key alone and overrun the limit; the stats themselves are dropped, since only the time
    // counts.
    std::string json = R"({"hero_stat_00": 2000000000)";
    for (int i = 0; i < SkillIndex::Count; ++i) json += fmt::format(R"(, "skill_level_{:02}": 2000000000)", i);
    const auto started = std::chrono::steady_clock::now();
    knightStats(document(json + "}"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

}  // namespace
