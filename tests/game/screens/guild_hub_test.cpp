// The guild hub, its lists and rows, against canned replies of the guild server.
#include <ranges>

#include "engine/render/screenshot.h"
#include "game/online/replies.h"
#include "game/online/server_guild_manager.h"
#include "game/screens/guild/guild.h"
#include "game/screens/guild/guild_experience.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/guild/popup_guild.h"
#include "game/screens/popup_player.h"

namespace {

using namespace guild::words;
using testing::Contains;
using testing::Not;

// `more` takes the place of the default pair instead of joining it, so a caller that passes its
// own text gets a guild without `guild_mark_no` unless it writes one. The boss tab test relies on
// that. The text goes in as it stands and must be one or more JSON pairs, without a comma at
// either end.
std::string guildLedBy(const std::string& master, const std::string& more = R"("guild_mark_no":3)") {
    return R"({"list_no":1,"guild_id":"g1","guild_name":"Oak","guild_level":2,"guild_exp":1500,"guild_master":")" +
           master + R"(",)" + more + "}";
}

// Filled by position throughout: {"Bob", 0, 55, 90, 0} is a plain member of level 55 with power 90
// and no contribution. A field added in the middle would shift the numbers of every list below.
struct Member {
    std::string name;
    int isMaster, level, power, contribution;
};

std::string membersOf(const std::vector<Member>& members) {
    std::string list;
    for (const Member& m : members) {
        list += (list.empty() ? "" : ",") + formatText(R"({"user_name":"%s","user_uuid":"id-%s","is_master":%d,)"
                                                       R"("user_level":%d,"user_attack_power_max":%d,)"
                                                       R"("contribution_point":%d})",
                                                       m.name, m.name, m.isMaster, m.level, m.power, m.contribution);
    }
    return R"({"guild_member_list":[)" + list + "]}";
}

// The guild of most tests. The player counts as its master when Ann leads, so Bob's row is the one
// the master can act on.
const std::string kAnnAndBob = membersOf({{"Ann", 1, 60, 100, 0}, {"Bob", 0, 55, 90, 0}});
// The lists of the master's applicants and of a player's own applications, empty.
const std::string kNoApplicants = R"({"guild_join_confirm_list":[]})";
const std::string kNoApplications = R"({"guild_join_list":[]})";

// Each entry has the fields of a player and of a guild, so one helper serves the applicants, the
// recommended guilds and the player's own applications; only the key differs. A count of 2 gives
// P0 and P1 with guilds g0 and g1, and a count of 0 an empty list.
std::string entriesOf(const std::string& key, int count) {
    std::string list;
    for (int entry = 0; entry < count; ++entry) {
        list += formatText(R"(%s{"user_name":"P%d","guild_name":"G%d","guild_id":"g%d"})", entry ? "," : "", entry,
                           entry, entry);
    }
    return R"({")" + key + R"(":[)" + list + "]}";
}

class GuildHubTest : public PopupPlayer<CannedServerTest> {
protected:
    // The popups must be registered before openHub() asks for one by its id. The tutorial is
    // marked as already shown, so that the guild's guide does not open in tests that turn the
    // tabs; the guide's own test takes the mark back.
    GuildHubTest() {
        registerGuild();
        player().setIsTutorialPop(true, NAMEINFO::kTutorialQuest);
    }
    // The row service and the guild manager live outside the fixture and would outlast it. Letting
    // go of both here keeps the rows of one test out of the next.
    ~GuildHubTest() override {
        setService<GuildRows>(nullptr);
        C_GUILD_MGR::release();
    }

    /// Opens the hub as the hub's button does, with the replies to the ranking, the guild, its members and the list
    /// of the player's role.
    PopupGuild* openHub(const Texts& replies) {
        // Replies are handed out in the order they were queued, and opening the hub may already
        // ask, so all of them are queued first. A test that gives them in another order feeds a
        // list to the wrong request.
        for (const std::string& reply : replies) willReply(reply);
        auto* hubPopup = static_cast<PopupGuild*>(ui::openPopup(E_POPUPLIST::Guild, hub.get()));
        // The closing test reads this back and expects null once the popup has closed.
        popups().setCheckPopup(hubPopup);
        guildServer().onPost_Guild_Info();
        letAnswer();
        return hubPopup;
    }

    // The names in the order of the manager's array, which says nothing about where the rows stand
    // on the screen. The sort test therefore compares the rows' heights as well.
    static std::vector<std::string> memberNames() {
        std::vector<std::string> names;
        for (const C_Guild_Member_Slot* row : guildLists().getGuildMemberSlotArrary())
            names.push_back(row->member.name);
        return names;
    }
};

TEST_F(GuildHubTest, ThePlayersRoleDecidesWhatTheHubAndEachMemberRowOffer) {
    struct Case {
        std::string guild;
        Texts shown, hidden;
    };
    // The member list is the same in both cases with a guild and flags Ann as master in each. What
    // changes the role is only the name in the guild's own reply.
    const Case cases[] = {
        {guildLedBy("Ann"),
         {"Applicants", "Disband", "Expel", "Hand over", "Check in", "View"},
         {"Leave", "Found a guild", "Join"}},
        {guildLedBy("Bob"), {"Join", "Leave", "Check in", "View"}, {"Disband", "Expel", "Hand over", "Applicants"}},
        {"no_guild_data", {"Found a guild", "Search", "Join"}, {"Oak", "Check in"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        const bool inGuild = c.guild != "no_guild_data";
        // The fourth reply follows the role: a master is sent his applicants, anyone else his own
        // applications. The role is told by comparing the whole text of the guild's reply, so a
        // case for the master must use guildLedBy("Ann") without further fields.
        PopupGuild* guildHub = openHub({"guild_rank_error", c.guild, inGuild ? kAnnAndBob : "no_guild_member_list_data",
                                        c.guild == guildLedBy("Ann") ? kNoApplicants : kNoApplications});
        for (const std::string& words : c.shown) EXPECT_TRUE(sees(words)) << words;
        for (const std::string& words : c.hidden) EXPECT_FALSE(sees(words)) << words;
        guildHub->close();
        // The closed hub needs a frame to go. Were it still there, its words would count among
        // those that the next case expects to be hidden.
        step();
    }
}

TEST_F(GuildHubTest, AQuestionAnsweredAfterItsRowWasRebuiltActsOnTheMemberItAskedAbout) {
    openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    // The question that opens is about Bob. His row is replaced while it stands open, so the
    // answer has to rest on the member's data and not on the row that asked.
    press("Expel");
    wait(0.2f);
    // A refresh that comes meanwhile builds every row anew.
    willReply(membersOf({{"Ann", 1, 60, 100, 0}, {"Bob", 0, 55, 90, 0}, {"Cid", 0, 50, 80, 0}}));
    guildServer().onPost_Guild_Member_List();
    letAnswer();
    // The refresh made a request too. It is dropped here so that bodies[0] below is the first
    // request after the answer.
    scripts.clear();
    bodies.clear();
    press(text(kYes));
    settle();
    // An ASSERT, because bodies[0] may be read only if something was sent.
    ASSERT_THAT(scripts, Contains("guild/guild_member_release.php?"));
    EXPECT_THAT(bodies[0], HasSubstr("user_name=Bob&user_uuid=id-Bob"));
    EXPECT_TRUE(told(kExpelSent));
}

TEST_F(GuildHubTest, TheMasterHandsOverOnlyWithTheDiaAndPaysThemOnlyWhenTheServerAgrees) {
    openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    // Paying out exactly what the player holds brings the purse to nothing, whatever the fixture
    // began with, so the sums below are exact.
    player().minDia(player().getDia());
    // One short of the price: 4999 is refused on the spot without a request, and the single dia
    // added later makes the 5000 that the checks compare with kDelegationPrice.
    player().addDia(4999, false);
    scripts.clear();
    press("Hand over");
    wait(0.2f);
    press(text(kHandOverYes));
    settle();
    EXPECT_TRUE(told(kTooFewDia));
    EXPECT_THAT(scripts, IsEmpty());

    player().addDia(1, false);
    press("Hand over");
    wait(0.2f);
    // Queued only now, since the attempt with too few dia must not use up a reply. The server
    // refuses this one, and the purse must still hold the full 5000.
    willReply("no_guild_master");
    press(text(kHandOverYes));
    settle();
    EXPECT_EQ(player().getDia(), C_SERVER_GUILD_MANAGER::kDelegationPrice) << "the refused hand-over cost dia";

    press("Hand over");
    wait(0.2f);
    willReply("guild_member_delegate_complate");
    press(text(kHandOverYes));
    settle();
    EXPECT_THAT(scripts, Contains("guild/guild_member_delegate.php?"));
    EXPECT_EQ(player().getDia(), 0);
}

TEST_F(GuildHubTest, EachListOfTheSharedPageClearsThePageOfAllThreeAndALongListCanBeScrolledToItsEnd) {
    PopupGuild* guildHub =
        openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, entriesOf("guild_join_confirm_list", 2)});
    // The three lists share this one page, so the pointer fetched here is used for all of them.
    // The rows are another matter: each new list replaces them, and `first` below must not be used
    // after the next reply.
    RowList* page = guildHub->page(PopupGuild::kApplicationsTab);
    EXPECT_EQ(page->rows().size(), 2u);
    // A short list stands at the top of a page as tall as ten rows.
    constexpr float kLeastHeight = 490;
    EXPECT_FLOAT_EQ(page->getInnerContainerSize().height, kLeastHeight);
    const Row* first = page->rows().front();
    // A row's position is its centre, so adding half its height gives its upper edge. That edge
    // must touch the top of the page, although two rows fill only a small part of it.
    EXPECT_FLOAT_EQ(first->getPositionY() + first->getSlot()->getContentSize().height / 2, kLeastHeight);

    // Ten rows in a height of 490 leave 49 for each, so 14 rows need about 686. On a page that
    // stayed at 490 the last four would lie below zero, where no scrolling reaches.
    constexpr int kLongList = 14;
    willReply(entriesOf("guild_recommend_list", kLongList));
    guildServer().onPost_Guild_Recommend_List();
    letAnswer();
    const std::vector<Row*> rows = page->rows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLongList));
    for (const Row* row : rows) {
        EXPECT_GE(row->getPositionY() - row->getSlot()->getContentSize().height / 2, 0) << "below the list's end";
    }
    // The manager keeps its own list of the applicants' rows. It has to be emptied along with the
    // page, as those rows are no longer on it.
    EXPECT_TRUE(guildLists().applicantRows().empty());

    willReply(entriesOf("guild_join_list", 1));
    guildServer().onPost_Guild_Join_List();
    letAnswer();
    // One row and not fifteen: a new list replaces the one before it and is not added to it.
    EXPECT_EQ(page->rows().size(), 1u);

    // A reply that no guild server would send shows only its head.
    willReply(entriesOf("guild_recommend_list", 5000));
    guildServer().onPost_Guild_Recommend_List();
    letAnswer();
    EXPECT_EQ(page->rows().size(), 200u);
}

TEST_F(GuildHubTest, TheSortButtonCyclesFourOrdersEachStableOnItsThreeKeys) {
    // Dan and Eve are equal in level, power and points, so only the server's order can put Dan
    // first. Bob has Dan's level and points but more power, so he passes Dan wherever power breaks
    // the tie, though the server lists him later.
    const std::string members = membersOf({{"Dan", 0, 30, 90, 7},
                                           {"Ann", 1, 30, 50, 1},
                                           {"Bob", 0, 30, 100, 7},
                                           {"Cid", 0, 29, 200, 9},
                                           {"Eve", 0, 30, 90, 7}});
    openHub({"guild_rank_error", guildLedBy("Ann"), members, kNoApplicants});
    EXPECT_EQ(memberNames(), (Texts{"Dan", "Ann", "Bob", "Cid", "Eve"})) << "the server's order";
    // Worked out by hand: by level, the four of level 30 come before Cid with 29, and power sets
    // their order, 100, 90, 90, 50. By points, Cid's 9 leads, then the three with 7 by power, then
    // Ann's 1. By rank, the master comes first in spite of having the least power and points.
    const std::vector<std::pair<std::string, Texts>> orders = {{"By power", {"Cid", "Bob", "Dan", "Eve", "Ann"}},
                                                               {"By level", {"Bob", "Dan", "Eve", "Ann", "Cid"}},
                                                               {"By points", {"Cid", "Bob", "Dan", "Eve", "Ann"}},
                                                               {"By rank", {"Ann", "Cid", "Bob", "Dan", "Eve"}}};
    // The button is found by its own caption, which names the order in force, and a press moves on
    // to the next. It reads "By rank" from the start, even though the rows still stand as the
    // server sent them.
    std::string caption = "By rank";
    for (const auto& [next, order] : orders) {
        press(caption);
        EXPECT_EQ(memberNames(), order) << next;
        EXPECT_TRUE(sees(next));
        caption = next;
        // The rows stand in that order from the top.
        const auto rows = guildLists().getGuildMemberSlotArrary();
        // Heights grow upwards, so each row must have a greater y than the one after it. This
        // catches an array that was sorted without its rows being moved.
        for (size_t below = 1; below < rows.size(); ++below) {
            EXPECT_GT(rows[below - 1]->getPositionY(), rows[below]->getPositionY()) << next;
        }
    }
}

TEST_F(GuildHubTest, TheGaugeReadsAnyLevelTheServerSends) {
    struct Case {
        int level, experience;
        guild::LevelProgress shown;
    };
    // Experience is a running total. Level 2 begins at 1000 and spans 2000, so 1500 is 500 of
    // 2000, or 25 percent; 1333 gives 16.65, cut to 16. Levels below 1 read as 1, and from 20 on
    // the gauge is full whatever the experience. Within a level the gain is held between 0 and the
    // span, which is why two billion at level 2 shows 2000 of 2000 and -40 at level 5 shows 0.
    const Case cases[] = {
        {1, 0, {0, 1000, 0}},         {2, 1500, {500, 2000, 25}},    {2, 1333, {333, 2000, 16}},
        {0, 500, {500, 1000, 50}},    {-3, 0, {0, 1000, 0}},         {19, 170000, {10000, 20000, 50}},
        {20, 0, {20000, 20000, 100}}, {500, 5, {20000, 20000, 100}}, {2, 2'000'000'000, {2000, 2000, 100}},
        {5, -40, {0, 3000, 0}}};
    for (const Case& c : cases) {
        const guild::LevelProgress progress = guild::levelProgress(c.level, c.experience);
        EXPECT_EQ(progress.gained, c.shown.gained) << c.level << " " << c.experience;
        EXPECT_EQ(progress.span, c.shown.span) << c.level << " " << c.experience;
        EXPECT_EQ(progress.percent, c.shown.percent) << c.level << " " << c.experience;
    }
}

TEST_F(GuildHubTest, ValuesOfTheWrongKindOrSizeReadAsTheirDefaults) {
    // Each field is wrong in its own way: a list and an object where text belongs, a number too
    // large for an int, text where a number belongs, and a costume that has no picture. Reading
    // must give a usable entry and not throw.
    const guild::MemberEntry member = guild::readMember(JsonReader::parse(
        R"({"user_name":["Al"],"user_uuid":{"a":1},"user_attack_power_max":1e12,"user_level":"x","costume_num":99})"));
    EXPECT_EQ(member.name, "no_data");
    EXPECT_EQ(member.uuid, "no_data");
    // 1e12 does not fit an int and is held at the largest one, whereas text in place of a number
    // gives 0.
    EXPECT_EQ(member.powerMax, std::numeric_limits<int>::max());
    EXPECT_EQ(member.level, 0);
    EXPECT_EQ(guild::costumePicture(0, member.costume), "");
    // Costumes count from 0 and their pictures from 1, so costume 15 is drawn from picture 16.
    EXPECT_EQ(guild::costumePicture(1, 15), "pay_transform_16.png");
    EXPECT_EQ(guild::costumePicture(0, -1), "");
    for (const int mark : {0, 101, -5}) EXPECT_EQ(guild::markPicture(mark), guild::kPlainMark) << mark;
    // The entry is the number 7 and not an object, so there are no fields to look up and every one
    // takes its default.
    EXPECT_EQ(guild::readRecommended(JsonReader::parse("[7]")[0]).name, "no_desc");

    const guild::GuildInfo unmarked = guild::GuildInfo::read(JsonReader::parse(R"({"list_no":1})"));
    // Two values are kept: `mark` is the one to draw and is usable even when none came, while
    // `markSent` stays 0. Only the second tells a guild without a mark from one whose mark really
    // is 1.
    EXPECT_EQ(unmarked.mark, 1);
    EXPECT_EQ(unmarked.markSent, 0);
    for (const char* mark : {R"([4])", R"({"no":4})", R"("none")", "null"}) {
        const guild::GuildInfo info =
            guild::GuildInfo::read(JsonReader::parse(std::string(R"({"list_no":1,"guild_mark_no":)") + mark + "}"));
        EXPECT_EQ(info.mark, 1) << mark;
        EXPECT_EQ(info.markSent, 0) << mark;
    }

    // A ranking that is no list cannot be read, and says so: its places wait as for one that never came.
    openHub({R"({"guild_rank":{"guild_name":"Oak"}})", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    // The tabs' captions have consecutive text ids in the order of the tab constants, so a caption
    // is found by adding the tab to the first id. The applications tab is the exception when the
    // player is master, as it then reads kApplicantsTab.
    press(text(kFirstTab + PopupGuild::kRankingTab));
    wait(1.1f);
    // This is what an empty place of a ranking that was read would show. Seeing it here would mean
    // the broken reply had been taken for a short list.
    EXPECT_FALSE(sees("no_name\n[no_data]"));
    EXPECT_TRUE(sees(text(kRankWaiting)));
    EXPECT_THAT(takeToasts(), Contains(text(online::kUnreadableText)));
}

TEST_F(GuildHubTest, AServersHugeOrManyLinedTextsAreShownAndKeptWithinWhatTheGameLetsAPlayerType) {
    // The double backslash puts an escape into the JSON, so the line break appears only when the
    // reply is parsed. The member's name also has control characters, which must not reach a
    // label, and `rival` is 1,048,576 letters long without a break.
    std::string name = "Oak\\nElm", notice, member = R"(\u001bBob\u0000\r\n)", rival(1 << 20, 'R');
    for (int line = 0; line < 100000; ++line) name += "\\nAsh";
    for (int line = 0; line < 100000; ++line) notice += "Raid at 9\\n";
    member += std::string(1 << 20, 'b');
    const std::string document =
        R"({"list_no":1,"guild_id":"g1","guild_mark_no":3,"guild_master":"Ann","guild_name":")" + name +
        R"(","guild_notice":")" + notice + R"("})";
    const std::string ranking =
        R"({"guild_rank":[{"guild_mark_no":1,"guild_name":")" + rival + R"(","guild_master":"Cy\n"}]})";
    openHub({ranking, document, membersOf({{"Ann", 1, 60, 100, 0}, {member, 0, 55, 90, 0}}), kNoApplicants});

    std::string tenLines;
    for (int line = 0; line < 10; ++line) tenLines += "Raid at 9\n";
    // Ten characters: line breaks become spaces and the rest is cut, so "Oak", "Elm" and the first
    // two letters of "Ash" remain. The member below comes out the same way: the escape and null
    // characters go, the line ending turns into one space, and six b's fill up the ten.
    EXPECT_TRUE(sees("Oak Elm As"));
    EXPECT_TRUE(sees(tenLines));
    EXPECT_EQ(player().getGuildName(), "Oak Elm As");
    // The cut name must be what is stored too. The save is flushed first so that the file read
    // next holds it.
    saveStore().flush();
    EXPECT_EQ(JsonReader::parse(saveStore().getUserData(C_JSON_MGR::kUserFile))["guild_name"].asString(), "Oak Elm As");
    press(text(kFirstTab + PopupGuild::kMembersTab));
    wait(0.5f);
    EXPECT_TRUE(sees("Bob bbbbbb"));
    press(text(kFirstTab + PopupGuild::kRankingTab));
    wait(1.1f);
    EXPECT_TRUE(sees("RRRRRRRRRR\n[Cy ]"));
    // Nor does any other text run on, or over the screen in lines.
    for (const driver::Sight& sight : driver::look()) {
        if (sight.kind != Description::Kind::Label) continue;
        // `tenLines` is ten lines of ten characters, counting the break, so no label may hold more
        // than 100 bytes. Pictures are passed over, because the limits are for texts.
        EXPECT_LE(sight.text.size(), tenLines.size()) << sight.text.substr(0, 40);
        EXPECT_LE(sight.box.size.height, 60) << sight.text.substr(0, 40);
    }
}

/// The label that shows these words, anywhere under `node`.
Label* labelOf(Node* node, const std::string& words) {
    // The node itself is tried before its children, and the whole text has to match. The result is
    // null when nothing matches; `node` must not be null, since its children are read next.
    if (auto* label = dynamic_cast<Label*>(node); label && label->getString() == words) return label;
    for (const auto& child : node->getChildren()) {
        if (Label* found = labelOf(child.get(), words)) return found;
    }
    return nullptr;
}

TEST_F(GuildHubTest, ALongNoticeIsDrawnNoSmallerThanTheLeastReadableSizeAndScrollsWhatItsBoxCannotHold) {
    std::string tenLines, hundred;
    for (int line = 1; line <= 10; ++line) tenLines += formatText("%sRaid %d", line > 1 ? "\\n" : "", line);
    while (hundred.size() < 100) hundred += "Meet at the gate at nine, ";
    // The sentence has 26 characters, so four of them make 104 and are cut to 100, the same length
    // that the test above allows a notice. One notice thus tries the number of lines and the other
    // the width.
    hundred.resize(100);
    for (const std::string& typed : {tenLines, hundred}) {
        std::string notice = typed;
        // Turns the typed two characters into the line break that the label will hold, because
        // labelOf() compares whole texts. Each replacement leaves one character, and the search
        // goes on from there until none is left.
        for (std::size_t at = notice.find("\\n"); at != std::string::npos; at = notice.find("\\n", at)) {
            notice.replace(at, 2, "\n");
        }
        PopupGuild* guildHub = openHub(
            {"guild_rank_error", guildLedBy("Ann", R"("guild_notice":")" + typed + R"(")"), kAnnAndBob, kNoApplicants});
        Label* label = labelOf(guildHub, notice);
        ASSERT_NE(label, nullptr) << notice;
        // What the player sees is the font size times the scale, so a label that is shrunk to fit
        // its box counts as small too.
        EXPECT_GE(label->getFontSize() * label->getScaleY(), ui::leastReadablePoints() - 0.01f) << notice;
        // The label lies in the scroll view's inner container, and the view is the parent of that.
        // Another node put between them would make this cast fail.
        auto* box = dynamic_cast<ScrollView*>(label->getParent()->getParent());
        ASSERT_NE(box, nullptr) << "the notice is in a box that scrolls";
        const Rect room = box->getWorldBox();
        EXPECT_LE(label->getWorldBox().maxX(), room.maxX()) << notice;

        // What the box cannot hold comes into it, to the last line, as the player pushes the notice up.
        const float below = room.minY() - label->getWorldBox().minY();
        if (below > 0) {
            input().touchBegan(room.centre());
            // The finger travels in ten steps with a frame after each, so the view follows it as a
            // drag. It goes 20 further than needed: for a notice that hangs 50 below, 70 in all, 7
            // a frame. The second of waiting lets the view come to rest.
            for (int frame = 1; frame <= 10; ++frame) {
                input().touchMoved(room.centre() + Vec2{0, (below + 20) * static_cast<float>(frame) / 10});
                step();
            }
            input().touchEnded(room.centre() + Vec2{0, below + 20});
            wait(1);
        }
        const float foot = label->getWorldBox().minY();
        EXPECT_GE(foot, room.minY() - 0.5f) << notice;
        // A notice that was pushed must stop with its foot on the box's foot, so the 20 extra
        // leave no gap under the last line.
        if (below > 0) {
            EXPECT_NEAR(foot, room.minY(), 0.5f) << notice;
        }
        guildHub->close();
        wait(0.5f);
    }
}

TEST_F(GuildHubTest, TheRankingsLinesWaitWithTheirPlaceholdersUntilTheRankingHasComeAndStandUnderItsHeader) {
    PopupGuild* guildHub = openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    press(text(kFirstTab + PopupGuild::kRankingTab));
    wait(1.1f);
    EXPECT_TRUE(sees(text(kRankWaiting)));
    EXPECT_TRUE(sees(guild::kPlainMark));
    const RowList* page = guildHub->page(PopupGuild::kRankingTab);
    const Rect list = page->getWorldBox();
    // On a short screen the whole board is drawn smaller.
    const float scale = list.size.width / page->getContentSize().width;
    for (const Rect& line : boxesOf("rank_line.png")) {
        EXPECT_FLOAT_EQ(line.centre().x, list.minX() + list.size.width / 2 + 5 * scale);
    }

    willReply(R"({"guild_rank":[{"guild_name":"Oak","guild_master":"Ann","guild_mark_no":7,"guild_level":3,)"
              R"("guild_contribution_point":120},{"guild_name":"Elm","guild_master":"Bob","guild_mark_no":0}]})");
    // The first ranking was refused when the hub opened. Asking again while the page is in view
    // must fill the waiting lines in place.
    guildServer().onPost_Guild_Ranking_List();
    letAnswer();
    wait(1.1f);
    EXPECT_FALSE(sees(text(kRankWaiting)));
    for (const char* shown : {"guildmark_007.png", "Oak\n[Ann]", "3", "120", "Elm\n[Bob]", "no_name\n[no_data]"}) {
        EXPECT_TRUE(sees(shown)) << shown;
    }
    // The guild without a mark, and the places past the list, keep the plain shield.
    EXPECT_TRUE(sees(guild::kPlainMark));
}

TEST_F(GuildHubTest, TheGuildsGuideOpensAtTheFirstChangeOfTabAndNotBefore) {
    // Undoes what the fixture's constructor set, so that the guide is still to come.
    player().setIsTutorialPop(false, NAMEINFO::kTutorialQuest);
    PopupGuild* guildHub = openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    EXPECT_THAT(opened, Not(Contains(E_POPUPLIST::Tutorial)));
    // A reply that turns the tab counts too.
    guildHub->setTab(PopupGuild::kApplicationsTab);
    EXPECT_THAT(opened, Contains(E_POPUPLIST::Tutorial));
}

TEST_F(GuildHubTest, AGuildWithoutAMarkOfItsOwnStaysOffTheBossTab) {
    PopupGuild* guildHub =
        openHub({"guild_rank_error", guildLedBy("Ann", R"("guild_mem_cnt_now":2)"), kAnnAndBob, kNoApplicants});
    // The extra field passed above replaced the mark, so this guild has none. The tab must refuse,
    // leave the hub where it was and say why.
    press(text(kFirstTab + PopupGuild::kBossTab));
    EXPECT_TRUE(told(kNoBossWithoutMark));
    EXPECT_EQ(guildHub->currentTab(), PopupGuild::kMembersTab);
    EXPECT_TRUE(sees(text(kMemberCount, 2, guild::kMemberLimit)));
}

// But the ranking's, whose header stands where they do: the order button's foot showed beneath it.
TEST_F(GuildHubTest, OnlyTheMembersPageShowsTheMembersCountAndTheSortAndTheGuildsHelpLiesOverTheHubsOwn) {
    openHub({"guild_rank_error", guildLedBy("Ann", R"("guild_mark_no":3,"guild_mem_cnt_now":2)"), kAnnAndBob,
             kNoApplicants});
    for (int tab = 0; tab < PopupGuild::kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        press(text(tab == PopupGuild::kApplicationsTab ? kApplicantsTab : kFirstTab + tab));
        const bool shown = tab == PopupGuild::kMembersTab;
        EXPECT_EQ(sees(text(kMemberCount, 2, guild::kMemberLimit)), shown);
        EXPECT_EQ(sees(kFirstSort), shown);
    }
    const std::vector<Rect> helps = boxesOf(ui::kHelpButton);
    // Two help buttons are drawn, the hub's and the guild's. Equal centres mean that one covers
    // the other, so the player sees a single button.
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[0].centre(), helps[1].centre());
}

TEST_F(GuildHubTest, APlayerWithoutAGuildReadsOnTheMembersPageWhyItIsEmptyUntilHeHasOne) {
    openHub({"guild_rank_error", "no_guild_data", "no_guild_member_list_data", kNoApplications});
    wait(6);  // Until the short messages of the replies, one after another, have gone.
    EXPECT_TRUE(sees(kNotInAGuild));
    press(text(kFirstTab + PopupGuild::kApplicationsTab));
    EXPECT_FALSE(sees(kNotInAGuild));
    press(text(kFirstTab + PopupGuild::kMembersTab));
    EXPECT_TRUE(sees(kNotInAGuild));

    // His new guild's members are on their way: the page waits for them in silence.
    willReply(guildLedBy("Ann"));
    guildServer().onPost_Guild_Info();
    // Only the guild's reply was queued, so the members stay unanswered. An empty list must now
    // keep quiet, where the same empty list without a guild gave its reason.
    letAnswer();
    wait(6);
    EXPECT_EQ(guildLists().getGuildMemberListSize(), 0);
    EXPECT_FALSE(sees(kNotInAGuild));
}

/// The first label that shows exactly these words.
Label* labelSaying(Node& within, const std::string& words) {
    auto* label = dynamic_cast<Label*>(&within);
    if (label && label->getString() == words) return label;
    for (const auto& child : within.getChildren()) {
        if (Label* found = labelSaying(*child, words)) return found;
    }
    return nullptr;
}

/// The first and the last column of pixels that the node's drawing changes.
std::pair<int, int> inkedColumns(Node& node) {
    // Everything that differs between the two shots counts as the node's, so nothing else may move
    // between them. A node that changes columns 100 to 130 gives {100, 130}; one that changes
    // nothing gives {width, -1}, a range that ends before it starts.
    const Image with = takeScreenshot();
    node.setVisible(false);
    const Image without = takeScreenshot();
    node.setVisible(true);
    std::pair<int, int> columns{with.width, -1};
    for (int x = 0; x < with.width; ++x) {
        for (int y = 0; y < with.height; ++y) {
            if (with.at(x, y) == without.at(x, y)) continue;
            columns = {std::min(columns.first, x), std::max(columns.second, x)};
            break;
        }
    }
    return columns;
}

class LastConnectionTest : public GuildHubTest, public testing::WithParamInterface<Size> {};

// The day and the hour of a member's last connection stand apart at every size that is shot, in the row beside the
// master's buttons, which narrows the line: in one label narrowed to that room the space between them closed up at
// 540x960, once it had been mended at 480x854.
TEST_P(LastConnectionTest, TheDayAndTheHourStandApart) {
    // The size is set before the hub opens, so that the rows are laid out for it.
    engine::director().setFrameSize(GetParam());
    openHub({"guild_rank_error", guildLedBy("Ann"),
             R"({"guild_member_list":[{"user_name":"Ann","is_master":1,"latest_connect_time":"2027-01-20 09:00"}]})",
             kNoApplicants});
    // Day and hour are looked up as two labels with exact texts. If they were joined into one
    // again, neither would be found and the test would stop at the checks below.
    Label* day = labelSaying(*scene(), formatText("%s : 2027-01-20", text(kLastSeen)));
    Label* hour = labelSaying(*scene(), "09:00");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(hour, nullptr);
    // At least two columns of pixels that neither touches, as a space between two numbers leaves.
    EXPECT_GT(inkedColumns(*hour).first - inkedColumns(*day).second, 2);
    EXPECT_EQ(day->getPositionY(), hour->getPositionY());
}

INSTANTIATE_TEST_SUITE_P(ShotSizes, LastConnectionTest, testing::Values(Size{540, 960}, Size{480, 854}));

TEST_F(GuildHubTest, ClosingTheHubLeavesNoRowsForALateReplyAndTheBusyBoxNeverHoldsTheBackKey) {
    PopupGuild* guildHub = openHub({"guild_rank_error", guildLedBy("Ann"), kAnnAndBob, kNoApplicants});
    EXPECT_EQ(guildLists().getGuildMemberListSize(), 2);
    guildHub->close();
    step();
    EXPECT_EQ(popups().getCheckPopup(), nullptr);
    // The reply arrives when its page is gone. It must build no rows, since nothing would be left
    // to hold them.
    willReply(kAnnAndBob);
    guildServer().onPost_Guild_Member_List();
    letAnswer();
    EXPECT_EQ(guildLists().getGuildMemberListSize(), 0);

    // Closed by anyone else than itself, the busy box lets go of the key as it leaves the screen, not only once it is
    // freed at the end of the frame.
    Custom_Pop* busy = ui::openPopup(E_POPUPLIST::GuildLoading, hub.get());
    EXPECT_TRUE(player().getBackKeyLock());
    // Taken away by the popup list and not by its own close(). No frame passes before the next
    // check, so the lock has to go during this very call.
    popups().deletePopup(busy);
    EXPECT_FALSE(player().getBackKeyLock());
}

}  // namespace
