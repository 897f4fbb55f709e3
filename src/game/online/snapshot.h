// Another player's hero as the server hands it out, read into plain values that are safe to use.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/table_names.h"

class JsonReader;

struct Snapshot {
    static constexpr int kSkillSlots = 3;
    static constexpr int kPetSlots = 5;
    static constexpr int kSkillKinds = 16;
    static constexpr int kPetKinds = 16;
    static constexpr int kPotionKinds = 6;
    static constexpr int kItemOptions = 6;
    /// The members that hold the equipment, by part.
    static constexpr std::array<std::string_view, 12> kItemKeys{
        "item_weapon",       "item_helmet",   "item_armor", "item_glove", "item_boots",   "item_shield",
        "item_shoulder_pad", "item_shin_pad", "item_belt",  "item_ring",  "item_earring", "item_necklaces"};

    struct Stats {
        double hp = 0, mp = 0;
        double attackMin = 0, attackMax = 0, magicAttack = 0;
        double defence = 0, magicDefence = 0, penetration = 0;
        /// Only the tower's guardians have it.
        double magicPenetration = 0;
        double accuracy = 0, dodge = 0;
        double critical = 0, criticalDamage = 0, instantKill = 0;
        double criticalResistance = 0, criticalDamageResistance = 0, instantKillResistance = 0;
        double hpRegen = 0, mpRegen = 0;
        double weight = 0;
        /// From the equipped stones, in percent.
        double petAttackBonus = 0, skillDamageBonus = 0;
    };

    struct Costume {
        /// 1 for a bought costume. Any mark but 0 dresses the hero from the bought costumes, but only a 1 gives him
        /// a bought costume's voice.
        int payment = 0;
        int type = 0;

        bool paid() const { return payment != 0; }
        bool bought() const { return payment == 1; }
        Table table() const { return paid() ? Table::PayCostumeInfo : Table::CostumeInfo; }
        /// The costume's row of table(); the first row when the table has no such costume.
        int row() const;
    };

    struct Skill {
        int index = 0;  // Below kSkillKinds.
        int level = 0;
    };

    struct Pet {
        int type = 0;  // Below kPetKinds.
        int level = 0;
    };

    struct Potion {
        int level = 0;
        int count = 0;
        /// A fraction.
        double bonus = 0;
    };

    struct Item {
        int row = 0;
        int grade = 0;
        int enhance = 0;
        std::array<double, kItemOptions> options{};
    };

    struct Record {
        int rankPoint = 0, wins = 0, losses = 0, streak = 0, bestStreak = 0;
    };

    /// Accepts anything: what is missing or of the wrong kind reads as 0 or empty.
    static Snapshot read(const JsonReader& document);

    std::string name;
    int level = 0;
    std::string guildName;
    /// 0 without a guild.
    int guildMark = 0;
    double highestPower = 0;
    double currentPower = 0;

    Stats stats;
    Costume costume;
    /// An empty slot holds skill 0.
    std::array<Skill, kSkillSlots> skills{};
    /// The selected pets, at most kPetSlots.
    std::vector<Pet> pets;
    /// By NAMEINFO::E_POTION.
    std::array<Potion, kPotionKinds> potions{};
    /// By part.
    std::array<std::optional<Item>, kItemKeys.size()> items{};
    Record record;
};
