/*
 * Plays the arena through a running game: tests tap buttons by their words, wait for popups and
 * answers, and compare the screen with the player's data and the save. The opponent comes either
 * from the server, by way of the hub's button, or from a snapshot that the test writes itself when
 * it needs exact or broken values. Battles are replaced by empty scenes that count their openings,
 * or by none at all, to see what a start spends. For the search, the HTTP responder is swapped so
 * that one request alone meets a server that misbehaves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/value.h>

#include <chrono>

#include "driver/game.h"
#include "driver/screen.h"
#include "engine/animation/skeleton.h"
#include "engine/net/http_client.h"
#include "engine/render/screenshot.h"
#include "engine/scene/director.h"
#include "game/core/quest_names.h"
#include "game/core/text.h"
#include "game/items/item_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/competition_rows.h"
#include "game/screens/arena/duel_start.h"
#include "game/screens/arena/player_sheet.h"
#include "game/screens/arena/popup_competition.h"
#include "game/ui/items/card_texts.h"
#include "game/ui/items/gear_card.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/message_queue.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"
#include "game/ui/tab_strip.h"
#include "support/kill_points.h"
#include "support/messages.h"
#include "support/misbehaving_server.h"
#include "support/stage.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Table and number of the texts looked for; text() turns them into the words on screen. kSearch is
// on the arena's button and also on the button of the question that it raises, so a search takes
// two presses.
constexpr TextId kSearch{"pop_pvp", 4};
constexpr TextId kNoTickets{"pop_pvp", 18};
constexpr TextId kRefilled{"pop_pvp", 19};
constexpr TextId kTooFewDiamonds{"main", 43};
constexpr TextId kNotOpenYet{"main", 101};
constexpr TextId kNoAnswer{"main", 193};
constexpr TextId kNoOpponent{"pop_pvp", 12};
constexpr TextId kUnreadable{"pop_pvp", 13};

// Counts the node itself and then everything below it, including skeletons that hang under other
// skeletons. Visibility is not asked about, so a hidden one counts too.
int skeletonsIn(const Node& node) {
    int count = dynamic_cast<const Skeleton*>(&node) ? 1 : 0;
    for (const auto& child : node.getChildren()) count += skeletonsIn(*child);
    return count;
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer still belongs to the tree and is good only as long as the node stays in it.
template <class T>
T* findIn(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.getChildren()) {
        if (T* found = findIn<T>(*child)) return found;
    }
    return nullptr;
}

// Gives each test a game of its own with a mid-level player, and two ways into the arena:
// openArena for the server's opponent and openArenaOn for a written one.
class ArenaTest : public testing::Test {
protected:
    /// Leaves exactly `amount` diamonds.
    static void holdDiamonds(double amount) {
        // Emptying the balance first makes the result independent of what the player started with.
        player().minDia(player().getDia());
        player().addDia(amount, false);
    }
    void press(const std::string& target) {
        game.tap(target);
        game.wait(0.5);
    }
    /// Through the hub's button: the server hands out an opponent, and the arena opens on him.
    PopupCompetition* openArena() {
        press("Arena");
        game.wait(1.5);
        auto* arena = dynamic_cast<PopupCompetition*>(popups().getLastPopup());
        // The cast is null when another popup, or none, is on top. Throwing ends the test there,
        // so callers may use the pointer without a check of their own.
        if (!arena) throw std::runtime_error("the arena did not open");
        return arena;
    }
    /// The arena over an opponent of our own making.
    PopupCompetition* openArenaOn(const std::string& snapshot) {
        // The former opponent is dropped before the snapshot is read, and the items are set from
        // it before the popup opens. The cast below is not checked, so a popup of another class
        // reaches the caller as null.
        gameServer().removePvpUserInfoJsonFile();
        EXPECT_TRUE(gameServer().readJsonPvp(snapshot));
        gameServer().setPvpItem();
        auto* arena =
            dynamic_cast<PopupCompetition*>(ui::openPopup(E_POPUPLIST::Competition, player().getMainSceneLayer()));
        game.wait(0.5);
        return arena;
    }

    driver::Game game{{.player = driver::Player::Mid}};
};

TEST_F(ArenaTest, TheArenaShowsTheOpponentThatTheServerHandedOutAndRemembersHim) {
    openArena();
    const std::string name = Snapshot::read(gameServer().getJsonPvpCopy()).name;
    // Two empty names would satisfy the comparisons below without proving anything.
    ASSERT_FALSE(name.empty());
    game.expect(name);
    game.expect("( 10 / 10 )");
    EXPECT_EQ(player().getLatestPvpUserName(), name);
    EXPECT_EQ(game.saved("latest_pvp_user_name").asString(), name);
    // Each of his worn items opens its card, which only closes.
    C_Inventory_Slot* cell = inventory().getPvpItemSlot(0);
    ASSERT_NE(cell, nullptr);
    game.tap(cell->convertToWorldSpace({}));
    game.wait(0.6);
    ASSERT_NE(itemManager().getSelectPvpItemFromNum(), nullptr);
    game.expect(text(CardText::BasicStats));
    press(text(CardText::Ok));
    EXPECT_FALSE(game.sees(text(CardText::BasicStats)));
}

// The card opens over the opponent's figure, pets, gauges and stat rows, its panel fading in as it grows: at no frame
// may its words, cell or buttons be drawn stronger than the panel, among the sheet that the panel still lets through,
// as they stood at full strength while it faded in under them; once open, none of the sheet shows through it.
TEST_F(ArenaTest, TheOpponentsItemCardFadesInWholeAndHidesHisSheetOnceOpen) {
    PopupCompetition* arena = openArena();
    C_Inventory_Slot* cell = inventory().getPvpItemSlot(0);
    ASSERT_NE(cell, nullptr);
    game.tap(cell->convertToWorldSpace({}));
    GearCard* card = nullptr;
    // Steps frame by frame instead of waiting, so that the card is caught as it starts to open and
    // its fade can still be watched. Until it appears the arena itself is the last popup, which is
    // why that one is passed over.
    for (int frame = 0; !card && frame < 60; ++frame) {
        Custom_Pop* popup = popups().getLastPopup();
        if (popup != arena && popup && popup->isRunning()) card = findIn<GearCard>(*popup);
        if (!card) game.step();
    }
    ASSERT_NE(card, nullptr) << "no card opened";

    // The greatest opacity at which the card or anything on it is drawn.
    const auto strongest = [card] {
        int most = 0;
        for (const engine::Vertex& corner : Stage::drawnBy(*card)) most = std::max<int>(most, corner.color.a);
        return most;
    };
    int frames = 0;
    // The first frame is checked even if no opening action runs. The limit of ten turns an action
    // that never ends into a failure instead of a hang, and the count afterwards shows that there
    // was a fade to check.
    for (; frames == 0 || card->isActionRunning(ui::kOpeningAction); ++frames, game.step()) {
        ASSERT_LT(frames, 10) << "the card never stopped opening";
        EXPECT_LE(strongest(), card->getOpacity()) << "frame " << frames;
    }
    EXPECT_GT(frames, 1) << "the card did not pop open";

    // Within its rounded corners, what the panel shows once open is the same with the sheet beneath it and without.
    const engine::Image over = engine::takeScreenshot();
    // Only the arena is hidden between the two pictures, so a pixel that differs inside the card
    // must come from the sheet beneath it.
    arena->setVisible(false);
    const engine::Image alone = engine::takeScreenshot();
    arena->setVisible(true);
    constexpr float kCorner = 8;
    const engine::Rect box = card->getWorldBox();
    const float scale = engine::director().screenScale();
    int showingThrough = 0;
    // World points are multiplied by the screen's scale to give pixels: at a scale of 2, a box
    // starting at 100 is read from (100 + 8) x 2 = 216.
    for (int y = static_cast<int>((box.minY() + kCorner) * scale); y < (box.maxY() - kCorner) * scale; ++y) {
        for (int x = static_cast<int>((box.minX() + kCorner) * scale); x < (box.maxX() - kCorner) * scale; ++x) {
            // World heights count from the bottom and picture rows from the top: in a picture 720
            // pixels high, y 0 is row 719.
            const int row = over.height - 1 - y;
            if (over.at(x, row) != alone.at(x, row)) ++showingThrough;
        }
    }
    EXPECT_EQ(showingThrough, 0) << "pixels of his sheet show through the open card";
    game.expect(text(CardText::BasicStats));
}

TEST_F(ArenaTest, ASearchCostsTenDiamondsAndBringsANewArena) {
    PopupCompetition* first = openArena();
    holdDiamonds(9);
    press(text(kSearch));
    game.expect(text(kTooFewDiamonds));
    EXPECT_EQ(player().getDia(), 9);

    holdDiamonds(10);
    game.wait(2.5);
    press(text(kSearch));
    press(text(kSearch));  // The question's own button lies on top.
    game.wait(1.5);
    EXPECT_EQ(player().getDia(), 0);
    auto* again = dynamic_cast<PopupCompetition*>(popups().getLastPopup());
    ASSERT_NE(again, nullptr);
    // The first arena is compared by address only and not used again, since the search may have
    // destroyed it.
    EXPECT_NE(again, first);
}

/// The diamonds and the latest opponent, as the save holds them.
using SearchState = std::pair<double, std::string>;

// A key that the save lacks reads as null, which gives 0 diamonds or an empty name.
SearchState searchStateIn(const Json::Value& save) {
    return {save["dia"].asDouble(), save["latest_pvp_user_name"].asString()};
}

/// A search killed after any write of the save, those of one frame included, leaves its price paid and the new
/// opponent named, or neither.
TEST_F(ArenaTest, ASearchKilledAtAnyWriteLeavesThePriceWithTheNewOpponentOrNeither) {
    openArena();
    holdDiamonds(50);
    // Written out now, so that the state before the search holds the 50 diamonds and the kill
    // points see the search's own writes.
    player().saveDia(true);
    const SearchState before{game.saved("dia").asDouble(), game.saved("latest_pvp_user_name").asString()};
    std::vector<SearchState> left;
    {
        const KillPoints kills;
        press(text(kSearch));
        press(text(kSearch));
        game.wait(1.5);
        for (const KillPoints::Left& kill : kills.left()) left.push_back(searchStateIn(kill.save));
    }
    const SearchState after{game.saved("dia").asDouble(), game.saved("latest_pvp_user_name").asString()};
    // Shows that the search really went through, from 50 diamonds to 40. If nothing had changed,
    // before and after would be equal and the loop below would prove nothing.
    ASSERT_EQ(after.first, before.first - DuelStart::kSearchPrice);
    ASSERT_NE(after.second, before.second) << "a new opponent";
    // The pair is compared as a whole: 40 diamonds with the old name, or 50 with the new one,
    // matches neither state and fails.
    for (const SearchState& kill : left)
        EXPECT_TRUE(kill == before || kill == after) << kill.first << " " << kill.second;
}

/// Only the search's request goes to `server`, byte for byte and with the time limit that it calls for; the rest to the
/// game's own.
class SearchAnswers {
public:
    // The responder keeps a pointer to this object, hence the reset in the destructor and the
    // deleted copies. The address and time limit are copied, but the server must still be running
    // when a search is sent, so it is declared first and destroyed last.
    explicit SearchAnswers(const MisbehavingServer& server) : url_(server.url()), timeLimit_(server.timeLimit()) {
        HttpClient::instance().setResponder([this](HttpRequest request) {
            // Cuts the address down to the script's name: "api/get_pvp_user_info.php?id=1" leaves
            // "get_pvp_user_info.php". Without a question mark the whole address is kept for the
            // next cut. The query is not passed on to the misbehaving server.
            const std::string path = request.url.substr(0, request.url.find('?'));
            const std::string script = path.substr(path.rfind('/') + 1);
            if (script != "get_pvp_user_info.php") return answerThrough(network_, std::move(request));
            request.url = url_ + script;
            request.timeout = timeLimit_;
            ++searches_;
            return answerThrough(impatient_, std::move(request));
        });
    }
    ~SearchAnswers() { HttpClient::instance().setResponder({}); }
    SearchAnswers(const SearchAnswers&) = delete;
    SearchAnswers& operator=(const SearchAnswers&) = delete;
    /// The searches sent, each answered or given up as it left.
    int searches() const { return searches_; }

private:
    std::string url_;
    std::chrono::milliseconds timeLimit_;
    int searches_ = 0;
    HttpClient network_;
    // Tried afresh at once, so that each request meets the misbehaving server.
    HttpClient impatient_{std::chrono::milliseconds(0)};
};

TEST_F(ArenaTest, ASearchThatBringsNoOpponentCostsOnlyWhenTheServerSaysSoAndSaysWhy) {
    // The server's word that it has no opponent to give spends the search; a failed or unread answer does not.
    const std::tuple<const char*, std::optional<std::string>, TextId, double> cases[] = {
        {"ServerError", httpReply("500 Internal Server Error", "possible_name"), kNoAnswer, 0},
        {"Garbage", httpReply("200 OK", std::string("\x01\xff{[\"", 5)), kUnreadable, 0},
        {"WrongShape", httpReply("200 OK", R"({"a":[1,2,3]})"), kUnreadable, 0},
        {"Hangs", std::nullopt, kNoAnswer, 0},
        {"NoOpponent", httpReply("200 OK", "post_no_data"), kNoOpponent, 10},
    };
    openArena();
    holdDiamonds(50);
    player().saveDia(true);
    // Carried from case to case: four free searches leave it at 50 diamonds and the last takes it
    // to 40. The name is not updated, so reopening the arena between cases must not change the one
    // in the save either.
    SearchState before{game.saved("dia").asDouble(), game.saved("latest_pvp_user_name").asString()};
    for (const auto& [name, answer, told, price] : cases) {
        SCOPED_TRACE(name);
        {
            const MisbehavingServer server(answer);
            const SearchAnswers answers(server);
            press(text(kSearch));
            press(text(kSearch));
            game.until([&] { return answers.searches() > 0; }, 2, "the search");
            if (answer) {
                EXPECT_EQ(server.accepted(), 1);
            }
            game.wait(1.5);
            // A failed search leaves no popup behind, which is why the arena is opened anew for
            // the next case.
            EXPECT_EQ(popups().getLastPopup(), nullptr);
            EXPECT_THAT(support::toldLines(), testing::Contains(text(told)));
        }
        before.first -= price;
        EXPECT_EQ(player().getDia(), before.first);
        const SearchState saved{game.saved("dia").asDouble(), game.saved("latest_pvp_user_name").asString()};
        EXPECT_EQ(saved, before);
        game.wait(3);  // The words go.
        openArena();
    }
}

TEST_F(ArenaTest, AStartWithoutATicketOrAWayToTheDuelSpendsNothing) {
    openArena();
    // setPvpEnterCount adds to the count instead of replacing it: -10 takes the 10 tickets to 0,
    // and the 10 further down brings them back.
    player().setPvpEnterCount(-10);
    press(text({"pop_pvp", 3}));
    game.expect(text(kNoTickets));
    EXPECT_EQ(player().getPvpEnterCount(), 0);

    player().setPvpEnterCount(10);
    game.wait(2.5);
    // An empty maker leaves the battle without a scene, so the start has nowhere to go and must
    // keep its ticket.
    ui::registerScene(SceneId::PvpBattle, {});
    press(text({"pop_pvp", 3}));
    game.expect("This is not in the game yet.");
    EXPECT_EQ(player().getPvpEnterCount(), 10);
}

TEST_F(ArenaTest, AStartSpendsATicketClosesTheArenaAndCountsTowardTheDailyDuels) {
    int duels = 0;
    ui::registerScene(SceneId::PvpBattle, [&duels] {
        ++duels;
        return Scene::around(make<Layer>());
    });
    // Starting from 4 the duel brings the daily count to 5, and starting from 5 it stays there, so
    // the count stops at the quest's goal.
    for (const int questDone : {4, 5}) {
        SCOPED_TRACE(questDone);
        // Both setters take a difference, so the present value is subtracted to land on exactly
        // one ticket and on the wanted quest count.
        player().setPvpEnterCount(1 - player().getPvpEnterCount());
        player().setQuest_Daily_Value(DailyQuest::PvpBattle,
                                      questDone - player().getQuest_Daily_Value(DailyQuest::PvpBattle));
        openArena();
        press(text({"pop_pvp", 3}));
        EXPECT_EQ(player().getPvpEnterCount(), 0);
        EXPECT_EQ(dynamic_cast<PopupCompetition*>(popups().getLastPopup()), nullptr);
        EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::PvpBattle), 5);
        game.wait(2);
        director().popScene();
        game.wait(1.5);
    }
    EXPECT_EQ(duels, 2);
    // The maker refers to a counter on this test's stack, so it must not stay registered after the
    // test returns.
    ui::registerScene(SceneId::PvpBattle, {});
}

TEST_F(ArenaTest, ARefillDueAtOpeningIsAskedOfTheServerAndTheSearchRefillsAtOnce) {
    const auto spendAndMissTheRefill = [] {
        player().setPvpEnterCount(-3);
        // The seconds left are this time plus kRefillOffset less the server's clock, here -5: the
        // refill is five seconds overdue, and the arena must show 0 for it.
        player().setPvpNextResetTime(static_cast<unsigned>(player().getServerTime()) - DuelStart::kRefillOffset - 5);
    };
    // The arena leaves the tickets to the server's reply, which comes a frame later.
    spendAndMissTheRefill();
    auto* arena =
        dynamic_cast<PopupCompetition*>(ui::openPopup(E_POPUPLIST::Competition, player().getMainSceneLayer()));
    EXPECT_EQ(arena->duelStart()->secondsLeft(), 0) << "a wait is never below its end";
    EXPECT_EQ(player().getPvpEnterCount(), 7);
    game.wait(1);
    game.expect(text(kRefilled));
    arena->close();

    spendAndMissTheRefill();
    ui::openPopup(E_POPUPLIST::PvpSearch, player().getMainSceneLayer());
    // Checked with no wait in between: the search popup refills as it opens, whereas the arena
    // above still had 7 tickets at this point.
    EXPECT_EQ(player().getPvpEnterCount(), 10);
    game.wait(0.5);
    game.expect(text(kRefilled));
}

TEST_F(ArenaTest, ARefillAskedByAnArenaThatClosedAtOnceIsTakenAllTheSame) {
    player().setPvpEnterCount(-3);
    player().setPvpNextResetTime(static_cast<unsigned>(player().getServerTime()) - DuelStart::kRefillOffset - 5);
    // Closed before the server's reply can arrive, so the refill has to reach the player without
    // the popup that asked for it.
    ui::openPopup(E_POPUPLIST::Competition, player().getMainSceneLayer())->close();
    game.wait(1.5);
    EXPECT_EQ(player().getPvpEnterCount(), 10) << "the server's reply came to a closed arena";
    press("Arena");
    game.wait(1.5);
    game.expect("( 10 / 10 )");
}

TEST_F(ArenaTest, TheCountdownRefillsTheTicketsWhereItEndsAndStops) {
    player().setPvpEnterCount(-3);
    // 90061 seconds are 25 hours, 1 minute and 1 second. The check leaves out the last digit
    // because the clock may tick while the arena opens.
    player().setPvpNextResetTime(static_cast<unsigned>(player().getServerTime()) - DuelStart::kRefillOffset + 90061);
    PopupCompetition* arena = openArenaOn(R"({"user_name":"Ann"})");
    game.expect("25:01:0");
    game.expect("( 7 / 10 )");

    player().setPvpNextResetTime(static_cast<unsigned>(player().getServerTime()) - DuelStart::kRefillOffset + 1);
    arena->close();
    arena = openArenaOn(R"({"user_name":"Ann"})");
    game.wait(1.6);
    EXPECT_EQ(player().getPvpEnterCount(), 10);
    game.expect(text(kRefilled));
    game.expect("( 10 / 10 )");
    // Two seconds later the figure must be the same, which shows that the countdown stopped at the
    // refill and did not start on the next one.
    const int left = arena->duelStart()->secondsLeft();
    game.wait(2);
    EXPECT_EQ(arena->duelStart()->secondsLeft(), left);
}

TEST_F(ArenaTest, BackFromALadderBattleTheRowsShowWhatItSpent) {
    PopupCompetition* arena = openArena();
    press("Ladder");
    game.expect("( 50 / 50 )");
    // Here the number is what was spent: 1 takes the ladder from 50 to 49. The flag set next
    // stands for the return from a battle; the open arena sees it, redraws the row and clears it.
    player().setCompetitionCount(CompetitionMode::EndlessPvp, 1);
    player().setIsPvpInfinityBattle(true);
    game.wait(0.1);
    game.expect("( 49 / 50 )");
    EXPECT_FALSE(player().getIsPvpInfinityBattle());
    EXPECT_NE(arena, nullptr);
}

TEST_F(ArenaTest, AForgedOpponentShowsOnlyWhatThePackKnows) {
    // Nine pets for five places, one of them unknown, a skill, costume, guild mark and items beyond the pack, and
    // values of the wrong kind.
    PopupCompetition* arena = openArenaOn(R"({
        "user_name": "Forged", "guild_name": "Nowhere", "guild_mark_no": 500,
        "costume_type": 99, "costume_payment": 1,
        "select_pet_count": 9, "pet_type": [0, 40, 2, 3, 4, 5, 6, 7, 8], "pet_level": [1, 1, 1, 1, 1, 1, 1, 1, 1],
        "select_skill": [15, "two", -4], "select_skill_level": ["x", 3],
        "potion_level": "abc", "potion_ea": [1, {"a": 1}],
        "hp": "lots", "win": "many", "lose": []
    })");
    game.expect("Forged");
    game.expect("Nowhere");
    game.expect("(0.0%)");
    EXPECT_FALSE(game.sees("guildmark_500.png"));
    // The pets beyond the fifth are left out, and type 40 in the second place draws nothing, so
    // four pets and the hero make five skeletons.
    EXPECT_EQ(skeletonsIn(*arena), 1 + Snapshot::kPetSlots - 1) << "the hero and his known pets of five places";
}

TEST_F(ArenaTest, ALateOpponentsPotionAndSkillLabelsStayApart) {
    openArenaOn(R"({"user_name": "Late", "potion_level": [121, 121, 121, 121, 121, 121],
        "potion_ea": [99999, 99999, 99999, 99999, 99999, 99999], "select_skill": [0, 1, 2],
        "select_skill_level": [300, 300, 300]})");
    std::vector<engine::Rect> labels;
    for (const driver::Sight& sight : driver::inReach()) {
        if (sight.text == "Lv.121" || sight.text == "x99999" || sight.text == "Lv.300") labels.push_back(sight.drawn());
    }
    // Six potion levels, six potion amounts and three skill levels. With labels missing, the
    // comparison below would have fewer pairs and could pass for want of them.
    ASSERT_EQ(labels.size(), 15u);
    for (std::size_t one = 0; one < labels.size(); ++one) {
        for (std::size_t other = one + 1; other < labels.size(); ++other) {
            // Labels that only touch share an edge of no width or no height, and that is allowed.
            const engine::Rect common = labels[one].intersection(labels[other]);
            EXPECT_FALSE(common.size.width > 0 && common.size.height > 0)
                << one << " and " << other << ": " << labels[one].minX() << "-" << labels[one].maxX() << " "
                << labels[other].minX() << "-" << labels[other].maxX();
        }
    }
}

TEST_F(ArenaTest, ThePackHoldsTheArenasWordsAndPictures) {
    for (const char* picture : {"ui/boss/pvp_001.jpg", "ui/boss/pvp_002.jpg", "ui/boss/tower_boss.jpg",
                                "ui/boss/tower_dragon.jpg", "ui/boss/tower_hero.jpg", "pvp_desc_bar.png",
                                "equip_mounting_bg.png", "main_middle_pvp.png", "main_middle_tower.png"}) {
        Sprite::create(picture);
    }
    // A guild's mark stands beside its name on a bar 14 points high, at half its size.
    for (int mark = 0; mark <= 100; ++mark) {
        SCOPED_TRACE(mark);
        // The number is padded to three digits, so 7 is guildmark_007.png. At half size, 22 by 28
        // becomes 11 by 14, just the height of the bar.
        const Size size = Sprite::create(formatText("guildmark_%03d.png", mark))->getContentSize();
        EXPECT_TRUE(size.width <= 22 && size.height <= 28 && size.width > 0);
    }
    std::vector<int> competitionTexts{1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    for (int id = 12; id <= 23; ++id) {
        if (id != 16 && id != 17) competitionTexts.push_back(id);
    }
    for (const int id : competitionTexts) EXPECT_FALSE(text({"pop_competition", id}).empty()) << id;
    for (int id = 1; id <= 26; ++id) EXPECT_FALSE(text({"pop_pvp", id}).empty()) << id;
    // The price is filled in from the constant, so a change of either the price or the wording
    // shows up here.
    EXPECT_EQ(text({"pop_pvp", 16}, DuelStart::kSearchPrice), "Spend 10 diamonds\nto meet another opponent?");
    game.wait(0.1);  // Fails on anything that the pack lacked.
}

TEST_F(ArenaTest, TheOpponentSearchWritesTheStatsAsTheArenasSheetDoes) {
    // Opened and closed at once, only to load the opponent whose stats the search popup then
    // shows.
    openArenaOn(R"({"user_name": "Rook", "acc": 12.34, "dod": 5, "atk_min": 120, "atk_max": 250})")->close();
    ui::openPopup(E_POPUPLIST::PvpSearch, player().getMainSceneLayer());
    game.wait(0.5);
    for (const char* shown : {"12.3%", "5.0%", "S:120 / L:250"}) EXPECT_TRUE(game.sees(shown)) << shown;
}

TEST_F(ArenaTest, TheTabsCaptionsStandAPointBelowTheirMiddles) {
    auto* tabs = findIn<TabStrip>(*openArena());
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < 5; ++tab) {
        C_Button* button = tabs->button(tab);
        // Heights grow upwards, so a point below the middle is one less: on a button 30 points
        // high the caption stands at 14.
        EXPECT_FLOAT_EQ(button->getTitleLabel()->getPositionY(), button->getContentSize().height / 2 - 1) << tab;
    }
}

TEST_F(ArenaTest, TheWinRateCountsTheRecordedDuels) {
    // Three wins in four duels are 75.0. No duels at all must give 0.0 and not a division by zero.
    // Two billion of each make four billion, more than a 32-bit int holds, so the sum has to be
    // taken in a wider type.
    const std::pair<Snapshot::Record, const char*> cases[] = {
        {{.wins = 3, .losses = 1}, "75.0"},
        {{.wins = 1, .losses = 2}, "33.3"},
        {{}, "0.0"},
        {{.wins = 2'000'000'000, .losses = 2'000'000'000}, "50.0"}};
    for (const auto& [record, shown] : cases) EXPECT_EQ(formatText("%.1f", winRate(record)), shown);
}

TEST_F(ArenaTest, TheLaddersStartAsksTheServerWhichSpendsTheEntryAsTheBattleBegins) {
    int battles = 0;
    ui::registerScene(SceneId::EndlessPvpBattle, [&battles] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    PopupCompetition* arena = openArena();
    press("Ladder");
    // The button is taken from the first row found and tapped in its middle, worked out from its
    // own size, instead of being looked up by its caption.
    const C_Button* start = findIn<C_Competition_Slot>(*arena)->startButton();
    const Size size = start->getContentSize();
    game.tap(start->convertToWorldSpace({size.width / 2, size.height / 2}));
    game.wait(3);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), 49);
    // A touch lock left on after the start would keep the buttons dead once the player is back
    // from the battle.
    EXPECT_FALSE(player().getBtnTouchLock());
    ui::registerScene(SceneId::EndlessPvpBattle, {});
}

TEST_F(ArenaTest, TheLadderAndTowerRowsLeadNowhereYetAndSpendNothing) {
    // With no scene registered for these battles, each start must end in the notice, with the 50
    // ladder entries and 3 tower entries untouched and the touch lock off.
    for (const SceneId battle : {SceneId::EndlessPvpBattle, SceneId::MirrorBattle, SceneId::TowerBattle})
        ui::registerScene(battle, {});
    PopupCompetition* arena = openArena();
    press("Siege");
    game.expect(text(kNotOpenYet));
    game.wait(2);
    press("Towers");
    EXPECT_FALSE(arena->duelStart()->isVisible());
    for (const char* mode : {"Towers", "Ladder"}) {
        press(mode);
        press("Start");
        game.expect("This is not in the game yet.");
        game.wait(2.5);
    }
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), 50);
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::FirstTower), 3);
    EXPECT_FALSE(player().getBtnTouchLock());
}

}  // namespace
