#include "game/prototype/held_knight.h"

#include "game/core/format.h"
#include "game/core/numbers.h"

namespace early {
namespace {

// Each stat's base grows by this for every level of its own upgrade.
constexpr float kStatGrowth = 1.066f;
constexpr float kWeaponGrowth = 1.0325f;
constexpr int kLevelsPerLook = 10;
constexpr int kHighestLevel = 100'000;

/// The four families whose levels raise a stat: the angel stone by far the most.
constexpr const char* kAngelStone = "engel_stone_level";
constexpr std::array kTrinkets = {"ring_level", "neck_level", "arti_level"};

constexpr std::array<double, SkillIndex::Count> kSkillMpShare = {0.2, 0.3, 0.3, 0.2, 0.35, 0.35, 0.4, 0.5,
                                                                 0.3, 0.4, 0.4, 0.5, 0.6,  0.7,  0.8, 1};
constexpr std::array<float, 8> kFirstCoolTimes = {8, 10, 10, 8, 12, 12, 15, 18};
constexpr float kLaterCoolTime = 15;

/// What a stat gains from every level of the angel stone and of each trinket whose suffix names it.
struct Gains {
    double stone;
    double trinket;
};

double gainsOf(const JsonReader& held, int suffix, Gains gains) {
    double total = gains.stone * heldLevel(held, kAngelStone, suffix);
    for (const char* family : kTrinkets) total += gains.trinket * heldLevel(held, family, suffix);
    return total;
}

}  // namespace

int heldLevel(const JsonReader& held, const std::string& key) {
    // Every curve has overflowed long before this level, and each is worked out a level at a time: a forged level of
    // two billion would hold the game for minutes.
    return std::min(held[key].asInt(), kHighestLevel);
}

int heldLevel(const JsonReader& held, const char* family, int suffix) {
    return heldLevel(held, formatText("%s_%02d", family, suffix));
}

KnightStats knightStats(const JsonReader& held) {
    const auto stat = [&](int n) { return heldLevel(held, formatText("hero_stat_%02d", n)); };
    KnightStats k;
    // The shares of hp, mp and attack are of the base alone.
    const double hp = 200 * growth(kStatGrowth, stat(0) - 1);
    const double mp = 100 * growth(kStatGrowth, stat(1) - 1);
    const double attack =
        10 * growth(kStatGrowth, stat(2) - 1) + 10 * growth(kWeaponGrowth, heldLevel(held, "weapon_level") - 1);
    k.hp = hp + hp * gainsOf(held, 0, {0.03, 0.005});
    k.mp = mp + mp * gainsOf(held, 1, {0.03, 0.005});
    k.attack = attack + attack * gainsOf(held, 2, {0.03, 0.005});
    k.defence = static_cast<float>(stat(3) * 0.0005 + heldLevel(held, "armor_level") * 0.0005 +
                                   gainsOf(held, 3, {0.001, 0.0001}));
    k.critical = static_cast<float>(stat(4) * 0.0005 + gainsOf(held, 4, {0.001, 0.0002}));
    k.luck = static_cast<float>(stat(6) * 0.005 + gainsOf(held, 5, {0.01, 0.002}));
    k.mpRegenFactor = static_cast<float>(0.02 + gainsOf(held, 6, {0.00005, 0.000005}));
    k.hpRegenFactor = static_cast<float>(0.02 + gainsOf(held, 7, {0.0001, 0.00002}));
    k.coolTimeDown = static_cast<float>(gainsOf(held, 8, {0.02, 0.002}));
    k.attackSpeed = static_cast<float>(1 - stat(5) * 0.0002 - gainsOf(held, 9, {0.0005, 0.0001}));
    for (int i = 0; i < SkillIndex::Count; ++i) {
        const int level = heldLevel(held, formatText("skill_level_%02d", i));
        // This one grows with the level itself, not the level less one.
        k.skillMp[i] = growth(kStatGrowth, level) * 100 * (1 + 0.02 * level) * kSkillMpShare[i];
        const float base = i < std::ssize(kFirstCoolTimes) ? kFirstCoolTimes[i] : kLaterCoolTime;
        k.coolTime[i] = base - k.coolTimeDown;
    }
    return k;
}

float swingAnimationSpeed(const JsonReader& held) {
    const int trinkets =
        heldLevel(held, "ring_level_09") + heldLevel(held, "neck_level_09") + heldLevel(held, "arti_level_09");
    return static_cast<float>(1.5 + 0.0005 * heldLevel(held, "hero_stat_05") +
                              0.0002 * heldLevel(held, kAngelStone, 9) + 0.0001 * trinkets);
}

int knightLook(const JsonReader& held) {
    // Levels 1 to 10 wear the first; the division truncates toward zero, so level 0 does too.
    return (heldLevel(held, "armor_level") - 1) / kLevelsPerLook + 1;
}

int knightWeapon(const JsonReader& held) {
    return heldLevel(held, "weapon_level") / kLevelsPerLook + 1;
}

int packedOrFirst(int number, int first, bool (*packed)(int)) {
    return packed(number) ? number : first;
}

}  // namespace early
