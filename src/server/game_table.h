#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server {

/// A table of the game's content pack, read as the game reads it: row 1 is the first, column 0 its first cell.
class GameTable {
public:
    /// Throws std::runtime_error, naming the file, when the table is missing or does not parse.
    static GameTable read(const std::filesystem::path& pack, const std::string& name);

    std::size_t rows() const { return cells_.size(); }
    /// Throws std::runtime_error, naming the table and the cell, unless it holds a whole number.
    int integer(std::size_t row, std::size_t column) const;
    /// The same for any finite number.
    double number(std::size_t row, std::size_t column) const;
    /// The cells of a row, the empty ones too.
    std::size_t columns(std::size_t row) const { return row >= 1 && row <= cells_.size() ? cells_[row - 1].size() : 0; }

private:
    [[noreturn]] void refuse(const char* kind, std::size_t row, std::size_t column) const;

    std::string name_;
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace server
