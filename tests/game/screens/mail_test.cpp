/*
 * Plays the mail popup against server replies and checks which claims are sent, what they pay and
 * which rows remain. Most tests queue canned replies first, because opening the popup asks for
 * notices, gifts and member gifts in that order and each request takes the next reply. A press on
 * a row then sends a claim, and letAnswer() gives its reply time to arrive and be noticed. The
 * scripts and bodies gathered by the fixture show what was sent. The gift tables are also checked
 * directly, without a popup.
 */
#include "engine/text/utf8.h"
#include "game/online/server_text.h"
#include "game/screens/mail/gift_kinds.h"
#include "game/screens/mail/gift_lists.h"
#include "game/screens/popup_player.h"

namespace {

using testing::StartsWith;

const std::string kRowButton = "popup_btn_basic.png";

// Builds a gift list in the server's form. list_no is the place in the list, counted from 1, while
// the title carries the type: {51, 50} gives mail 1 "Gift 51" and mail 2 "Gift 50", each with a
// value of 5.
std::string giftsOf(std::initializer_list<int> types) {
    std::string list;
    for (int number = 0; const int type : types) {
        list +=
            formatText(R"(%s{"list_no":%d,"gift_type":%d,"gift_value":5,"post_title":"Gift %d","post_desc":"For you"})",
                       number ? "," : "", number + 1, type, type);
        ++number;
    }
    return "{\"post\":[" + list + "]}";
}

using RealMailTest = PopupPlayer<RealServerTest>;

TEST_F(RealMailTest, ANoticeIsReadAndACouponsGiftsAreClaimed) {
    openAccount();
    gameServer().onPostCouponResult(nullptr, "WELCOME");
    settle();
    takeToasts();
    // Read after the coupon has been answered, so the 500 checked below can only come from
    // claiming the mail.
    const double dia = player().getDia();
    open(E_POPUPLIST::Post);
    shot("mail_notices");
    press(kRowButton);
    wait(0.5f);
    shot("mail_notice");
    EXPECT_TRUE(sees("Launch day"));
    press("OK");

    press("Gifts");
    shot("mail_gifts");
    const Rect top = boxesOf(kRowButton).at(0);
    press(kRowButton);
    letAnswer();
    EXPECT_EQ(player().getDia(), dia + 500);
    EXPECT_THAT(boxesOf(kRowButton), ElementsAre(top)) << "the other row has moved up";
}

class MailTest : public PopupPlayer<CannedServerTest> {
protected:
    // Queues the three replies of an opening, opens the popup and turns to the gifts tab. The
    // notice list holds an empty object and a bare number, so each opening also has to survive
    // entries without the usual fields. The requests made by the opening are forgotten, which
    // leaves only later claims in `scripts` and `bodies`.
    Custom_Pop* openWith(const std::string& gifts, const std::string& memberGifts = "{}") {
        for (const std::string& reply : {std::string(R"({"notice":[{},7]})"), gifts, memberGifts}) willReply(reply);
        Custom_Pop* popup = open(E_POPUPLIST::Post);
        popup->setTab(1);
        forget();
        return popup;
    }

    void forget() {
        scripts.clear();
        bodies.clear();
    }

    /// The one label shown whose words begin so: on one line, no taller than `line`, and inside a row.
    static void expectOneLineInARow(const std::string& start, const Rect& line) {
        std::vector<driver::Sight> found;
        for (const driver::Sight& sight : driver::look()) {
            if (sight.text.starts_with(start)) found.push_back(sight);
        }
        // An assertion and not an expectation, because found[0] is read next. It ends only this
        // helper; the calling test goes on.
        ASSERT_EQ(found.size(), 1u) << start;
        const Rect words = found[0].box;
        EXPECT_EQ(found[0].text.find_first_of("\n\a"), std::string::npos) << start;
        EXPECT_LE(words.size.height, line.size.height) << start;
        const std::vector<Rect> rows = boxesOf("popup_back_b.png");
        // One and the same row must hold both the top left and the bottom right corner of the
        // words, so a label that runs over into the next row fails.
        EXPECT_TRUE(std::ranges::any_of(rows, [&](const Rect& row) {
            return row.contains({words.minX(), words.minY()}) && row.contains({words.maxX(), words.maxY()});
        })) << start;
    }
};

TEST_F(MailTest, QuickClaimsPayTheirOwnGiftsEvenAfterClosing) {
    const double gold = player().getGold(), dia = player().getDia();
    Custom_Pop* popup = openWith(giftsOf({1, 2}));
    // A claim that succeeds is answered with the bare amount. Type 1 pays gold and type 2
    // diamonds, so each total must rise by 5; if both replies paid the same gift, one would rise
    // by 10 and the other not at all.
    willReply("5");
    willReply("5");
    const std::vector<Rect> buttons = boxesOf(kRowButton);
    for (const Rect& button : buttons) {  // Within one frame, so before any reply.
        input().touchBegan(button.centre());
        input().touchEnded(button.centre());
    }
    popup->close();
    letAnswer();
    // Compared by their beginnings only, since the request id that follows is not known to the
    // test.
    EXPECT_THAT(bodies, ElementsAre(StartsWith("user_uuid=id1&list_no=1&request_id="),
                                    StartsWith("user_uuid=id1&list_no=2&request_id=")));
    EXPECT_EQ(player().getGold(), gold + 5);
    EXPECT_EQ(player().getDia(), dia + 5);
    EXPECT_EQ(C_POST_MGR::instance().getSelectSlot(), nullptr);
}

TEST_F(MailTest, ARefusedClaimKeepsItsRowAndAMembersClaimGoesToItsOwnScript) {
    openWith(giftsOf({1}), giftsOf({8}));
    // This reply is not an amount, so nothing is paid and the row has to stay.
    willReply("already_paid");
    press(kRowButton);
    letAnswer();
    EXPECT_TRUE(sees("Gift 1"));

    press("Member");
    willReply("5");
    press(kRowButton);
    letAnswer();
    EXPECT_THAT(scripts, ElementsAre("post_get_reward.php?", "membership_get_reward.php?"));
    EXPECT_FALSE(sees("Gift 8"));
}

TEST_F(MailTest, AListWhoseRequestFailedOffersNothingFromAnEarlierOpening) {
    // Leaves one gift in the list from a first opening, which the second opening must not show
    // again.
    openWith(giftsOf({1}))->close();
    // In the order of the requests: no notices, a failed gift list, and one member gift. The
    // failure must empty the gift list without stopping the member list after it.
    willReply("{}");
    willFail();
    willReply(giftsOf({2}));
    open(E_POPUPLIST::Post);
    EXPECT_TRUE(sees(TextId{"main", 193}));
    EXPECT_EQ(C_POST_MGR::instance().scrollView()->entryCount(), 0);
    EXPECT_EQ(C_MEMBERSHIP_MGR::instance().scrollView()->entryCount(), 1);
}

TEST_F(MailTest, AMailThatWouldPayNothingIsNotOffered) {
    // The first four mails each have one thing wrong: a type that is not known, a negative value,
    // a type given as text, and a value of 0. Mail 5 names no value at all and is still offered.
    const std::string gifts = R"({"post":[{"list_no":1,"gift_type":4321,"gift_value":5,"post_title":"Unknown"},
        {"list_no":2,"gift_type":1,"gift_value":-5000,"post_title":"Debt"},
        {"list_no":3,"gift_type":"gold","gift_value":5,"post_title":"Wrongly typed"},
        {"list_no":4,"gift_type":305,"gift_value":0,"post_title":"No material"},
        {"list_no":5,"gift_type":800,"post_title":"New name"},
        {"list_no":6,"gift_type":1,"gift_value":5,"post_title":"Gold"}]})";
    // Type 80 is left out of the member list although its value is 5, while type 2 with the same
    // value is shown.
    openWith(gifts, R"({"post":[{"list_no":7,"gift_type":80,"gift_value":5,"post_title":"Points"},
        {"list_no":8,"gift_type":2,"gift_value":5,"post_title":"Diamonds"}]})");
    for (const char* hidden : {"Unknown", "Debt", "Wrongly typed", "No material"}) EXPECT_FALSE(sees(hidden)) << hidden;
    EXPECT_TRUE(sees("New name"));
    EXPECT_TRUE(sees("Gold"));
    press("Member");
    EXPECT_FALSE(sees("Points"));
    EXPECT_TRUE(sees("Diamonds"));
}

TEST_F(MailTest, AMegabyteOfLinesInAMailStaysOneLineInItsRowAndTheNoticeKeepsItsLines) {
    // The raw strings keep the backslashes, so the escapes reach the JSON reader and become a line
    // break, a control character and another break there. In a row these must turn into single
    // spaces; in the opened notice they must remain line breaks. The run of W is 1,048,576 letters
    // long.
    const std::string lines = R"(Line one\r\n\u0007Line two\n)" + std::string(1 << 20, 'W') + R"(\nLast line)";
    willReply(R"({"notice":[{"notice_short_desc":"Notice )" + lines + R"(","notice_long_desc":"Full )" + lines +
              R"(","create_time":"2026-12-31 23:59:59)" + std::string(1 << 20, '9') + R"("}]})");
    willReply(R"({"post":[{"list_no":1,"gift_type":1,"gift_value":5,"post_title":"Gift )" + lines +
              R"(","post_desc":"For )" + lines + R"("},{"list_no":2,"gift_type":1,"gift_value":5,
              "post_title":"Gift 2","post_desc":"For you"}]})");
    willReply("{}");
    Custom_Pop* popup = open(E_POPUPLIST::Post);
    shot("mail_notices_hostile");
    // The height of a label known to fit on one line serves as the measure.
    expectOneLineInARow("Notice Line one Line two W", boxesOf(text(TextId{"pop_post", 64})).at(0));
    press(kRowButton);
    wait(0.5f);
    shot("mail_notice_hostile");
    // Matches the exact text, so the million digits sent after the time must have been cut off.
    EXPECT_TRUE(sees("2026-12-31 23:59:59"));
    bool fullTextSeen = false;
    for (const driver::Sight& sight : driver::look()) {
        if (!sight.text.starts_with("Full Line one")) continue;
        fullTextSeen = true;
        EXPECT_TRUE(sight.text.starts_with("Full Line one\nLine two\nWWW"));
        // The text is cut to the limit exactly, counted in characters and not in bytes.
        EXPECT_EQ(engine::utf8::length(sight.text), server_text::kLetter.characters);
    }
    // Without this flag the loop would pass even if no label began with the expected words.
    EXPECT_TRUE(fullTextSeen);
    press("OK");

    popup->setTab(1);
    wait(0.5f);
    shot("mail_gifts_hostile");
    for (const char* start : {"Gift Line one Line two W", "For Line one Line two W"}) {
        // The short title of the second mail gives the line height within the same list.
        expectOneLineInARow(start, boxesOf("Gift 2").at(0));
    }
    EXPECT_TRUE(sees("For you"));
}

TEST_F(MailTest, AHundredThousandMailsOpenAScreenfulOfRowsAndTheLastIsClaimedOutOfSight) {
    constexpr int kMails = 100'000;
    std::string gifts = R"({"post":[)";
    for (int mail = 1; mail <= kMails; ++mail) {
        gifts += formatText(R"(%s{"list_no":%d,"gift_type":1,"gift_value":1,"post_title":"Mail %d"})",
                            mail > 1 ? "," : "", mail, mail);
    }
    openWith(gifts + "]}");
    RowList* list = C_POST_MGR::instance().scrollView();
    EXPECT_EQ(list->entryCount(), kMails);
    // The list holds 100,000 entries but makes row objects only for what is near the view, so
    // their number must stay small at the top and at the end alike.
    EXPECT_LT(list->rows().size(), 12u);
    EXPECT_TRUE(sees("Mail 1"));

    list->jumpToOffset(list->getMaxOffset());
    EXPECT_LT(list->rows().size(), 12u);
    EXPECT_FALSE(sees("Mail 1"));
    const double gold = player().getGold();
    willReply("1");
    press(kRowButton, boxesOf(kRowButton).size() - 1);
    list->jumpToTop();  // Its row is dropped before the reply.
    letAnswer();
    EXPECT_THAT(bodies, ElementsAre(StartsWith(formatText("user_uuid=id1&list_no=%d&request_id=", kMails))));
    EXPECT_EQ(player().getGold(), gold + 1);
    EXPECT_EQ(list->entryCount(), kMails - 1);
    // The end is asked for again because the list is now one row shorter; mail 99,999 has become
    // the last.
    list->jumpToOffset(list->getMaxOffset());
    EXPECT_TRUE(sees(formatText("Mail %d", kMails - 1)));
    EXPECT_FALSE(sees(formatText("Mail %d", kMails)));
}

TEST_F(MailTest, AGiftThatWouldNotFitIsNotClaimed) {
    while (std::ssize(itemManager().getItemArrary()) < player().getInventoryMax() - 5) {
        // Ends the test if an item cannot be made; the loop would otherwise never finish.
        ASSERT_TRUE(itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 1, 1));
    }
    // As after a battle, whose drops are stored but not yet listed.
    itemManager().saveAll();
    // Five places are free. Type 51 needs more, so its press shows a message and sends nothing;
    // type 50 fits, and its claim for mail 2 is the only request.
    openWith(giftsOf({51, 50}));
    press(kRowButton, 0);
    EXPECT_TRUE(sees(TextId{"pop_gacha", 45}));
    press(kRowButton, 1);
    EXPECT_THAT(bodies, ElementsAre(StartsWith("user_uuid=id1&list_no=2&request_id=")));
}

TEST_F(MailTest, AGiftThatNeedsRoomWaitsUntilTheClaimBeforeItHasEnded) {
    // Both types need room in the inventory. Two claims under way together could each count the
    // same free places, so the second press must send nothing while the first is unanswered.
    openWith(giftsOf({50, 610}));
    const std::vector<Rect> buttons = boxesOf(kRowButton);
    willFail();
    for (const Rect& button : buttons) {  // Within one frame, so before any reply.
        input().touchBegan(button.centre());
        input().touchEnded(button.centre());
    }
    letAnswer();
    EXPECT_THAT(bodies, ElementsAre(StartsWith("user_uuid=id1&list_no=1&request_id=")));

    // A claim ends the wait however it turns out: after the failed one mail 2 can be sent, and
    // after this refusal mail 1 can be sent again. That gives the order 1, 2, 1.
    willReply("already_paid");
    press(kRowButton, 1);
    letAnswer();
    press(kRowButton, 0);
    EXPECT_THAT(bodies, ElementsAre(StartsWith("user_uuid=id1&list_no=1&request_id="),
                                    StartsWith("user_uuid=id1&list_no=2&request_id="),
                                    StartsWith("user_uuid=id1&list_no=1&request_id=")));
}

TEST_F(MailTest, ThePackHasAPictureAndANameForEveryGift) {
    // Codes without a gift are tried as well, so the look chosen for an unknown code must also
    // name a picture that exists.
    for (int code = 0; code < 1000; ++code) {
        const GiftLook look = lookOf(Mailbox::Gifts, GiftType(code));
        Sprite::create(look.picture);
        if (look.name) text(*look.name);
    }
    EXPECT_THAT(missing, IsEmpty());
    for (int page = 0; const auto& gifts : {giftsOf({0, 1, 3, 4, 7, 8}), giftsOf({10, 41, 108, 305, 501, 700})}) {
        Custom_Pop* popup = openWith(gifts);
        shot("mail_kinds_" + std::to_string(++page));
        popup->close();
    }
}

TEST(GiftKindsTest, TheMembershipBoxKnowsFewerGifts) {
    struct Case {
        int code;
        GiftRoom giftRoom, memberRoom;
        bool giftName, memberName;
    };
    // Room and name do not depend on each other: 109 takes 12 places but has no name in either
    // box, and 305 has a name among the gifts but takes no place. The two numbers of a GiftRoom
    // are counted apart, as 108 needs {12, 0} and 500 needs {0, 2}.
    for (const Case& c : {Case{53, {20, 0}, {20, 0}, true, true},
                          {72, {1, 0}, {}, true, false},
                          {108, {12, 0}, {12, 0}, true, true},
                          {109, {12, 0}, {12, 0}, false, false},
                          {305, {}, {}, true, false},
                          {325, {}, {}, false, false},
                          {500, {0, 2}, {}, true, false},
                          {610, {0, 1}, {}, true, false},
                          {611, {0, 5}, {}, true, false}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(roomNeededBy(Mailbox::Gifts, GiftType(c.code)), c.giftRoom);
        EXPECT_EQ(roomNeededBy(Mailbox::Membership, GiftType(c.code)), c.memberRoom);
        EXPECT_EQ(lookOf(Mailbox::Gifts, GiftType(c.code)).name.has_value(), c.giftName);
        EXPECT_EQ(lookOf(Mailbox::Membership, GiftType(c.code)).name.has_value(), c.memberName);
    }
}

}  // namespace
