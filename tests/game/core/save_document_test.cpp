/*
 * Checks that a save document's text and the MD5 digest over it stay right however its members are
 * set, removed or replaced. The document gives its text whole, as lines or as pieces, and
 * SaveDigest works from the lines, going on from checkpoints it kept earlier. Each result is
 * therefore compared with one made from scratch: OpenSSL's digest of the whole text, or a second
 * document given the same members. The last test finishes a draft after its document has moved on.
 */
#include "game/core/save_document.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <functional>

namespace {

// Hashes the whole text in one go and shares no state with SaveDigest, so a stale checkpoint shows
// up as a difference.
std::array<unsigned char, 16> md5Of(const std::string& text) {
    std::array<unsigned char, 16> bytes{};
    EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, EVP_md5(), nullptr);
    return bytes;
}

/// Enough members, of some length, for the digest to keep several checkpoints along the text.
SaveDocument largeDocument() {
    SaveDocument document;
    for (int member = 100; member < 400; ++member) {
        Json::Value record;
        record["name"] = std::string(200, 'a' + member % 26);
        record["level"] = member;
        document.set(fmt::format("member_{}", member), record);
    }
    return document;
}

TEST(SaveDocument, TheDigestIsThatOfTheWholeTextAfterAnyChange) {
    SaveDocument document = largeDocument();
    // One digest object lives through the whole list of changes, so what it kept from one text is
    // put to the test by the next.
    SaveDigest digests;
    const auto digest = [&] { return digests.of(document.lines()); };
    // The changes run in this order on one document and build on each other: "zzz" can be removed
    // as the last member only because an earlier step added it.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"none", [] {}},
        {"in the middle", [&] { document.set("member_250", 1); }},
        {"at the start", [&] { document.set("member_100", 2); }},
        {"of the last", [&] { document.set("member_399", 3); }},
        {"a member after the last", [&] { document.set("zzz", 4); }},
        {"a member before the first", [&] { document.set("MD5", "x"); }},
        {"the last removed", [&] { document.remove("zzz"); }},
        {"the later half removed from the end, so that each line becomes the last in turn",
         [&] {
             // The last member has no comma after it, so each of these 150 removals also alters
             // the line before the one that goes.
             for (int member = 399; member >= 250; --member) {
                 document.remove(fmt::format("member_{}", member));
                 ASSERT_EQ(digest(), md5Of(document.styledText())) << member;
             }
         }},
        {"a real that the text rounds", [&] { document.set("member_200", 0.1 + 0.2); }},
        {"a member changed and changed back, in a line of its own",
         [&] {
             document.set("member_150", "changed");
             // Asking for the lines here brings the changed value into them. Without this call the
             // two sets could cancel out before any line was made.
             document.lines();
             document.set("member_150", largeDocument().get("member_150"));
         }},
        {"everything replaced", [&] { document.assign(Json::Value(Json::objectValue)); }},
        {"one member into nothing", [&] { document.set("only", true); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(digest(), md5Of(document.styledText()));
        EXPECT_EQ(digest(), md5Of(document.styledText())) << "a second time, from the checkpoints";
        // A new digest object has no checkpoints, so this covers the other path, in which every
        // line is hashed.
        EXPECT_EQ(SaveDigest().of(document.lines()), md5Of(document.styledText())) << "hashed whole";
    }
}

TEST(SaveDocument, TheTextOfAChangedDocumentIsThatOfOneMadeWithItsMembers) {
    SaveDocument document = largeDocument();
    // Makes the text once, so that the edits below meet a document whose text already exists.
    document.styledText();
    document.set("member_150", 1.5);
    document.set("member_150", 2.5);
    // Members 150, 300 and 301 are each touched twice before the next text is made, and only the
    // last state of each may show.
    document.remove("member_300");
    document.set("member_300", "again");
    document.set("member_301", "gone");
    document.remove("member_301");
    document.set("new", true);

    // The yardstick reaches the same members with one edit for each and makes no text on the way.
    SaveDocument made = largeDocument();
    made.set("member_150", 2.5);
    made.set("member_300", "again");
    made.remove("member_301");
    made.set("new", true);
    const std::string text = document.styledText();
    EXPECT_EQ(text, made.styledText());
    EXPECT_NE(text.find("\"member_150\" : 2.5,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"member_300\" : \"again\","), std::string::npos);
    EXPECT_EQ(text.find("member_301"), std::string::npos);
    // Members are found by key apart from the text.
    EXPECT_EQ(document.get("member_300"), "again");
    EXPECT_EQ(document.get("member_150"), 2.5);
    EXPECT_FALSE(document.contains("member_301"));
    EXPECT_EQ(document.revision("member_301"), 0u);
    EXPECT_TRUE(document.get("member_301").isNull());
    // Lookup by key and the text must both work from the new object, so nothing in it may still
    // depend on the old one.
    SaveDocument moved = std::move(document);
    EXPECT_EQ(moved.get("member_300"), "again") << "after a move";
    EXPECT_EQ(moved.styledText(), text);
    EXPECT_EQ(SaveDigest().of(moved.lines()), SaveDigest().of(made.lines()));
}

TEST(SaveDocument, ATextWithAMemberAddedAndOneLeftOutIsThatOfSuchADocument) {
    const struct {
        const char* added;
        // A new first member, one that replaces an existing value, one that falls between 250 and
        // 251 while nothing is left out, and a new last member in place of the old last.
        const char* leftOut;
    } cases[] = {{"AAA", "member_150"}, {"member_200", "member_100"}, {"member_250x", "absent"}, {"zzz", "member_399"}};
    for (const auto& [added, leftOut] : cases) {
        SCOPED_TRACE(added);
        SaveDocument document = largeDocument();
        SaveDocument expected = largeDocument();
        expected.set(added, "value");
        expected.remove(leftOut);
        EXPECT_EQ(document.styledText(added, "value", leftOut), expected.styledText());
        EXPECT_EQ(document.styledText(), largeDocument().styledText()) << "the document itself is unchanged";
    }
}

}  // namespace

// A draft goes to the writing thread, which finishes and writes it while the game goes on changing the document.
TEST(SaveDocument, ADraftHandedOverHoldsItsTextWhateverTheDocumentDoesAfterwards) {
    SaveDocument document = largeDocument();
    // The draft fixes the name of the added member and the one left out, but gets the added value
    // only in finish.
    const SaveDocument::Draft draft = document.draft("MD5", "member_120");
    const engine::files::PiecedText pieces = document.styledPieces();
    const std::string text = document.styledText("MD5", "digest", "member_120");
    const std::string whole = document.styledText();

    // Edits, a removal, a full replacement and two new texts all happen between drafting and
    // finishing, so lines shared with the document and altered in place would show.
    document.set("member_250", "changed");
    document.remove("member_399");
    document.styledText();
    document.assign(Json::Value(Json::objectValue));
    document.styledText();
    EXPECT_EQ(draft.finish("digest").joined(), text);
    EXPECT_EQ(pieces.joined(), whole);
    // The draft's lines are those of the whole document: member_120 is still among them and "MD5"
    // is not.
    EXPECT_EQ(SaveDigest().of(draft.lines), md5Of(whole));
}
