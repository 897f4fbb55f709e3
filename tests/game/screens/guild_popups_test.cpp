// The guild's boards and rows, against canned replies of the guild server.
#include <json/value.h>

#include "engine/animation/skeleton.h"
#include "game/items/stone_manager.h"
#include "game/online/guild_request.h"
#include "game/online/server_guild_manager.h"
#include "game/online/snapshot.h"
#include "game/screens/growth/goods.h"
#include "game/screens/guild/guild_boss_rows.h"
#include "game/screens/guild/guild_popups.h"
#include "game/screens/guild/guild_results.h"
#include "game/screens/guild/guild_shop_rows.h"
#include "game/screens/guild/popup_guild_mark.h"
#include "game/screens/popup_player.h"
#include "game/ui/trade.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Things on the screen are found by the name of their picture as well as by their words, so these
// two serve where a box or button has no text to look for.
const std::string kField = "guild_make.png";
const std::string kConfirm = "button_short_on.png";
// The same message is expected for a name that is too short and for a notice box in which nothing
// was typed.
constexpr TextId kTooShort{"main", 52};

// The mark is a parameter because the picker is also tried with marks that have no place in it, 0
// and 250.
std::string guildLedBy(const std::string& master, int mark = 3) {
    return R"({"list_no":4,"guild_name":"Dawn","guild_id":7,"guild_notice":"Raid at nine","guild_mark_no":)" +
           std::to_string(mark) + R"(,"guild_master":")" + master + "\"}";
}

// Counts the node itself and everything beneath it. Callers compare the counts before and after a
// popup opens, so skeletons that the hub already shows do not matter.
int skeletonsIn(const Node& node) {
    int count = dynamic_cast<const Skeleton*>(&node) ? 1 : 0;
    for (const auto& child : node.getChildren()) count += skeletonsIn(*child);
    return count;
}

class GuildPopupTest : public PopupPlayer<CannedServerTest> {
protected:
    // The guild is read straight from the text, so no request is made and none shows up in the
    // lists that the tests check. EXPECT is used because a constructor cannot contain an ASSERT,
    // which returns from its function.
    GuildPopupTest() {
        registerGuildPopups();
        EXPECT_TRUE(guildServer().readJsonGuildInfo(guildLedBy("Ann")));
    }

    // Sets the amount instead of adding to it: what may be spent is paid out first, then `amount`
    // is put in.
    static void holdDiamonds(double amount) {
        player().minDia(player().getDia());
        player().addDia(amount, false);
    }

    /// Keeps what is on screen, which forget() clears.
    void forgetRequests() {
        // `scripts` and `bodies` are parallel, one entry of each per request, and sentTo() pairs
        // them by index, so they are always emptied together.
        scripts.clear();
        bodies.clear();
        opened.clear();
        scenes.clear();
    }

    /// The requests sent to the script since the last forgetRequests().
    std::vector<std::string> sentTo(const std::string& script) const {
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            if (scripts[i] == "guild/" + script) sent.push_back(bodies[i]);
        }
        return sent;
    }

    /// Fails the test, rather than throwing, when nothing shows the words.
    static void touch(const std::string& words, std::size_t which = 0) {
        // `which` counts from 0 among the boxes that show the words. It is needed when a question
        // repeats the words of the button that opened it: 1 is then the question's button.
        if (boxesOf(words).size() <= which) {
            ADD_FAILURE() << "nothing shows " << words;
            return;
        }
        press(words, which);
        // Until a box that it opens has come into sight.
        wait(0.2f);
    }

    template <class RowType>
    RowType* addRow(int index) {
        // The index chooses the row's goods or boss. All rows are put at the same spot and held by
        // the hub, so a test removes one with removeFromParent() before it adds the next;
        // otherwise both would show there and a touch might meet the wrong one.
        auto* row = make<RowType>();
        row->setLayer(hub.get());
        row->setSlot(index);
        row->setPosition({135, 240});
        hub->addChild(row);
        return row;
    }
};

TEST_F(GuildPopupTest, AGuildNameIsSentAsTheBoxShowsItAndNotWhileItIsTooShort) {
    // A weak handle turns false once the popup is gone, so the test can ask whether it has closed
    // without touching a freed object.
    const Weak make = open(E_POPUPLIST::GuildMake);
    enter(kField, "Dawnguard");
    // A good name is typed first and then a short one. This shows that the box's present text is
    // judged and that no earlier name is kept for sending.
    enter(kField, "abc");
    forgetRequests();
    touch(kConfirm);
    settle();
    EXPECT_THAT(sentTo("guild_make.php?"), IsEmpty()) << "the earlier name is not founded";
    EXPECT_TRUE(told(kTooShort));

    // Two syllables of Korean are six bytes, which is enough; one is not.
    for (const auto& [name, sent] : {std::pair{"\xea\xb8\xb8", false}, {"\xea\xb8\xb8\xeb\x93\x9c", true}}) {
        enter(kField, name);
        forgetRequests();
        // Refused, the founding is owed no more, and the next name is sent in its place.
        if (sent) willReply("useing_name");
        touch(kConfirm);
        settle();
        EXPECT_EQ(sentTo("guild_make.php?").size(), sent ? 1u : 0u) << name;
    }

    // What the player types cannot add a field of its own.
    enter(kField, "R&D=id");
    forgetRequests();
    touch(kConfirm);
    settle();
    ASSERT_EQ(sentTo("guild_make.php?").size(), 1u);
    // The ampersand would end the field and start another, so it goes as %26. The equals sign may
    // stay as it is, and the & that is expected at the end shows that the whole name is in the
    // field.
    EXPECT_THAT(sentTo("guild_make.php?")[0], HasSubstr("guild_name=R%26D=id&"));

    // No reply was queued for this founding, so nothing has confirmed it and the board must still
    // be open. Setting the flag by hand then does what a confirmed founding would do, and the
    // board closes by itself.
    wait(0.5f);
    EXPECT_TRUE(make) << "the board waits for the guild to be founded";
    player().setIsGuildMake(true);
    wait(0.15f);
    EXPECT_FALSE(make);

    // The flag is never cleared, so a later founding closes its board at once, whatever the server says.
    const Weak again = open(E_POPUPLIST::GuildMake);
    enter(kField, "Dawnguard");
    willReply("useing_name");
    touch(kConfirm);
    settle();
    wait(0.15f);
    EXPECT_FALSE(again);
}

/// The founding's answer is lost, the player then tries to buy a pet with the diamonds that it will take, and the
/// answer comes late, after a restart. Before, the pet was bought and the late answer took what was left, nothing, so
/// the guild came free.
TEST_F(GuildPopupTest, TheDiamondsOfAFoundingWhoseAnswerIsLostAreHeldUntilItComes) {
    constexpr int kPet = 0;
    const double price = C_SERVER_GUILD_MANAGER::kFoundingPrice;
    // Sends a founding whose reply never comes, which leaves one result owed. The name may be used
    // more than once in the test, so the board is cleared away at the end. An ASSERT in here
    // leaves only this function, not the test.
    const auto found = [this](const char* name) {
        forgetRequests();
        open(E_POPUPLIST::GuildMake);
        enter(kField, name);
        willFail();
        touch(kConfirm);
        settle();
        ASSERT_EQ(sentTo("guild_make.php?").size(), 1u);
        ASSERT_EQ(battle_in_play::resultsOwed().size(), 1u);
        popups().deleteAll();
    };
    // The saved amount still includes what is held, while getDia() gives what may be spent. With
    // price + 50 saved and a founding under way, the two read price + 50 and 50.
    const auto saved = [] { return saveStore().getDoubleForKey("dia"); };
    holdDiamonds(price + 50);
    found("Dawnguard");
    EXPECT_EQ(player().getDia(), 50);
    EXPECT_EQ(player().shown(Currency::Dia), 50) << "the counters show what may be spent";
    EXPECT_EQ(saved(), price + 50) << "the save keeps them until the answer";

    forget();
    offer(kPetsForSale, kPet, hub.get());
    wait(0.2f);
    EXPECT_TRUE(told(TradeText::TooFewDiamonds));
    EXPECT_FALSE(sees(TradeText::Buy));
    EXPECT_FALSE(player().getPetisPayment(kPet));
    // Whoever forgets to check takes nothing of what is held.
    player().buy(Currency::Dia, price, [] {});
    // The purchase asks for the full price but finds only 50 free. The save falls from price + 50
    // to price, so the part held for the founding is untouched.
    EXPECT_EQ(saved(), price);

    restart();
    EXPECT_EQ(player().getDia(), 0) << "held from the owed list, which the save keeps";
    willReply("possible_name");
    // The owed founding is sent once more and the server now agrees. The held diamonds are taken
    // from the save exactly once, price - price = 0, and nothing is taken from what may be spent.
    sendOwedAsAnOpening();
    settle();
    EXPECT_TRUE(player().getIsGuildMake());
    EXPECT_EQ(saved(), 0);
    EXPECT_EQ(player().getDia(), 0);

    // Refused, or refused for good, a founding hands its diamonds back.
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood);
        // Starts again with exactly the price, so that holding it leaves 0 to spend. Both kinds of
        // refusal must clear the owed result and give back the whole price; the saved amount is
        // the same before and after.
        holdDiamonds(price);
        found("Moonwatch");
        EXPECT_EQ(player().getDia(), 0);
        forGood ? willFailWith(400) : willReply("useing_name");
        sendOwedAsAnOpening();
        settle();
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        EXPECT_EQ(player().getDia(), price);
        EXPECT_EQ(saved(), price);
    }
}

TEST_F(GuildPopupTest, AnUntouchedNoticeBoxKeepsTheNoticeAndATypedOneReplacesIt) {
    const Weak notice = open(E_POPUPLIST::GuildNotice);
    EXPECT_TRUE(sees("Raid at nine")) << "the box shows the notice until the player types";
    shot("guild_notice");
    forgetRequests();
    // The old notice is on view but does not count as typed, so confirming it is refused as too
    // short, sends nothing and leaves the board open.
    touch(text({"pop_guild", 20}));
    settle();
    EXPECT_THAT(sentTo("guild_notice_update.php?"), IsEmpty());
    EXPECT_TRUE(told(kTooShort));
    EXPECT_TRUE(notice);

    // The touch gives the field the keyboard, and the text typed next goes there. Without it the
    // typing would have no field to go to.
    touch(kField);
    input().typeText("Bosses at noon, all welcome");
    forgetRequests();
    touch(text({"pop_guild", 20}));
    settle();
    ASSERT_EQ(sentTo("guild_notice_update.php?").size(), 1u);
    EXPECT_THAT(sentTo("guild_notice_update.php?")[0], HasSubstr("guild_notice=Bosses at noon, all welcome"));
    wait(0.15f);
    EXPECT_FALSE(notice) << "it closes without waiting for the reply";
}

TEST_F(GuildPopupTest, TheSearchSendsTheTypedNameAndCloses) {
    const Weak search = open(E_POPUPLIST::GuildSearchJoin);
    shot("guild_search");
    enter(kField, "Dawnguard");
    forgetRequests();
    willReply("guild_search_join_complate");
    touch(kConfirm);
    settle();
    ASSERT_EQ(sentTo("guild_search_join.php?").size(), 1u);
    // The & after the name is part of the check: it shows that the field ends where the typed name
    // does.
    EXPECT_THAT(sentTo("guild_search_join.php?")[0], HasSubstr("guild_name=Dawnguard&"));
    wait(0.15f);
    EXPECT_FALSE(search);
}

TEST_F(GuildPopupTest, TheMarkPickerStartsOnTheGuildsMarkAndSendsTheLastTapped) {
    for (const auto& [held, shown] : {std::pair{3, 3}, {0, 1}, {250, 1}}) {
        // Read before the picker opens, because the picker starts on the mark of the guild as it
        // is then. A mark of 0 or 250 has no place in the picker, which then starts on 1.
        ASSERT_TRUE(guildServer().readJsonGuildInfo(guildLedBy("Ann", held)));
        const Weak<Custom_Pop> picker = open(E_POPUPLIST::GuildMark);
        ASSERT_TRUE(dynamic_cast<PopupGuildMark*>(picker.get()));
        EXPECT_EQ(dynamic_cast<PopupGuildMark*>(picker.get())->selectedMark(), shown) << held;
        // Grey, but it answers.
        touch(text({"pop_guild", 21}));
        EXPECT_FALSE(picker);
    }
    // The cross also frees a back key that something held.
    player().setBackKeyLock(true);
    const Weak<Custom_Pop> crossed = open(E_POPUPLIST::GuildMark);
    touch("popup_button_x.png");
    EXPECT_FALSE(crossed);
    EXPECT_FALSE(player().getBackKeyLock());

    const Weak<Custom_Pop> picker = open(E_POPUPLIST::GuildMark);
    touch("guildmark_001.png");
    // The second tap replaces the first, so 7 is the mark that is sent and 1 leaves no trace.
    touch("guildmark_007.png");
    EXPECT_EQ(dynamic_cast<PopupGuildMark*>(picker.get())->selectedMark(), 7);
    shot("guild_mark");

    // One short of the price. The refusal comes only after the question has been answered, and the
    // picker stays open for another try.
    holdDiamonds(999);
    forgetRequests();
    touch(text({"pop_guild", 127}));
    shot("guild_mark_question");
    // The question's button has the same words as the picker's, which is still there beneath it.
    // The index 1 picks the question's; 0 would press the picker's again.
    touch(text({"pop_guild", 127}), 1);
    settle();
    EXPECT_TRUE(told({"pop_guild", 130}));
    EXPECT_THAT(sentTo("guild_mark_update.php?"), IsEmpty());
    EXPECT_TRUE(picker);

    // The diamonds go only when the server agrees.
    holdDiamonds(1000);
    touch(text({"pop_guild", 127}));
    willReply("guild_mark_update_complate");
    touch(text({"pop_guild", 127}), 1);
    settle();
    ASSERT_EQ(sentTo("guild_mark_update.php?").size(), 1u);
    EXPECT_THAT(sentTo("guild_mark_update.php?")[0], HasSubstr("mark_no=7"));
    EXPECT_EQ(player().getDia(), 0);
    wait(0.1f);
    EXPECT_FALSE(picker);
}

TEST_F(GuildPopupTest, TheMarkPickersTabsLightTheOneTapped) {
    const Weak<Custom_Pop> picker = open(E_POPUPLIST::GuildMark);
    auto* marks = dynamic_cast<PopupGuildMark*>(picker.get());
    ASSERT_TRUE(marks);
    EXPECT_THAT(boxesOf("equip_tab_on.png"), IsEmpty()) << "the picker shows no tabs of its own";
    // The picker never shows tabs by itself, so the test calls for them. The one that is lit is
    // then compared by its place: after a touch on an unlit tab there must still be one lit, and
    // somewhere else.
    marks->setTab(1);
    marks->initTab();
    ASSERT_EQ(boxesOf("equip_tab_on.png").size(), 1u);
    const Rect first = boxesOf("equip_tab_on.png")[0];
    touch("equip_tab_off.png");
    ASSERT_EQ(boxesOf("equip_tab_on.png").size(), 1u);
    EXPECT_NE(boxesOf("equip_tab_on.png")[0].minX(), first.minX());
    // The fixture's guild has mark 3, which the picker took when it opened.
    EXPECT_EQ(marks->selectedMark(), 3) << "a tab changes no mark";
}

TEST_F(GuildPopupTest, TheShopAsksForCoinsFirstThenForRoomForEveryStoneThatThePackMayDraw) {
    // Adds stones until the bag takes no more; the loop has no body because creating the stone is
    // the condition. A full bag is what lets the first refusal below prove which check comes
    // first.
    while (stoneManager().createGachaStone(STONE::kFireStone, STONE::kRough)) {
    }
    auto* small = addRow<C_Guild_Shop_Slot_01>(0);
    shot("guild_shop_row");
    player().addGuildCoin(999, false);
    small->removeFromParent();
    auto* large = addRow<C_Guild_Shop_Slot_01>(1);
    touch(text({"pop_guild", 47}));
    EXPECT_TRUE(told({"pop_guild", 51})) << "too few coins is said before the full bag";
    // Each refusal stands over the row, which lies bare on the hub here, until it goes.
    wait(3);

    // Makes exactly 1000 coins, which is enough for the large pack. What holds it back now is only
    // the room in the bag.
    player().addGuildCoin(1, false);
    // Room for ten stones: enough for five lots, not for twenty.
    for (int spare = 0; spare < 10; ++spare) stoneManager().removeStone(stoneManager().getStone());
    forgetRequests();
    touch(text({"pop_guild", 47}));
    EXPECT_TRUE(told({"pop_gacha", 115}));
    EXPECT_THAT(opened, IsEmpty());
    large->removeFromParent();
    wait(3);

    addRow<C_Guild_Shop_Slot_01>(0);
    touch(text({"pop_guild", 46}));
    touch(text({"pop_package", 58}));
    EXPECT_EQ(player().getGuildCoin(), 1000) << "a cancel changes nothing";
    touch(text({"pop_guild", 46}));
    touch(text({"pop_package", 57}));
    settle();
    // The small pack costs 300, so 1000 becomes 700. The cancel before it had to leave the 1000
    // alone.
    EXPECT_EQ(player().getGuildCoin(), 700);
    EXPECT_EQ(saveStore().peek("guild_coin").asDouble(), 700) << "the coins are saved at once";
    EXPECT_THAT(opened, Contains(E_POPUPLIST::GroceryGachaAni));
}

TEST_F(GuildPopupTest, ABossRowsDifficultyWrapsUpwardsAndStopsAtTheFirst) {
    addRow<C_Boss_Guild_Slot>(1);
    shot("guild_boss_row");
    // Nine steps up from 1 reach 10. The tenth goes back to 1, but a step down from 1 stays there,
    // so the way round is open in one direction only.
    for (int step = 0; step < 9; ++step) touch("skip.png");
    EXPECT_EQ(player().getBossGuildDifficulty(1), 10);
    touch("skip.png");
    EXPECT_EQ(player().getBossGuildDifficulty(1), 1);
    touch("skip_reverse.png");
    EXPECT_EQ(player().getBossGuildDifficulty(1), 1);
    EXPECT_TRUE(sees("1"));
    // The row was made for boss 1, and the difficulty of the others must not move with it.
    EXPECT_EQ(player().getBossGuildDifficulty(0), 1);
    EXPECT_EQ(player().getBossGuildDifficulty(2), 1);
}

TEST_F(GuildPopupTest, TheEntryAnswersAsTheFingerComesDownAndSpendsOnlyAnEntryThatIsLeft) {
    // A bare scene stands in for the battle and notes that it was started, so the test can tell an
    // entry without running a fight.
    ui::registerScene(SceneId::GuildBossBattle, [this] {
        scenes.push_back(SceneId::GuildBossBattle);
        return Scene::create();
    });
    for (int boss = 0; boss < C_Boss_Guild_Slot::kBossCount; ++boss) player().resetBossGuildCount(boss);
    // Leaves boss 2 without an entry, which the row shows as 0 of 2.
    player().setBossGuildCount(2, 2);
    addRow<C_Boss_Guild_Slot>(2);
    EXPECT_TRUE(sees("( 0 / 2 )"));

    // The row's button opens a question whose button has the same words; back() takes the last of
    // the boxes, which is the question's. The finger comes down and is then cancelled, so whatever
    // happens was set off by the touch coming down. Boss 2 reads "Guild Boss 03" because the names
    // count from 1.
    const auto enter = [this] {
        touch(text({"pop_guild_boss", 15}));
        EXPECT_TRUE(sees("Guild Boss 03"));
        // Only the touch coming down, as if the finger then slid away.
        input().touchBegan(boxesOf(text({"pop_guild_boss", 15})).back().centre());
        step();
        input().touchCancelled();
        settle();
    };
    forgetRequests();
    enter();
    EXPECT_TRUE(told({"main", 115}));
    EXPECT_THAT(scenes, IsEmpty());
    EXPECT_THAT(sentTo("guild_boss_enter.php?"), IsEmpty());

    // Gives the entries back, so the same touches now lead to one request and one battle and leave
    // one entry of the two.
    player().resetBossGuildCount(2);
    forgetRequests();
    willReply("guild_boss_enter_complate");
    enter();
    wait(1.2f);
    EXPECT_EQ(player().getBossGuildCount(2), 1);
    EXPECT_THAT(scenes, Contains(SceneId::GuildBossBattle));
    EXPECT_EQ(sentTo("guild_boss_enter.php?").size(), 1u);
}

TEST_F(GuildPopupTest, AnEntryAnsweredTwiceStartsOneBattleAndTellsTheGuildOfOneEntry) {
    ui::registerScene(SceneId::GuildBossBattle, [this] {
        scenes.push_back(SceneId::GuildBossBattle);
        return Scene::create();
    });
    for (int boss = 0; boss < C_Boss_Guild_Slot::kBossCount; ++boss) player().resetBossGuildCount(boss);
    addRow<C_Boss_Guild_Slot>(0);
    forgetRequests();
    willReply("guild_boss_enter_complate");
    touch(text({"pop_guild_boss", 15}));
    // Two fingers on the question's yes, and its answer given once more, all before the battle has faded in.
    const Vec2 yes = boxesOf(text({"pop_guild_boss", 15})).back().centre();
    for (int finger = 0; finger < 2; ++finger) {
        input().touchBegan(yes);
        input().touchEnded(yes);
    }
    // A third answer, given without any touch, so that the guard is tried in the action itself and
    // not only in the button.
    guild::carryOut(guild::kEnterBoss);
    settle();
    wait(1.2f);
    EXPECT_EQ(player().getBossGuildCount(0), C_Boss_Guild_Slot::kDailyEntries - 1);
    // ElementsAre asks for exactly one start. Contains, which is enough in the test above, would
    // also pass with two.
    EXPECT_THAT(scenes, testing::ElementsAre(SceneId::GuildBossBattle));
    EXPECT_EQ(sentTo("guild_boss_enter.php?").size(), 1u);
}

TEST_F(GuildPopupTest, AMembersSheetShowsWhatTheRecordHoldsAndRemembersHim) {
    ASSERT_TRUE(guildServer().readJsonGuildMemberInfo(
        R"({"user_name":"Cid","user_level":61,"guild_name":"Dawn","guild_mark_no":7,"attack_power_now":12345678,
            "costume_type":999,"costume_payment":1,"select_pet_count":9,"pet_type":[0,1,2,3,4,5,6],
            "select_skill":[99,1,2],"select_skill_level":[3,4,5],"hp":1500})"));
    // The hub may have skeletons of its own, so only the difference counts. The record names nine
    // pets and lists seven, yet only kPetSlots of them may be added, beside the one figure in
    // costume.
    const int before = skeletonsIn(*hub);
    open(E_POPUPLIST::GuildMember);
    shot("guild_member_sheet");
    EXPECT_EQ(player().getLatestPvpUserName(), "Cid");
    EXPECT_TRUE(sees("guildmark_007.png"));
    EXPECT_TRUE(sees("Dawn"));
    // Skills count from 0 and their pictures from 1, so skill 1 is drawn from picture 002. Skill
    // 99 would ask for picture 100 and is left out.
    EXPECT_TRUE(sees("skill_002.png"));
    EXPECT_FALSE(sees("skill_100.png"));
    // The first costume for one that the tables lack, and five pets at most.
    EXPECT_EQ(skeletonsIn(*hub) - before, 1 + Snapshot::kPetSlots);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(GuildPopupTest, AForgedRecordsNumbersStayOnTheSheet) {
    ASSERT_TRUE(guildServer().readJsonGuildMemberInfo(
        R"({"user_name":"Cid","user_level":1e30,"guild_name":"Dawn","guild_mark_no":1e12,"attack_power_now":1e300,
            "hp":-5,"mp":1e308,"acc":1e307,"atk_min":1e300,"atk_max":-1e300,"potion_ea":[1e12,"x",-1]})"));
    open(E_POPUPLIST::GuildMember);
    // The background's box is the limit for every label. at() throws if the sheet did not open, so
    // the loop cannot pass by comparing with nothing.
    const Rect sheet = boxesOf("popup_bg.png").at(0);
    for (const driver::Sight& sight : driver::look()) {
        if (sight.kind != Description::Kind::Label) continue;
        EXPECT_GE(sight.box.minX(), sheet.minX()) << sight.text;
        EXPECT_LE(sight.box.maxX(), sheet.maxX()) << sight.text;
    }
    // The name that the record's mark of 1e12 would give if it were used as it came.
    EXPECT_FALSE(sees("guildmark_1000000000000.png"));
}

}  // namespace
