/*
 * Checks the way of a table from XML to the text a player reads. Rows are found by a number that
 * starts at 1 and cells by one that starts at 0; what is absent reads as empty or 0 and goes to a
 * handler, whose reports the fixture collects. Further tests load whole packs, several files at a
 * time, and cut large tables into parts that must join to the same rows. The manager, the text
 * language and the handler are shared between tests, so the fixture resets them.
 */
#include "game/core/tables.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdio>

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "game/core/name_info.h"
#include "game/core/table_parts.h"
#include "game/core/text.h"
#include "game/core/xml_manager.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Tables : public testing::Test {
protected:
    Tables() {
        // The handler writes into this fixture's list, so the destructor has to take it away
        // before the list is gone.
        engine::setMissingHandler([this](const std::string& what) { missing.push_back(what); });
    }
    ~Tables() override {
        engine::setMissingHandler({});
        setTextLanguage(NAMEINFO::kEnglish);
        C_XML_MGR::release();
    }

    std::vector<std::string> missing;
};

TEST_F(Tables, CellsAreFoundByPositionAndKeepTheirText) {
    // Any element directly under the root is a row, whatever its name, and comments are passed
    // over. An empty element still counts as a cell, so the text in the second row has position 1.
    // Spaces and line breaks inside a cell are kept.
    xmlManager().setTable(Table::Shop, C_XML_MGR::parse("<?xml version='1.0'?><t><!-- x -->"
                                                        "<r><a>first</a><b> 2.9 </b></r>"
                                                        "<other><c/><c>a &amp; b\n c</c></other></t>"));
    EXPECT_EQ(cellText(Table::Shop, 1, 0), "first");
    EXPECT_EQ(cellText(Table::Shop, 1, 1), " 2.9 ");
    EXPECT_EQ(cellInt(Table::Shop, 1, 1), 2);
    EXPECT_EQ(cellReal(Table::Shop, 1, 1), 2.9);
    // Text that is no number reads as 0 and is not reported as missing.
    EXPECT_EQ(cellInt(Table::Shop, 1, 0), 0);
    EXPECT_EQ(xmlManager().getXmlGameData("shop", 2, 1), "a & b\n c");
    EXPECT_EQ(cellText(Table::Shop, 0, -1), "first") << "before the start reads the start";
    EXPECT_THAT(missing, IsEmpty());
}

// A number is read from its cell's text once and kept, until the table is set anew.
TEST_F(Tables, ATableSetAnewReadsItsOwnNumbers) {
    // The same cell gets a new value each round, so a number kept from the table before would show
    // at once.
    for (const char* number : {"1.5", "2", "-3.25", "4", "5e2", "6"}) {
        xmlManager().setTable(Table::Shop, {{"first", number}});
        EXPECT_EQ(cellReal(Table::Shop, 1, 1), std::stod(number));
        EXPECT_EQ(cellReal(Table::Shop, 1, 1), std::stod(number)) << "read a second time";
    }
    // The row has two cells. Position 3 gives 0 and makes the one report expected below.
    EXPECT_EQ(cellReal(Table::Shop, 1, 3), 0) << "beyond the row";
    EXPECT_THAT(missing, SizeIs(1));
}

TEST_F(Tables, WhatThePackLacksReadsEmptyAndIsReported) {
    xmlManager().setTable(Table::Shop, {{"1", ""}});
    EXPECT_EQ(cellText(Table::Shop, 2, 0), "");
    EXPECT_EQ(cellInt(Table::Shop, 1, 5), 0);
    EXPECT_EQ(xmlManager().getXmlGameData("no_such_table", 1, 0), "");
    EXPECT_EQ(text({"main", 1}), "");
    // One report for each: a row past the end, a cell past the end, an unknown table and an
    // unknown text group.
    EXPECT_THAT(missing, SizeIs(4));
}

TEST_F(Tables, ALanguageIsItsColumnAndFallsBackToTheFirst) {
    xmlManager().setTable(Table::Shop, {{"a table of the same name"}});
    // Position 0 holds no language. Korean is at 1 and English at 2; there is no cell for French,
    // so it gets the Korean text. The table set above has the same name and must not be mistaken
    // for the group.
    xmlManager().setTextGroup("shop", {{"unused", "금 %d", "%d gold"}});
    std::vector<std::string> texts;
    for (int language : {NAMEINFO::kKorean, NAMEINFO::kEnglish, NAMEINFO::kFrench}) {
        setTextLanguage(language);
        texts.push_back(text({"shop", 1}, 5));
    }
    EXPECT_THAT(texts, ElementsAre("금 5", "5 gold", "금 5"));
}

TEST_F(Tables, TheDefaultPackHasAFileForEveryName) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    for (std::string_view name : kTableNames) {
        EXPECT_TRUE(engine::files::exists(formatText("data/game_data/%s.xml", name))) << name;
    }
    for (std::string_view name : kTextGroupNames) {
        EXPECT_TRUE(engine::files::exists(formatText("data/game_text/%s.xml", name))) << name;
    }
}

// The tables stay for as long as the game runs, and their lists of cells, grown a cell at a time, took about a third
// more than their cells: 5 MB of a late player's game.
TEST_F(Tables, TheDefaultPackLoadsIntoTablesThatTakeNoMoreRoomThanTheirRowsAndCells) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    ASSERT_TRUE(xmlManager().loadXmlDataAll()) << xmlManager().loadFault();
    std::size_t largest = 0;
    for (std::size_t table = 0; table < kTableNames.size(); ++table) {
        // The cast relies on the values of Table running in the order of kTableNames.
        const C_XML_MGR::Rows& rows = xmlManager().rows(static_cast<Table>(table));
        largest = std::max(largest, rows.size());
        // Capacity beyond the size is memory that stays taken for as long as the table is held.
        EXPECT_EQ(rows.capacity(), rows.size()) << kTableNames[table];
        const auto roomy = std::ranges::find_if(rows, [](const auto& row) { return row.capacity() != row.size(); });
        // Adds 1 so that the message names the row by the number used to look it up.
        EXPECT_EQ(roomy, rows.end()) << kTableNames[table] << " row " << (roomy - rows.begin() + 1);
    }
    // Guards the test itself: without a table this large, the joining of parts would not have been
    // covered.
    EXPECT_GT(largest, 3'000u) << "the largest, which is read in parts and joined";
}

/// Files are read several at once: each must still land in its own table, and the fault named is the first in the
/// order of the files, whichever thread met it first.
TEST_F(Tables, ALoadFillsEachTableFromItsOwnFileAndNamesTheFirstFault) {
    const TempDir pack;
    const auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(pack / path).parent_path());
        ASSERT_TRUE(engine::files::writeAtomically(pack / path, text));
    };
    // Every row carries the table's name and its own number, so rows that land in the wrong table
    // or order can be told apart.
    const auto tableOf = [](std::string_view name, int rows) {
        std::string xml = "<table>";
        for (int row = 1; row <= rows; ++row) xml += formatText("<r><c>%s</c><c>%d</c></r>", name, row);
        return xml + "</table>";
    };
    for (std::string_view name : kTableNames) write(formatText("data/game_data/%s.xml", name), tableOf(name, 2));
    for (std::string_view name : kTextGroupNames) write(formatText("data/game_text/%s.xml", name), tableOf(name, 1));
    write("data/game_sounds/soundlist.xml", tableOf("sound", 1));
    // The largest file comes last in the order and is read first.
    const std::string_view last = kTableNames.back();
    // Replaces the two rows written above with 20'000.
    write(formatText("data/game_data/%s.xml", last), tableOf(last, 20'000));
    engine::files::setAssetRoot(pack.path().string());

    ASSERT_TRUE(xmlManager().loadXmlDataAll()) << xmlManager().loadFault();
    for (std::string_view name : kTableNames) {
        EXPECT_EQ(xmlManager().getXmlGameData(name, 2, 0), name);
        EXPECT_EQ(xmlManager().getXmlGameData(name, 2, 1), "2");
    }
    EXPECT_EQ(xmlManager().getXmlGameData(last, 20'000, 1), "20000");
    EXPECT_EQ(xmlManager().getXmlGameText(kTextGroupNames.back(), 1, 0), kTextGroupNames.back());
    EXPECT_EQ(xmlManager().getXmlGameSounds("soundlist", 1, 1), "1");

    // Three faults at once: the last table is cut short, the second text group is gone and the
    // third table has a tag closed wrongly. The third table comes first in the order of the files,
    // so it is the one to be named.
    write(formatText("data/game_data/%s.xml", last), "<table><r>");
    std::filesystem::remove(pack / formatText("data/game_text/%s.xml", kTextGroupNames[1]));
    write(formatText("data/game_data/%s.xml", kTableNames[2]), "<table><r><c>1</r>");
    EXPECT_FALSE(xmlManager().loadXmlDataAll());
    EXPECT_EQ(xmlManager().loadFault(), formatText("data/game_data/%s.xml does not parse (line 1)", kTableNames[2]));
    EXPECT_EQ(xmlManager().getXmlGameData(kTableNames[3], 1, 0), kTableNames[3]) << "the others are read";

    // A large file is parsed in parts; the fault of one of them is found where the whole fails.
    write(formatText("data/game_data/%s.xml", kTableNames[2]), tableOf(kTableNames[2], 2));
    // With this and the line above, two of the faults are mended, and only the last table can
    // still fail.
    write(formatText("data/game_text/%s.xml", kTextGroupNames[1]), tableOf(kTextGroupNames[1], 1));
    std::string broken = "<table>";
    for (int row = 1; row <= 20'000; ++row) broken += row == 15'000 ? "\n<r><c>1</r>" : "\n<r><c>1</c></r>";
    write(formatText("data/game_data/%s.xml", last), broken + "\n</table>");
    EXPECT_FALSE(xmlManager().loadXmlDataAll());
    EXPECT_EQ(xmlManager().loadFault(), formatText("data/game_data/%s.xml does not parse (line 15001)", last));
    // Faults of a load are told by loadFault and do not go to the handler.
    EXPECT_THAT(missing, IsEmpty());
}

/// A large table is parsed in parts: together they must hold the rows of the whole, in order, whatever the text
/// around them, and a part that does not parse must not hide where the whole fails.
TEST_F(Tables, ALargeTableParsedInPartsHoldsTheRowsOfTheWhole) {
    // The text is full of traps for a search by tag: an <r> inside a comment, an attribute on the
    // root, and below it the names "rows" and "rr", which begin like "r" but are different
    // elements.
    std::string xml = "<?xml version='1.0'?>\n<!-- <r> in a comment before the root -->\n<table kind='x'>";
    for (int row = 1; row <= 50; ++row) {
        xml += row % 7 == 0 ? "<r/>"
                            : formatText("\n<r><c>%d</c><rows>a &amp; b</rows><c/></r><rr><c>%d</c></rr>", row, row);
    }
    xml += "\n</table>\n";
    const C_XML_MGR::Rows whole = C_XML_MGR::parse(xml);
    // Seven of the 50 rows are written as <r/>, and each of the other 43 brings an <rr> row along,
    // which makes 93.
    ASSERT_THAT(whole, SizeIs(50 + 43));
    for (std::size_t parts = 2; parts <= 9; ++parts) {
        const std::vector<std::string> documents = cutTableAtRows(xml, parts);
        // Stops here on a wrong count, since front and back need at least one document.
        ASSERT_THAT(documents, SizeIs(parts));
        EXPECT_TRUE(documents.front().starts_with("<?xml")) << "the first keeps the beginning";
        EXPECT_TRUE(documents.back().ends_with("</table>\n")) << "the last keeps the end";
        C_XML_MGR::Rows joined;
        for (const std::string& document : documents) {
            // Each part must parse as a document of its own, and joining them in order must give
            // the rows of the whole.
            for (auto& row : C_XML_MGR::parse(document)) joined.push_back(std::move(row));
        }
        EXPECT_EQ(joined, whole) << parts << " parts";
    }
    // Where there is nothing to divide, or the table has no proper end, the result is an empty
    // list and not a single part.
    for (const char* notATable : {"", "no tags", "<table/>", "<table></table>", "<table><r>1</r>", "<t><r/></t>"}) {
        EXPECT_THAT(cutTableAtRows(notATable, 4), IsEmpty()) << notATable;
    }
}

TEST_F(Tables, FormatsConvertTheirArguments) {
    // The argument's type decides, not the letter: 2.9 under %d is cut to 2, and a number may
    // stand under %s. Too large a value stops at 9000000000000000000, and surplus arguments are
    // ignored. What is not accepted as a placeholder stays in the text as written, such as "% d"
    // in "10% damage", %n, or a huge width.
    const std::pair<std::string, const char*> cases[] = {
        {formatText("%s +%d", "Ruby", 3), "Ruby +3"},
        {formatText("%02d|%-3d|%.1f%%", 7, 7, 12.34), "07|7  |12.3%"},
        {formatText("%d %.0f %.2Lf", 2.9, 3, 1.5f), "2 3 1.50"},
        {formatText("%d", 1e30), "9000000000000000000"},
        {formatText("%s %s", 4, 2.5), "4 2.5"},
        {formatText("%u gold", 1, "surplus"), "1 gold"},
        {formatText("10% damage, 100%", 1), "10% damage, 100%"},
        {formatText("%n %*d %99999999d", 1), "%n %*d %99999999d"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Tables, WholeNumbersArePaddedAsPrintfPadsThem) {
    // Mixes widths, zeros, signs and precisions, including odd ones such as a lone 0, because the
    // padding must match printf for every combination with the values below.
    for (const char* layout : {"%", "%3", "%03", "%0", "%00", "%12", "%020", "%-4", "%+3", "%.3", "%05.2"}) {
        for (const char kind : {'d', 'i', 's'}) {
            // LLONG_MIN is included because its positive counterpart does not fit in a long long,
            // so code that turns the sign round first would overflow.
            for (const long long value : {0LL, 7LL, -7LL, 42LL, -42LL, 123456LL, -123456LL, LLONG_MAX, LLONG_MIN}) {
                char expected[64];
                // The expected text comes from snprintf with the same layout and lld, even for %s,
                // since a whole number under %s is padded as a number. The longest value takes 20
                // characters, well within the buffer.
                std::snprintf(expected, sizeof expected, (std::string(layout) + "lld").c_str(), value);
                EXPECT_EQ(formatText(std::string("<") + layout + kind + ">", value), std::string("<") + expected + ">")
                    << layout << kind << " of " << value;
            }
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Tables, AFormatThatDoesNotFitItsArgumentsIsReported) {
    // A placeholder without an argument leaves nothing in the text and makes one report.
    EXPECT_EQ(formatText("%d and %s", 1), "1 and ");
    // A word where a number belongs is put in as it is, precision and all left aside, and makes
    // the second report.
    EXPECT_EQ(formatText("%.1f gold", "much"), "much gold");
    EXPECT_THAT(missing, SizeIs(2));
}

}  // namespace
