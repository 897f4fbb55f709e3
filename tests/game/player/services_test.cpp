// What the player state offers to every screen.
#include <climits>

#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/core/text.h"
#include "player_test.h"
#include "support/stage.h"

namespace {

// Exercises the player object as the screens see it: node pointers, the back key lock, timed
// uploads, the clock, and the texts and number formats of each language. The tests change state
// through the player's own calls, then read it back from the player or from what the ui and server
// objects recorded. Taking a record with std::exchange also empties it, so the next expectation
// sees just the calls made since.
class Services : public PlayerTest, public Stage {};

TEST_F(Services, PointersToNodesReadNullOnceTheNodeIsGone) {
    Layer* layer = add(Layer::create());
    Sprite* icon = Sprite::create();
    layer->addChild(icon);
    player().setUILayer(layer);
    player().setDiaSprite(icon);
    player().addDia(1, true);
    player().addDia(1, false);
    player().addGold(1, true);
    // Three gains give one pulse: a dia gain whose flag is false and a gold gain leave the dia
    // icon still.
    EXPECT_THAT(std::exchange(ui->pulsed, {}), ElementsAre(icon));

    // The icon is the layer's child and goes with it. The same dia gain that pulsed it before must
    // now find no node to pulse.
    layer->removeFromParent();
    step();
    player().addDia(1, true);
    EXPECT_THAT(ui->pulsed, IsEmpty());
    EXPECT_EQ(player().getUILayer(), nullptr);
}

TEST_F(Services, TheBackKeyStaysLockedWhileAnyHoldLives) {
    BackKeyHold first = player().holdBackKey(), second = player().holdBackKey();
    first.reset();
    // Clearing the plain lock does not override the second hold, which is still alive; the key is
    // freed when that one is reset.
    player().setBackKeyLock(false);
    EXPECT_TRUE(player().getBackKeyLock());
    second.reset();
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(Services, BattleTimeSetsOffTheUploads) {
    // Runs the given number of one-second ticks and returns what they sent. The seconds add up
    // over the calls, as the play time is never set back.
    const auto play = [this](int seconds) {
        while (seconds-- > 0) player().updatePlayTime();
        return std::exchange(server->calls, {});
    };
    EXPECT_THAT(play(299), IsEmpty());
    // Ends at second 600: progress and version go out at 300, then save, progress and version at
    // 600.
    EXPECT_THAT(play(301), ElementsAre("progress", "version", "save", "progress", "version"));
    player().setIsNeedUpdate(true);
    EXPECT_THAT(play(300), ElementsAre("version"));
    player().setIsVersionPopup(true);
    // Seconds 901 to 3600 hold five multiples of 600, hence five saves, and the snapshot follows
    // at 3600.
    EXPECT_THAT(play(2700), ElementsAre("save", "save", "save", "save", "save", "snapshot"));

    player().savePlayTime();
    saveStore().flush();
    restart();
    EXPECT_EQ(player().getPlayTime(), 3600);
}

/// A wait reads the clock, or without one the clock last told run on; all of it only for a save that has never read a
/// clock. Reading it asks the server for nothing.
TEST_F(Services, CoolDownsReadTheClockOrTheClockLastTold) {
    EXPECT_EQ(player().coolDownLeft(600, 1000), 600);
    player().setServerTime(1099);
    player().updateServerTime();
    // The update moves 1099 on to 1100, so a wait of 600 begun at 1000 has 500 left.
    EXPECT_EQ(player().coolDownLeft(600, 1000), 500);
    EXPECT_EQ(player().coolDownLeft(600, 0), 0);
    player().setServerTime(0);
    player().setIsServerConnect(false);
    player().updateServerTime();
    EXPECT_EQ(player().coolDownLeft(600, 1000), 499);
    EXPECT_THAT(server->calls, IsEmpty());
}

/// The clock runs on between replies up to the latest clock that a reply may give, and a clock of 0, as after a failed
/// request, stays 0 until a reply tells one. A clock and a period never wrap.
TEST_F(Services, TheClockRunsOnlyFromAClockThatCouldBeTrueAndNoSumOfItWraps) {
    using family::ServerStatus;
    player().setServerTime(0);
    player().updateServerTime();
    EXPECT_EQ(player().getServerTime(), 0);
    player().setServerTime(ServerStatus::kLatestClock - 1);
    player().updateServerTime();
    player().updateServerTime();
    EXPECT_EQ(player().getServerTime(), ServerStatus::kLatestClock);
    EXPECT_EQ(player().stampTime(), ServerStatus::kLatestClock);
    EXPECT_EQ(ServerStatus::after(ServerStatus::kLatestClock, ServerStatus::kLongestPeriod), INT_MAX);
    EXPECT_EQ(ServerStatus::after(INT_MAX, 3600), INT_MAX);
    EXPECT_EQ(ServerStatus::after(4'000'000'000LL, 600, ServerStatus::kLatestClock), ServerStatus::kLatestClock);
    EXPECT_EQ(ServerStatus::after(-5, 1), 0);
}

TEST_F(Services, TheLanguageChoosesTheTextsAndTheFontMeasures) {
    xmlManager().setTextGroup("etc", {{"", "1", "2", "3", "4"}});
    const struct {
        int saved;
        const char* text;
        float size, scale;
    } cases[] = {
        {kEnglish, "2", 6, 0.8f},
        {kJapanese, "3", 6.5f, 0.75f},
        {kSimplifiedChinese, "4", 6.5f, 0.75f},  // It has no measures of its own.
        {0, "2", 7, 0.75f},
        {kKorean, "1", 7, 1},
    };
    // A saved 0 reads the English text but has a pair of measures that no other case has.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        givenSaved("languagetype", c.saved);
        EXPECT_EQ(text({"etc", 1}), c.text);
        EXPECT_EQ(player().getFontSize()[2], c.size);
        EXPECT_EQ(player().getFontScaleX()[2], c.scale);
    }
}

TEST_F(Services, LargeAmountsUseTheUnitsOfTheDevicesLanguage) {
    struct Speaking : Device {
        std::string language() override { return code; }
        std::string code;
    };
    ScopedService<Device, Speaking> device;
    // The unit is chosen before rounding: 999960 is 999.96 K, which one decimal turns into 1000.0K
    // and not 1.0M. Korean units start at 10000, so 1000 stays plain there.
    const struct {
        long double amount;
        const char *brief, *western, *korean, *koreanExact;
    } cases[] = {
        {-5000, "-5000", "-5000", "-5000", "-5000"},
        {999, "999", "999", "999", "999"},
        {1000, "1.0K", "1.00 K", "1000", "1000"},
        {999960, "1000.0K", "999.96 K", "100.0만", "100.00만"},
        {123456789, "123.5M", "123.46 M", "1.2억", "1.23억"},
        {2.5e9L, "2.5B", "2.50 B", "25.0억", "25.00억"},
        {1e12L, "1.0T", "1.00 T", "1.0조", "1.00조"},
        {2e18L, "2000.0Q", "2000.00 Q", "200.0경", "200.00경"},
    };
    for (const auto& c : cases) {
        device->code = "en";
        EXPECT_EQ(player().setBigNum2(c.amount), c.western);
        device->code = "ko";
        // This format keeps K, M and B even on a Korean device.
        EXPECT_EQ(player().setBigNum1(c.amount), c.brief);
        EXPECT_EQ(player().setBigNum2(c.amount), c.korean);
        EXPECT_EQ(player().setBigNum3(c.amount), c.koreanExact);
    }
}

}  // namespace
