// Typed reading of game tables: `cellReal(Table::Level, level, LevelColumn::ExpNeeded)`.
#pragma once

#include <string>
#include <type_traits>

#include "game/core/table_names.h"

/// A column number, given as an enumerator of the table's column enumeration or, for runs of columns, an int.
struct Column {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Column(T column) : number(static_cast<int>(column)) {}

    /// A later column: `Column(TrackColumn::FirstEffect) + entry`.
    constexpr Column operator+(int columns) const { return number + columns; }

    int number;
};

// Rows count from 1; a row below 1 reads row 1. A cell that the pack lacks is reported and reads as "" or 0.
std::string cellText(Table table, int row, Column column);
int cellInt(Table table, int row, Column column);
double cellReal(Table table, int row, Column column);

int rowCount(Table table);

/// One row, for reading several of its cells.
struct TableRow {
    Table table;
    int row;

    std::string text(Column column) const { return cellText(table, row, column); }
    int integer(Column column) const { return cellInt(table, row, column); }
    double real(Column column) const { return cellReal(table, row, column); }
};
