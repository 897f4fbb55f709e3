/*
 * Passes each reading on to the shared table manager. Integers are parsed from the cell's text on
 * every call, while reals come from the manager's store of numbers already parsed.
 */
#include "game/core/tables.h"

#include "game/core/numbers.h"
#include "game/core/xml_manager.h"

std::string cellText(Table table, int row, Column column) {
    return xmlManager().cell(table, row, column.number);
}

int cellInt(Table table, int row, Column column) {
    return parseInt(xmlManager().cell(table, row, column.number));
}

double cellReal(Table table, int row, Column column) {
    return xmlManager().real(table, row, column.number);
}

int rowCount(Table table) {
    return static_cast<int>(xmlManager().rows(table).size());
}
