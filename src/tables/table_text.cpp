/*
 * Turns the text of a table into rows of cells by two routes that fill the same structure. The
 * first is a strict forward pass with one cursor, in which a false from any step travels up
 * through the callers and ends the pass. The half-filled table is then dropped, and `readTable`
 * has tinyxml2 read the same text again from its start. A refusal therefore costs time, not data,
 * so a doubtful case in the strict pass belongs on the refusing side. Both routes hand over cells
 * one by one and close each row with `end()`, rows without cells included.
 */
#include "tables/table_text.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace tables {
namespace {

/// Gathers a row's cells, then keeps them in a list of their own number.
class RowBuilder {
public:
    // Holds a reference to the caller's list, which must outlive the builder.
    explicit RowBuilder(Rows& rows) : rows_(rows) {}
    ~RowBuilder() { rows_.shrink_to_fit(); }

    void add(std::string cell) { cells_.push_back(std::move(cell)); }
    void add(std::string_view cell) { cells_.emplace_back(cell); }
    // The new row is built from a range of known length, so it gets room for just its cells.
    // `cells_` is cleared but keeps its own buffer for the next row. A row without cells still
    // adds an empty list, so later rows keep their positions.
    void end() {
        rows_.emplace_back(std::make_move_iterator(cells_.begin()), std::make_move_iterator(cells_.end()));
        cells_.clear();
    }

private:
    Rows& rows_;
    std::vector<std::string> cells_;
};

// Each value is a bit of its own, so one byte can belong to several classes at once.
enum CharacterClass : std::uint8_t {
    kBlank = 1,
    kNameStart = 2,
    kNameChar = 4,
    kEndsPlainText = 8,
    /// What the XML parser counts as white space in a text, where a text of nothing else is dropped.
    kWhiteSpace = 16,
};

/// What each byte may be, looked up once a byte in the loops over the text.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\n'}) classes[static_cast<unsigned char>(c)] = kBlank | kWhiteSpace;
    // A carriage return is white space but not `kBlank`, so one between tags stops `skipBlanks`
    // and the strict pass refuses the text.
    for (const char c : {'\v', '\f', '\r'}) classes[static_cast<unsigned char>(c)] = kWhiteSpace;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':')
            classes[c] = kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') classes[c] = kNameChar;
    }
    // Adds the bit with `|=` because '\r' already carries `kWhiteSpace`, which an assignment would
    // wipe.
    for (const char c : {'<', '&', '\r', '\0'}) classes[static_cast<unsigned char>(c)] |= kEndsPlainText;
    return classes;
}();

// The cast matters where `char` is signed: a UTF-8 byte from 0x80 up would otherwise give a
// negative index. Such bytes have no class, so they pass as plain text but end a name.
bool is(char c, CharacterClass kind) {
    return (kClasses[static_cast<unsigned char>(c)] & kind) != 0;
}

// Expects a code that `entity` has already checked, as it tests neither the upper limit nor
// surrogates. For example, 0xe9 takes the two-byte branch: 0xc0 | 3 gives 0xc3, and 0x80 | 0x29
// gives 0xa9.
void appendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

/// One pass over a table as the baker writes it; it gives up at the first thing that it does not expect.
class PlainReader {
public:
    explicit PlainReader(std::string_view xml) : at_(xml.data()), end_(xml.data() + xml.size()) {}

    bool read(TableText& table) {
        skipBlanks();
        if (startsWith("<?")) {
            const std::string_view rest(at_, end_ - at_);
            const std::size_t close = rest.find("?>");
            // The XML parser refuses a declaration that holds a NUL.
            if (close == std::string_view::npos || rest.substr(0, close).find('\0') != std::string_view::npos) {
                return false;
            }
            at_ += close + 2;
            skipBlanks();
        }
        std::string_view root;
        bool empty = false;
        if (!startTag(root, empty)) return false;
        table.name = root;
        {
            RowBuilder rows(table.rows);
            if (!empty && !readRows(root, rows)) return false;
        }
        skipBlanks();
        table.parsed = at_ == end_;
        return table.parsed;
    }

private:
    bool startsWith(std::string_view text) const {
        // The length is compared first, so that the view never reaches past `end_`.
        return static_cast<std::size_t>(end_ - at_) >= text.size() && std::string_view(at_, text.size()) == text;
    }

    void skipBlanks() {
        while (at_ != end_ && is(*at_, kBlank)) ++at_;
    }

    /// `<name>` or `<name/>`.
    bool startTag(std::string_view& name, bool& empty) {
        if (at_ == end_ || *at_ != '<') return false;
        // The cursor is not put back on a later failure, since a refusal ends the whole pass.
        const char* const start = ++at_;
        if (at_ == end_ || !is(*at_, kNameStart)) return false;
        while (at_ != end_ && is(*at_, kNameChar)) ++at_;
        name = std::string_view(start, at_ - start);
        empty = startsWith("/>");
        if (empty) {
            at_ += 2;
            return true;
        }
        // A blank after the name, and so an attribute, is refused here.
        if (at_ == end_ || *at_ != '>') return false;
        ++at_;
        return true;
    }

    /// `</name>`, when it comes next.
    bool endTag(std::string_view name) {
        if (!startsWith("</")) return false;
        const char* const name_at = at_ + 2;
        // The extra one is for the '>', which makes the index `name.size()` valid. For `row`, four
        // bytes must follow the "</".
        if (static_cast<std::size_t>(end_ - name_at) < name.size() + 1 ||
            std::string_view(name_at, name.size()) != name || name_at[name.size()] != '>') {
            return false;
        }
        at_ = name_at + name.size() + 1;
        return true;
    }

    bool readRows(std::string_view root, RowBuilder& rows) {
        for (;;) {
            skipBlanks();
            if (startsWith("</")) return endTag(root);
            std::string_view row;
            bool empty = false;
            if (!startTag(row, empty)) return false;
            if (!empty && !readCells(row, rows)) return false;
            rows.end();
        }
    }

    // A cell that holds an element fails here: `readText` stops at the inner '<', and `endTag`
    // does not find the cell's own closing tag.
    bool readCells(std::string_view row, RowBuilder& rows) {
        for (;;) {
            skipBlanks();
            if (startsWith("</")) return endTag(row);
            std::string_view cell;
            bool empty = false;
            if (!startTag(cell, empty)) return false;
            std::string_view raw;
            std::string text;
            bool plain = true;
            if (!empty && (!readText(raw, text, plain) || !endTag(cell))) return false;
            // Most texts are plain, and are made where they are kept.
            plain ? rows.add(raw) : rows.add(std::move(text));
        }
    }

    /// The text up to the next tag: in `raw` when it is `plain`, and in `text` when it holds an entity. XML in general
    /// drops a text of white space alone, which is left to it.
    bool readText(std::string_view& raw, std::string& text, bool& plain) {
        const char* const start = at_;
        while (at_ != end_ && !is(*at_, kEndsPlainText)) ++at_;
        if (at_ == end_) return false;
        plain = *at_ == '<';
        if (!plain) return readEntities(start, text);
        raw = std::string_view(start, at_ - start);
        // Emptiness is tested first because `all_of` is true of an empty range, and `<c></c>` is a
        // valid empty cell.
        return raw.empty() || !std::ranges::all_of(raw, [](char c) { return is(c, kWhiteSpace); });
    }

    /// The rest of a text that holds an entity, or a byte that XML in general reads in its own way.
    bool readEntities(const char* start, std::string& text) {
        // Goes on from the byte that stopped `readText`; those before it are already known to hold
        // no '\r' or NUL.
        for (; at_ != end_ && *at_ != '<'; ++at_) {
            if (*at_ == '\r' || *at_ == '\0') return false;
        }
        if (at_ == end_) return false;
        const std::string_view raw(start, at_ - start);
        // An entity is longer in the source than the bytes it stands for, so this room is enough.
        text.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                text += raw[i];
            } else if (!entity(raw, i, text)) {
                return false;
            }
        }
        return true;
    }

    /// The entity at `i`, which is left at its semicolon.
    static bool entity(std::string_view raw, std::size_t& i, std::string& text) {
        constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        const std::string_view rest = raw.substr(i);
        for (const auto& [name, character] : kNamed) {
            if (rest.starts_with(name)) {
                text += character;
                // Stops on the semicolon because the caller's loop steps past it. In "a&lt;b", `i`
                // goes from 1 to 4, and the loop resumes at 5 with the 'b'.
                i += name.size() - 1;
                return true;
            }
        }
        if (!rest.starts_with("&#")) return false;
        const bool hex = rest.size() > 2 && rest[2] == 'x';
        std::size_t digit = hex ? 3 : 2;
        std::uint32_t code = 0;
        // Keeps `code` at 0xffffff or less, so it cannot overflow before the range check. Leading
        // zeros count too, and a decimal code of seven digits is left to the XML parser.
        constexpr std::size_t kMostDigits = 6;
        const std::size_t first = digit;
        for (; digit < rest.size() && rest[digit] != ';'; ++digit) {
            const char c = rest[digit];
            int value = -1;
            if (c >= '0' && c <= '9') value = c - '0';
            if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
            if (value < 0 || digit - first >= kMostDigits) return false;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
        }
        constexpr std::uint32_t kLastCode = 0x10ffff;
        // Refuses, in turn, "&#;", a number without a semicolon, zero, a code past Unicode's last,
        // and the UTF-16 surrogates, which are not characters.
        if (digit == first || digit == rest.size() || code == 0 || code > kLastCode ||
            (code >= 0xd800 && code < 0xe000)) {
            return false;
        }
        appendUtf8(text, code);
        i += digit;
        return true;
    }

    const char* at_;
    const char* const end_;
};

}  // namespace

std::optional<TableText> readPlainTable(std::string_view xml) {
    TableText table;
    if (!PlainReader(xml).read(table)) return std::nullopt;
    return table;
}

TableText readTable(std::string_view xml) {
    // `*plain` is an lvalue, so without the move the rows would be copied.
    if (std::optional<TableText> plain = readPlainTable(xml)) return std::move(*plain);
    return readXmlTable(xml);
}

TableText readXmlTable(std::string_view xml) {
    TableText table;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const bool parsed = document.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS;
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    // A document of comments alone can parse without a fault and still have no element, hence both
    // conditions.
    table.parsed = parsed && root;
    table.faultLine = document.ErrorLineNum();
    if (!root) return table;
    table.name = root->Name();
    RowBuilder rows(table.rows);
    for (const auto* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
        for (const auto* cell = row->FirstChildElement(); cell; cell = cell->NextSiblingElement()) {
            // `GetText` gives null for a cell without text; the empty string put in its place
            // keeps the cells after it in their columns.
            rows.add(std::string_view(cell->GetText() ? cell->GetText() : ""));
        }
        rows.end();
    }
    return table;
}

}  // namespace tables
