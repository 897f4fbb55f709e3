#pragma once

#include <vector>

#include "game/combat/monsters/loot_rules.h"
#include "game/combat/monsters/pickups.h"

/// The steps in which a kill is paid. Each kind of monster lists its own, and they read the monster's table row.
class Spoils {
public:
    Spoils(const DropSite& site, TableRow row) : site_(site), row_(row) {}

    bool wins(const rules::Odds& odds) const;
    /// With a full inventory it tells the player so, and does not roll.
    bool winsItem(const rules::Odds& odds) const;

    /// Pickups, as many as the range at `count` gives, times `factor`.
    void scatter(pickups::Kind kind, Column count, float factor = 1) const;
    /// The stones' bonus comes on top.
    void giveExperience(Column amount, double factor = 1) const;
    /// One count, times `factor`, of each of the materials.
    void giveMaterials(const std::vector<rules::MaterialShare>& shares, Column count, float factor = 1) const;

private:
    DropSite site_;
    TableRow row_;
};

/// "+ 3 Ruby", with the material's icon, as the share's timing says.
void announceMaterial(const rules::MaterialShare& share, int amount);

/// What the VIP boost and the equipped stones make of a monster's gold.
double withGoldBonuses(double gold);
