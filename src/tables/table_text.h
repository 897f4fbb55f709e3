// The text of a table of the pack: an XML document whose first element is the table, its child elements the rows in
// order and theirs the cells, whatever their names. A cell's value is its text, exactly as written once its entities
// are replaced, with its blanks and line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

using Rows = std::vector<std::vector<std::string>>;

struct TableText {
    /// As far as the text could be read; each row and the list of them take no more room than they hold.
    Rows rows;
    /// The first element's name; empty when there is none.
    std::string name;
    /// Whether the whole text is XML and holds an element.
    bool parsed = false;
    /// Where the text stops being XML, from 1; 0 when it does not.
    int faultLine = 0;
};

/// Any XML document: the plain reading below where it can, else `readXmlTable`.
TableText readTable(std::string_view xml);

/// Any XML document, by the XML parser.
TableText readXmlTable(std::string_view xml);

/// The tables as the baker writes them, read in a single pass: a declaration, then elements with no attributes, and
/// text with no line break but a line feed and no entity but the five named ones and numbers. Nothing when the text
/// holds anything else, which `readTable` then reads as XML in general.
std::optional<TableText> readPlainTable(std::string_view xml);

}  // namespace tables
