// Small game tables whose cells are easy to recognise in a result.
#pragma once

#include <functional>

#include "game/core/format.h"
#include "game/core/xml_manager.h"
#include "game/items/item_parts.h"

inline void fillTable(Table table, int rows, int columns, const std::function<double(int row, int column)>& cell) {
    C_XML_MGR::Rows cells(rows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells[row - 1].push_back(formatText("%.4f", cell(row, column)));
    }
    xmlManager().setTable(table, std::move(cells));
}

/// Two stars; basic slot n (from 1) is 100 n + the row; the price is ten times the row.
inline void fillPartTables() {
    for (int part = 0; part < ITEM::kPartCount; ++part) {
        fillTable(findPart(part)->table, 50 * findPart(part)->looks, 15, [](int row, int column) {
            if (column == 3) return (row - 1) % 50 + 1;
            if (column == 4) return 2;
            if (column == 11) return 10 * row;
            return column == 14 ? 10 : 100 * (column - 4) + row;
        });
    }
    // With two stars, a stat's option runs from its number to two more.
    fillTable(Table::ItemOptionValue, 14, 6, [](int stat, int column) {
        return column == 4 ? stat : column == 5 ? stat + 2 : 0;
    });
}

/// A grade draw of 10 g gives grade g to drops and free draws; each other source has bands of its own width.
inline void fillOddsTables() {
    fillTable(Table::ItemProb, 200, 14, [](int, int) { return 1; });
    fillTable(Table::ItemGradeProb, 8, 8, [](int row, int column) { return row * (column == 3 ? 10 : column); });
    fillTable(Table::BossItemGradeProb, 7, 4, [](int row, int) { return row * 2; });
    fillTable(Table::ItemLevelGroupGachaProb, 27, 5,
              [](int row, int column) { return column == 1 ? 24 + 2 * row : 10.5 * row; });
}

/// Row r gives item levels from `offset` + r to nine more.
inline void fillLevelRanges(Table monsters, int lowColumn, int offset) {
    fillTable(monsters, 60, 30, [=](int row, int column) { return offset + row + (column == lowColumn ? 0 : 10); });
}

/// Weapons succeed below 500, slip below 100 and gain 10% a level; other parts 700, 200 and 5%.
inline void fillUpgradeTable() {
    fillTable(Table::ItemUpgradeValue, 100, 9, [](int row, int column) {
        return std::array{0, 0, 500, 100, 10 * (row - 1), 0, 700, 200, 5 * (row - 1)}[column];
    });
}

/// A stat of grade g runs from 100 g + its number to five more. Every recipe needs 50 of material 1.
inline void fillStoneTables() {
    fillTable(Table::Stone, 25, 9, [](int row, int column) { return 10 * row + column; });
    const auto range = [](int stat, int column) { return 100 * ((column - 3) / 2) + stat + (column % 2 ? 0 : 5); };
    fillTable(Table::StoneBasic, 10, 13, range);
    fillTable(Table::StoneOption, 29, 13, range);
    fillTable(Table::Craft, 37, 29, [](int, int column) { return column == 7 ? 50 : 0; });
}
