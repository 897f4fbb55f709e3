/*
 * Loads one XML table of the content pack into memory and converts its cells to numbers on
 * request. The whole file is read at once and its cells are kept as text, so a cell that is no
 * number shows up only when integer or number asks for it, as an exception that refuse words.
 */
#include "server/game_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "tables/table_text.h"

namespace server {

GameTable GameTable::read(const std::filesystem::path& pack, const std::string& name) {
    const std::filesystem::path file = pack / "data" / "game_data" / (name + ".xml");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("the game table " + file.string() + " is missing");
    // The file was opened at its end, so tellg gives its size; a failed tellg gives -1, which must
    // not become a huge unsigned length.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    const bool whole = static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(text.size())));
    tables::TableText table = tables::readTable(text);
    // In the words of the game's own check of its pack, which may come after the server's start.
    if (!whole || !table.parsed || table.name != "table") throw std::runtime_error(file.string() + " does not parse");

    GameTable read;
    read.name_ = name;
    read.cells_ = std::move(table.rows);
    return read;
}

int GameTable::integer(std::size_t row, std::size_t column) const {
    int value = 0;
    // Rows count from 1 and columns from 0: integer(2, 0) reads cells_[1][0]. Row 0 has to be
    // ruled out first, as row - 1 would wrap around.
    if (row >= 1 && row <= cells_.size() && column < cells_[row - 1].size()) {
        const std::string& cell = cells_[row - 1][column];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // A cell such as "12.5" stops the parse at the point and is refused, not rounded down.
        if (error == std::errc{} && end == cell.data() + cell.size()) return value;
    }
    refuse("whole number", row, column);
}

double GameTable::number(std::size_t row, std::size_t column) const {
    double value = 0;
    if (row >= 1 && row <= cells_.size() && column < cells_[row - 1].size()) {
        const std::string& cell = cells_[row - 1][column];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (error == std::errc{} && end == cell.data() + cell.size() && std::isfinite(value)) return value;
    }
    refuse("number", row, column);
}

void GameTable::refuse(const char* kind, std::size_t row, std::size_t column) const {
    throw std::runtime_error("the game table " + name_ + " has no " + kind + " in row " + std::to_string(row) +
                             ", column " + std::to_string(column));
}

}  // namespace server
