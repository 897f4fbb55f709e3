#include "server/game_table.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace server {

GameTable GameTable::read(const std::filesystem::path& pack, const std::string& name) {
    const std::filesystem::path file = pack / "data" / "game_data" / (name + ".xml");
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* table = nullptr;
    const tinyxml2::XMLError loaded = document.LoadFile(file.c_str());
    if (loaded == tinyxml2::XML_ERROR_FILE_NOT_FOUND)
        throw std::runtime_error("the game table " + file.string() + " is missing");
    if (loaded == tinyxml2::XML_SUCCESS) table = document.FirstChildElement("table");
    // In the words of the game's own check of its pack, which may come after the server's start.
    if (!table) throw std::runtime_error(file.string() + " does not parse");

    GameTable read;
    read.name_ = name;
    for (const auto* row = table->FirstChildElement(); row; row = row->NextSiblingElement()) {
        auto& cells = read.cells_.emplace_back();
        for (const auto* cell = row->FirstChildElement(); cell; cell = cell->NextSiblingElement()) {
            cells.emplace_back(cell->GetText() ? cell->GetText() : "");
        }
    }
    return read;
}

int GameTable::integer(std::size_t row, std::size_t column) const {
    int value = 0;
    if (row >= 1 && row <= cells_.size() && column < cells_[row - 1].size()) {
        const std::string& cell = cells_[row - 1][column];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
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
