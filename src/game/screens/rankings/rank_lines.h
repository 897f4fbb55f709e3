// The boards of the ranking and reward popups: a header bar with the columns' headings over a scrolling list of lines,
// each line the same picture with its cells. A board is declared as its rows, its height and its columns.
#pragma once

#include <functional>
#include <memory>

#include "game/core/json_reader.h"
#include "game/online/rank_entry.h"
#include "game/ui/row_list.h"

namespace rankings {

inline constexpr Color kHeadingGrey{200, 200, 200};
inline constexpr Color kCellGrey{150, 150, 150};
inline constexpr Color kGreen{0, 255, 0};

/// A cell's words for one line: its entry of the server's list, which reads as empty past the list's end or before
/// the list has come, and its index from 0.
using CellText = std::function<std::string(const JsonReader& entry, int index)>;

struct Column {
    ui::Text heading;
    /// From the middle of the header bar, and of a line.
    float headingX = 0;
    float cellX = 0;
    CellText cell;
    Color color = kCellGrey;
    bool outlined = false;
    ui::TextSize size = FontSize::Medium;
    /// A longer cell is narrowed to this width; 0 leaves it as it is.
    float fitWidth = 0;
    /// Shown until the list has come, where it differs from the cell of an empty entry.
    std::string waiting{};
    /// The cell's words name a picture, such as a guild's mark.
    bool picture = false;
    float pictureScale = 1;
};

struct LineList {
    int rows = 0;
    /// The lines are the server's list: none show until it has come, and none at all when it never does.
    bool awaitsList = false;
    /// Of the scrolling content, which does not grow with the lines.
    float height = 0;
    std::vector<Column> columns;
    /// Over the first column of lines 1, 2 and 3.
    bool medals = false;
    bool outlinedHeadings = false;
    bool greenHeader = true;
    /// The header bar's tint, where greenHeader asks for one.
    Color headerColor = kGreen;
    /// Of the header bar, from the middle of the popup's board; lower where the board's tabs would reach down to it.
    float headerY = 142;
};

/// The first column of every board: the line's place, from 1.
Column placeColumn(ui::Text heading, ui::TextSize size = FontSize::Medium);

/// One board: the header bar on the popup's board and the lines in a list on its base.
class RankLines {
public:
    RankLines(RowList* list, Sprite* board, LineList shape);

    /// Shows the first entries of a list; the lines past its end show their defaults.
    void fill(const JsonReader& entries);
    /// The bar and the lines together.
    void setVisible(bool shown);

    RowList* list() const { return list_; }

private:
    void show(const JsonReader& entries, bool waiting);

    RowList* list_;
    Sprite* header_;
    std::shared_ptr<const LineList> shape_;
};

using rank_entry::amount;
using rank_entry::playerName;
using rank_entry::wholeNumber;

}  // namespace rankings
