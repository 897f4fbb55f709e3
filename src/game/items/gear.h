// What equipment items and stones have in common. The fields carry the names of their keys in the save file.
#pragma once

#include <array>
#include <cstddef>

/// One line of a card. Its type is a stat number, 0 while the slot is empty.
struct StatSlot {
    int type = 0;
    double value = 0.0;
    /// The value before any enhancement.
    double backup = 0.0;

    static StatSlot fresh(int type, double value) { return {type, value, value}; }
    bool isShown() const { return value > 0.0; }
    bool operator==(const StatSlot&) const = default;
};

inline constexpr std::size_t kStatSlotCount = 6;
using StatSlots = std::array<StatSlot, kStatSlotCount>;

/// The sum of the positive values that the slots hold for one stat.
inline double statSum(const StatSlots& slots, int stat) {
    double sum = 0.0;
    for (const StatSlot& slot : slots) {
        if (slot.type == stat && slot.isShown()) sum += slot.value;
    }
    return sum;
}

/// `statSum` of every stat number below N at once, each added up in the slots' order as it would be alone.
template <std::size_t N>
std::array<double, N> statSums(const StatSlots& slots) {
    std::array<double, N> sums{};
    for (const StatSlot& slot : slots) {
        if (slot.isShown() && slot.type >= 0 && static_cast<std::size_t>(slot.type) < N) sums[slot.type] += slot.value;
    }
    return sums;
}

struct Gear {
    bool isEquipment = false;
    bool isNew = false;
    bool isSelect = true;
    bool isEnhance = true;
    bool isCompose = true;
    bool isDecompose = true;
    bool isUpgrade = false;
    /// False while the player has locked it against sale.
    bool isSale = true;

    /// The row of its table, and of its name.
    int nNum = 0;
    int nLv = 0;
    int eGrade = 0;
    int nStar = 0;
    int nEnhance = 0;

    StatSlots basics;
    StatSlots options;

    double fPrice = 0.0;
    double fRefineStoneValue = 0.0;

    /// Sets the flags that everything has on the day it is made.
    void markFresh() {
        isNew = isUpgrade = true;
        isSelect = false;
    }

    bool operator==(const Gear&) const = default;
};
