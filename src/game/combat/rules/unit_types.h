#pragma once

/// Unit type codes: what the factory builds and what every query of the registry selects by.
namespace UnitType {
enum : int {
    // The player's side.
    Hero = 0,
    HeroClone = 1,
    PvpHero = 2,
    PvpHeroClone = 3,
    Pet = 4,
    RaidHero = 5,

    // The enemy side.
    Monster = 10,
    Boss = 11,
    VareshMonster = 12,
    Dragon = 13,
    Minion = 14,
    PvpRival = 15,
    PvpRivalClone = 16,
    PvpRivalPet = 17,
    InfinityBoss = 18,
    RaidBoss1 = 19,
    RaidBoss2 = 20,
    RaidBoss3 = 21,
    WeeklyBoss = 26,
    GuildBoss = 27,
    RaidHeroClone = 30,
    MirrorRival = 40,
    MirrorRivalClone = 41,
    MirrorRivalPet = 42,
    InfinityRival = 50,
    InfinityRivalClone = 51,
    InfinityRivalPet = 52,
    TowerBoss = 60,
    TowerDragon = 61,
    TowerRival = 62,
    TowerRivalClone = 63,
};

constexpr bool isEnemy(int type) {
    return type >= Monster;
}
constexpr bool isPlayerHero(int type) {
    return type == Hero || type == PvpHero || type == RaidHero;
}
constexpr bool isPlayerClone(int type) {
    return type == HeroClone || type == PvpHeroClone;
}
constexpr bool isPlayerHeroOrClone(int type) {
    return isPlayerHero(type) || isPlayerClone(type);
}
}  // namespace UnitType

/// The height on the battle layer at which every fighter stands.
inline constexpr float kGroundY = 260;
