// An arena whose monster tables have round numbers: every cell of the rows in use is set here, not by the pack.
#pragma once

#include <map>

#include "game/core/text.h"
#include "game/ui/ui.h"
#include "support/arena.h"

class MonsterArena : public Arena {
protected:
    using Cells = std::map<int, double>;
    static constexpr int kLevel = 40;
    static constexpr int kKind = 12;
    static constexpr int kBoss = 2;
    /// A monster that stands here touches a hero at `kHeroX`.
    static constexpr float kHomeX = 175;

    // clang-format off
    MonsterArena() {
        setCells(Table::MonsterStat, kLevel,
                 {{2, 1000}, {3, 7}, {4, 100.9}, {5, 200}, {6, 10}, {7, 11}, {8, 300}, {9, 12}, {10, 13}, {11, 14},
                  {12, 95}, {13, 15}, {14, 800}, {15, 2}, {28, 16}, {29, 17}, {30, 18},
                  {18, 50}, {21, 500}, {22, 3}, {23, 5}, {24, 70}, {27, 400},
                  {31, 10}, {32, 14}, {33, 2000}, {34, 20}, {35, 23}, {36, 1500}});
        setCells(Table::MonsterStat, kKind, {{19, 4}, {20, 4}, {25, 1}, {26, 3}});
        setCells(Table::InfinityBossStage, kBoss,
                 {{5, 3}, {8, kLevel}, {9, 5000}, {10, 8}, {11, 400}, {12, 500}, {13, 20}, {14, 21}, {15, 600},
                  {16, 22}, {17, 23}, {18, 24}, {19, 99}, {20, 25}, {21, 3000}, {22, 3100}, {23, 3}, {39, 26},
                  {40, 27}, {41, 28}, {48, 29},
                  {24, 60}, {25, 2}, {26, 6}, {27, 30}, {30, 700}, {31, 3}, {32, 3},
                  {42, 30}, {43, 30}, {44, 8000}, {45, 10}, {46, 7}, {47, 5000}});
        registerUi();
        player().setUILayer(Stage::add(Layer::create()));
    }
    // clang-format on

    static void setCells(Table table, int row, const Cells& cells) {
        C_XML_MGR::Rows rows = xmlManager().rows(table);
        for (const auto& [column, value] : cells) rows.at(row - 1).at(column) = std::to_string(value);
        xmlManager().setTable(table, std::move(rows));
    }

    UnitSetup entering(int type, bool elite = false, float x = kHomeX) const {
        return {.layer = layer,
                .from = {x, kGroundY},
                .home = {kHomeX, kGroundY},
                .num = type == UnitType::InfinityBoss ? kBoss : kKind,
                .level = kLevel,
                .unitType = type,
                .option = elite,
                .body = {0, 0, 120, 120},
                .runSpeed = 3.5f};
    }
    /// Worth exactly its table's gold, in eight coins.
    C_UNIT* spawn(const UnitSetup& setup) {
        draws = {setup.unitType == UnitType::InfinityBoss ? 0 : 99, 3};
        return create(setup);
    }
    C_UNIT* addMonster(bool elite = false) { return spawn(entering(UnitType::Monster, elite)); }
    C_UNIT* addBoss(float x = kHomeX) { return spawn(entering(UnitType::InfinityBoss, true, x)); }

    /// The fifteen stats that a monster's table gives, in the table's order.
    static std::vector<double> statsOf(const C_UNIT& unit) {
        return {unit.getMaxHp(), unit.getAtkSmall(), unit.getAtkLarge(), unit.getAtkMagic(),   unit.getDef(),
                unit.getPen(),   unit.getDefMagic(), unit.getPenMagic(), unit.getCrt(),        unit.getCrtDmg(),
                unit.getAcc(),   unit.getDod(),      unit.getCrt_Def(),  unit.getCrtDmg_Def(), unit.getDie_Def()};
    }

    /// Whether a label or a picture with this text or name is anywhere in the scene.
    static bool shows(const std::string& text, const Node* node = scene()) {
        if (node->describe().text == text) return true;
        return std::ranges::any_of(node->getChildren(), [&](const auto& child) { return shows(text, &*child); });
    }
};
