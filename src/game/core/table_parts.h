// Cuts a large table's text into smaller tables at the boundaries of its rows, so that they can be parsed at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// At most `parts` documents of about equal size that hold the table's rows in its order: the first keeps the text's
/// beginning, the last its end, and the others a run of rows between the root's tags. If every part parses, the rows
/// of the parts are the rows of the whole. A cut in the wrong place (in a comment, or inside a row) leaves a part that
/// does not parse, and the whole must then be parsed to learn what is wrong with it. Empty when the text is too small
/// to cut, or not a table: rows are the root's children, named like its first.
std::vector<std::string> cutTableAtRows(std::string_view xml, std::size_t parts);
