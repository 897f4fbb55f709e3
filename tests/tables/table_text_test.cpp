/*
 * Holds the plain table reader to the results of the XML parser. The XML reading is the reference:
 * readTable must equal it on each text, while readPlainTable may instead return nothing. One test
 * runs short handwritten texts, well formed and broken, and the other runs the default pack's own
 * tables.
 */
#include "tables/table_text.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tables::readPlainTable;
using tables::readTable;
using tables::readXmlTable;
using tables::TableText;
using namespace std::string_literals;

void expectSame(const TableText& actual, const TableText& expected, const std::string& what) {
    EXPECT_EQ(actual.rows, expected.rows) << what;
    EXPECT_EQ(actual.name, expected.name) << what;
    EXPECT_EQ(actual.parsed, expected.parsed) << what;
    EXPECT_EQ(actual.faultLine, expected.faultLine) << what;
}

/// The plain reading takes the baker's shapes and gives up on anything else; either way a table reads as the XML
/// parser reads it.
TEST(TableText, ReadsAsTheXmlParserDoes) {
    // The flag says whether readPlainTable must take the text. False doesn't mean broken XML: a
    // comment or an attribute is enough for it to give up. The s suffix on the text with \0 keeps
    // what follows the zero byte.
    const std::pair<std::string, bool> cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n<r><c>1</c><c/><c>a &amp; b &lt;c&gt;</c></r>\n"
         "<r><c>&#32;</c><c>&#x41;&#12354;&#x1F600;</c><c>금 %d</c></r>\n</table>\n",
         true},
        {"<table/>", true},
        {"\n  <?xml version='1.0'?>\n<t><r><c>1</c></r></t>", true},
        {"<?xml version='1.0'?><?xml version='1.0'?><t/>", false},
        {"<t><r/><r><c>x</c></r></t>", true},
        {"<t>\n\t<r><c>&quot;&apos;</c><c>a>b</c><c> 2.9 </c><c>a\n b</c></r>\n</t>\n", true},
        {"<t><!-- x --><r><c>1</c></r></t>", false},
        {"<t kind='x'><r id=\"1\"><c>1</c></r></t>", false},
        {"<t><r><c>  </c><c>\n</c></r></t>", false},
        {"<t><r><c> \f</c></r></t>", false},
        {"<t><r><c>\v\n</c></r></t>", false},
        {"<t><r><c>a\fb\v</c></r></t>", true},
        {"<t><r><c>a\r\nb\rc</c></r></t>", false},
        {"<t><r><c><![CDATA[<x> & y]]></c></r></t>", false},
        {"<t><r><c><b/>x</c><c>y<b/></c></r></t>", false},
        {"<t><r><c>&nbsp; &#0; &#xD800; &#; &amp</c></r></t>", false},
        {"<t><r>x<c>1</c></r></t>", false},
        {"\xEF\xBB\xBF<t><r><c>1</c></r></t>", false},
        {"<t><r><c>1</c ></r></t>", false},
        {"<t><r><c>1</c></r></t><u/>", false},
        {"<table><r><c>1</r>", false},
        {"<table>\n<r>\n", false},
        {"", false},
        {"<?xml version='1.0'?>", false},
        {"<?xml version='1.0'\0?><t/>"s, false},
        {"just text", false},
    };
    for (const auto& [xml, plain] : cases) {
        const TableText expected = readXmlTable(xml);
        expectSame(readTable(xml), expected, xml);
        const std::optional<TableText> read = readPlainTable(xml);
        // Without this check a plain reader that refused everything would pass, since the
        // comparison below is skipped when it returns nothing.
        EXPECT_EQ(read.has_value(), plain) << xml;
        if (read) expectSame(*read, expected, xml);
    }
    EXPECT_EQ(readTable("<table><r><c>1</r>").faultLine, 1) << "a fault names its line";
    EXPECT_EQ(readTable("<t><r><c>&#32;</c></r></t>").rows, tables::Rows{{" "}});
}

TEST(TableText, EveryTableOfTheDefaultPackTakesThePlainReadingAndReadsTheSame) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZARVOLUN_ASSETS_DIR "/data")) {
        if (entry.path().extension() != ".xml") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const std::optional<TableText> plain = readPlainTable(text.str());
        // Ends the test at the first refused file, as the next line dereferences the result.
        ASSERT_TRUE(plain) << entry.path();
        expectSame(*plain, readXmlTable(text.str()), entry.path().string());
        ++files;
    }
    // The loop would pass without checking anything if it found no tables, so at least 171 must
    // have been read.
    EXPECT_GT(files, 170);
}

}  // namespace
