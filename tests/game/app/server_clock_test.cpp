// The whole game against time replies that no server could give, and on saves that hold such times: nothing that
// either gives holds a wait, a boost or the weekly bosses past the next right reply, and nothing is paid twice.
#include <gtest/gtest.h>
#include <json/json.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "driver/game.h"
#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "game/player/data_manager.h"

namespace {

using driver::Game;
using driver::Player;
using Beside = Game::Beside;
using family::ServerStatus;

constexpr std::int64_t kDay = 86400;
constexpr int kFreeGoldWait = 6 * 3600;
constexpr int kPotionSeconds = 3600;

/// Stands in front of the local server as a proxy might: it answers the server's time script with the bodies lined
/// up, each once in turn, and every other request, and the time once the bodies have run out, as the server does.
class TimeProxy {
public:
    TimeProxy() {
        engine::HttpClient::instance().setResponder(
            [this](const engine::HttpRequest& request) { return answer(request); });
    }
    ~TimeProxy() { engine::HttpClient::instance().setResponder({}); }
    TimeProxy(const TimeProxy&) = delete;
    TimeProxy& operator=(const TimeProxy&) = delete;

    void lineUp(const std::string& body, int times) { bodies_.insert(bodies_.end(), times, body); }
    void answerRightly() { bodies_.clear(); }

private:
    engine::HttpResponse answer(const engine::HttpRequest& request) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        if (path.ends_with("/test2.php") && !bodies_.empty()) {
            std::string body = std::move(bodies_.front());
            bodies_.pop_front();
            return {engine::HttpResponse::Outcome::Success, 200, std::move(body), {}, {}};
        }
        engine::HttpRequest onward = request;
        onward.onArrival = {};
        engine::HttpResponse reply;
        passOn_.send(std::move(onward), [&reply](const engine::HttpResponse& got) { reply = got; });
        passOn_.waitUntilIdle();
        passOn_.deliverReplies();
        return reply;
    }

    std::deque<std::string> bodies_;
    engine::HttpClient passOn_;
};

/// Out of whatever is open, as the pay for the time away or a new day's check-in board, to the bare hub.
void backToTheHub(Game& game) {
    const std::string question = "Do you want to leave the game?";
    for (int presses = 0; presses < 20 && !game.sees(question); ++presses) {
        if (game.sees("Take it")) {
            game.tap("Take it");
        } else {
            game.back();
        }
        game.wait(0.5);
    }
    game.expect(question);
    game.back();
    game.wait(1);
}

/// Through the start screen, and past what a new day brings there, to the hub.
void openTheHub(Game& game) {
    game.until("Start", 5);
    game.tap("Start");
    game.until("main_button_gacha.png", 10);
    game.wait(6);
    backToTheHub(game);
}

/// Taps Free Gold's button in the shop, as one does whether it shows "Take" or its wait; tells whether it paid.
bool takeFreeGold(Game& game) {
    backToTheHub(game);
    const double gold = player().getGold();
    game.tap("main_button_gacha.png");
    game.wait(1.2);
    game.tap("Gold");
    game.tap(engine::Vec2{216, game.whereIs("Free Gold").y - 12});
    game.wait(1);
    if (game.sees("You received")) game.tap("OK");
    game.wait(2);
    const bool paid = player().getGold() > gold;
    game.tap("popup_button_x.png");
    game.wait(1);
    return paid;
}

/// Drinks a VIP potion in the shop, where the game takes it; tells whether the boost took it.
bool drinkAVipPotion(Game& game) {
    backToTheHub(game);
    const int before = player().getVipPotionValue();
    game.tap("main_button_gacha.png");
    game.wait(1.2);
    game.tap("Goods");
    game.tap("vip_potion_01.png");
    game.wait(4);
    game.tap("popup_button_x.png");
    game.wait(1);
    return player().getVipPotionValue() < before;
}

int saved(const Game& game, const char* key) {
    return game.saved(key).asInt();
}

/// Nothing in the save is stamped later than the clock can be, nor ends further from it than its longest period.
void expectNoTimeBeyond(const Game& game, std::int64_t now) {
    EXPECT_LE(saved(game, "latest_server_time"), now);
    EXPECT_LE(saved(game, "free_gold_time"), now);
    EXPECT_LE(saved(game, "free_gacha_time_00"), now);
    EXPECT_GE(saved(game, "vip_time"), 0);
    EXPECT_LE(saved(game, "vip_time"), now + 3 * kPotionSeconds);
    EXPECT_LE(saved(game, "week_refill_day"), now / kDay + 1);
    EXPECT_GE(saved(game, "pvp_next_reset_time"), 0);
    EXPECT_LE(saved(game, "pvp_next_reset_time"), now + kDay);
}

struct TimeReply {
    const char* name;
    std::function<std::string(std::int64_t now)> body;
    /// How many of an opening's time replies it is; the rest of that opening's are right.
    int times;
};

void PrintTo(const TimeReply& reply, std::ostream* out) {
    *out << reply.name;
}

/// Enough for every time request of an opening.
constexpr int kWholeOpening = 10'000;

std::function<std::string(std::int64_t)> says(std::string body) {
    return [body](std::int64_t) { return body; };
}

class TimeReplies : public testing::TestWithParam<TimeReply> {};

/// At an opening on a new weekday the server's time script answers with the case's reply (so many times, the rest of
/// the opening's answers right, or all of them), while the player takes Free Gold and drinks a VIP potion. Whatever
/// the game was told, it takes or refuses them without writing a time that could not be true; the next opening, told
/// right, finds Free Gold's wait, the boost and the weekly bosses' refill as a right clock leaves them, and then lets
/// the player take what that clock frees.
TEST_P(TimeReplies, HoldNothingPastTheNextRightReply) {
    const TimeReply& reply = GetParam();
    const int errors = engine::errorCount();
    Game game({.player = Player::Mid});
    TimeProxy proxy;
    player().addVipPotionValue(3);
    saveStore().flush();

    proxy.lineUp(reply.body(game.now() + kDay), reply.times);
    game.restart(kDay);
    openTheHub(game);
    const bool tookGold = takeFreeGold(game);
    const bool drank = drinkAVipPotion(game);
    expectNoTimeBeyond(game, game.now());

    proxy.answerRightly();
    game.restart(60);
    openTheHub(game);
    const std::int64_t now = game.now();
    EXPECT_GE(player().getLatestServerTime(), now - 10) << "the right reply is the latest clock read";
    EXPECT_LE(player().getLatestServerTime(), now);
    EXPECT_EQ(saved(game, "week_refill_day"), now / kDay) << "the day's bosses are refilled once";
    // Free Gold waits its own period from its last taking at most, and pays again only once that has passed.
    const unsigned taken = player().getFreeGoldTime();
    EXPECT_LE(taken, now);
    EXPECT_EQ(takeFreeGold(game), taken + kFreeGoldWait <= now) << "taken at " << taken << ", " << tookGold;
    EXPECT_FALSE(takeFreeGold(game)) << "it pays once";
    EXPECT_GT(player().getFreeGoldTime() + kFreeGoldWait, game.now());
    EXPECT_LE(player().getFreeGoldTime(), game.now());
    // The boost runs, and takes another potion, each an hour and no more.
    EXPECT_TRUE(drinkAVipPotion(game));
    const int potions = drank ? 2 : 1;
    EXPECT_EQ(player().getVipPotionValue(), 3 - potions);
    EXPECT_GT(saved(game, "vip_time"), game.now() + (potions - 1) * kPotionSeconds);
    EXPECT_LE(saved(game, "vip_time"), game.now() + potions * kPotionSeconds);
    game.expect(drank ? "01:5" : "00:59:");
    expectNoTimeBeyond(game, game.now());

    // The next day refills the next day's bosses.
    game.restart(kDay);
    openTheHub(game);
    EXPECT_EQ(saved(game, "week_refill_day"), game.now() / kDay);
    EXPECT_EQ(engine::errorCount(), errors) << "nothing was written past what its member keeps";
}

INSTANTIATE_TEST_SUITE_P(
    , TimeReplies,
    testing::ValuesIn(std::vector<TimeReply>{
        {"TheLargestIntOnce", says("2147483647"), 1},
        {"TheLargestIntTwice", says("2147483647"), 2},
        {"TheLargestIntThroughAnOpening", says("2147483647"), kWholeOpening},
        {"PastTheLatestClock", says(std::to_string(ServerStatus::kLatestClock + 1)), kWholeOpening},
        {"Zero", says("0"), kWholeOpening},
        {"MinusOne", says("-1"), kWholeOpening},
        {"AWord", says("soon"), kWholeOpening},
        {"AnEmptyBody", says(""), kWholeOpening},
        {"TwoDaysBack", [](std::int64_t now) { return std::to_string(now - 2 * kDay); }, kWholeOpening},
    }),
    testing::PrintToStringParamName());

struct StoredTime {
    const char* name;
    /// As the save spells it; empty for a member that is not there.
    std::string value;
};

void PrintTo(const StoredTime& stored, std::ostream* out) {
    *out << stored.name;
}

/// The save with one member spelt anew, or without it.
std::string withMember(const std::string& content, const std::string& key, const std::string& value) {
    Json::Value save;
    Json::Reader().parse(content, save);
    save[key] = 0;
    if (value.empty()) save.removeMember(key);
    std::string text = save.toStyledString();
    const std::string field = "\"" + key + "\" : 0";
    if (const std::size_t at = text.find(field); at != std::string::npos) {
        text.replace(at, field.size(), "\"" + key + "\" : " + value);
    }
    return text;
}

class StoredTimes : public testing::TestWithParam<StoredTime> {
protected:
    /// A mid player's save, its member edited, opened the next day with the server's clock told right.
    Game& openedWith(const std::string& key) {
        driver::Options options{.player = Player::Mid, .host = {.saveDir = folder_.path().string()}};
        { const Game first(options); }
        const std::string path = folder_ / C_JSON_MGR::kUserFile;
        const std::string content = engine::files::read(path).value();
        EXPECT_TRUE(engine::files::writeAtomically(path, withMember(content, key, GetParam().value)));
        options.player = Player::None;
        options.clock += kDay;
        Game& game = game_.emplace(options);
        openTheHub(game);
        return game;
    }

private:
    TempDir folder_;
    std::optional<Game> game_;
};

/// A latest clock read that no reply could have given reads as none, as a missing one does: the next right reply sets
/// it, and a taking waits its own period from it.
TEST_P(StoredTimes, ALatestClockReadsAsNoneUntilTheNextRightReply) {
    Game& game = openedWith("latest_server_time");
    EXPECT_GE(player().getLatestServerTime(), game.now() - 10);
    EXPECT_LE(player().getLatestServerTime(), game.now());
    EXPECT_TRUE(takeFreeGold(game));
    EXPECT_FALSE(takeFreeGold(game)) << "it pays once";
    EXPECT_GE(player().getFreeGoldTime(), game.now() - 20) << "stamped at the right clock";
    EXPECT_LE(player().getFreeGoldTime(), game.now());
}

/// A weekly bosses' refill day that no reply could have given reads as none, as a missing one does: the new weekday
/// refills its bosses once, and stores its day.
TEST_P(StoredTimes, AWeeklyRefillDayReadsAsNoneUntilTheNextTurn) {
    Game& game = openedWith("week_refill_day");
    EXPECT_EQ(saved(game, "week_refill_day"), game.now() / kDay);
    game.restart(60);
    openTheHub(game);
    EXPECT_EQ(saved(game, "week_refill_day"), game.now() / kDay);
}

INSTANTIATE_TEST_SUITE_P(, StoredTimes,
                         testing::ValuesIn(std::vector<StoredTime>{
                             {"Missing", ""},
                             {"BelowZero", "-5"},
                             {"AFraction", "1800435600.5"},
                             {"AWord", "\"soon\""},
                             {"FarBeyondTheInts", "1e30"},
                             {"TheLargestInt", "2147483647"},
                         }),
                         testing::PrintToStringParamName());

}  // namespace
