// The panel of fifteen stats, each of which explains itself when touched, and the gauges of health and mana above it.
#pragma once

#include <limits>

#include "game/ui/builders.h"

/// What the grid shows. Chances and defences are percentages.
struct GridStats {
    /// The player's own, without any battle's buffs.
    static GridStats ofPlayer();

    double attackPower = 0;
    double weight = 0;
    double accuracy = 0;
    double dodge = 0;
    double minAttack = 0;
    double maxAttack = 0;
    double magic = 0;
    double magicDefence = 0;
    double instantKill = 0;
    double instantKillDefence = 0;
    double criticalChance = 0;
    double criticalDamage = 0;
    double defence = 0;
    double penetration = 0;
    double criticalChanceDefence = 0;
    double criticalDamageDefence = 0;

    bool operator==(const GridStats&) const = default;
};

class StatGrid : public Sprite {
public:
    // How the least and the greatest attack are written
    static constexpr const char* kAttackRange = "%.0f ~ %.0f";
    static constexpr const char* kAttackOnSheets = "S:%.0f / L:%.0f";

    /// How the names on the plates are narrowed: in the language's way, but for the dodge's, which keeps its width;
    /// or all alike, as on the equipment's sheet.
    enum class Names { DodgeKeepsItsWidth, AllNarrowed };

    /// The explanations appear on `screen`. With `bareAccuracy`, the accuracy's format, the chances and defences
    /// stand as bare numbers until the first `show`, but for the instant kill and the defences against blows.
    StatGrid(Node* screen, const GridStats& stats, const char* attackFormat = kAttackRange,
             Names names = Names::DodgeKeepsItsWidth, const char* bareAccuracy = nullptr);

    /// Cheap enough for every frame. The percent signs show from then on.
    void show(const GridStats& stats);

private:
    struct Cell;

    void addCell(const Cell& cell);
    void addNameSwitch(Node* frame, const Cell& cell);
    void explain(TextId explanation);
    void writeValues();

    Weak<Node> screen_;
    const char* attackFormat_;
    Names names_;
    /// The power's width, set by the power that the grid is built with and kept when the power later changes.
    float powerScale_;
    /// Null while the percent signs show.
    const char* bareAccuracy_ = nullptr;
    GridStats stats_;
    std::vector<Label*> values_;
};

/// Health on the left and mana on the right; its middle is free for a button or a portrait.
class VitalsBar : public Sprite {
public:
    VitalsBar();

    void showHp(double now, double most) { hp_.show(now, most); }
    void showMp(double now, double most) { mp_.show(now, most); }

private:
    struct Gauge {
        void show(double now, double most);

        ProgressTimer* bar = nullptr;
        Label* label = nullptr;
        /// A battle shows its gauges every frame, and they rarely change: the text is written only when they do.
        double shownNow = std::numeric_limits<double>::quiet_NaN();
        double shownMost = std::numeric_limits<double>::quiet_NaN();
    };

    Gauge hp_;
    Gauge mp_;
};
