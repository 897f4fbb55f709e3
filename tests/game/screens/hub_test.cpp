#include <gmock/gmock.h>
#include <json/value.h>

#include "driver/game.h"
#include "driver/screen.h"
#include "engine/host/plugins.h"
#include "game/core/static_class.h"
#include "game/core/text.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/hub.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"
#include "hub_player.h"

namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

const std::string kStartButton = "main_start_btn.png";
const std::string kQuitQuestion = "Do you want to leave";
const std::string kNotBuilt = "not in the game yet";

/// Stands in for a panel or a popup, and notes what the hub asks of it.
class Recorder final : public Custom_Pop {
public:
    // The list belongs to the fixture and is only pointed to here, so it has to outlive the
    // recorder.
    Recorder(std::string name, Calls* calls) : name_(std::move(name)), calls_(calls) {}

    // Noted in the order of arrival, so a comparison with a whole list also checks that the tab is
    // set before the update.
    void setTab(int tab) override { calls_->push_back(formatText("%s tab %d", name_, tab)); }
    void setUpdate() override { calls_->push_back(name_ + " update"); }

private:
    std::string name_;
    Calls* calls_;
};

class HubTest : public testing::Test {
protected:
    // Popup and scene registrations are not members of the fixture, and a recorder's factory holds
    // the address of this fixture's list. Emptying them here keeps a later test from building a
    // recorder that writes into a list that is gone.
    ~HubTest() override {
        for (int id = 0; id < kPopupCount; ++id) ui::registerPopupFactory(E_POPUPLIST(id), {});
        ui::registerScene(SceneId::InfinityBattle, {});
    }

    // Changes only what is built from now on; a popup or panel that already exists stays as it is.
    void standIn(E_POPUPLIST id, const std::string& name = "popup") { ui::registerPopup<Recorder>(id, name, &calls); }
    // Hands over the calls since the last take and leaves the list empty, so that one step's calls
    // cannot turn up in the next step's check.
    Calls takeCalls() { return std::exchange(calls, {}); }

    /// A new hub, with stand-ins for its panels.
    void arriveAgain(double seconds = 2) {
        using enum E_POPUPLIST;
        for (const E_POPUPLIST id : {Varesh, Equipment, Forge, Preparation, Artifact, Gacha}) {
            standIn(id, "panel " + std::to_string(static_cast<int>(id)));
        }
        saveStore().flush();
        ui::replaceScene(SceneId::Hub);
        game.wait(seconds);
    }

    // Climbs by giving one point more than the current level still lacks: with 40 of 100 gathered,
    // it gives 61. It cannot lower a level, so a test that needs several levels has to ask for
    // them in rising order.
    static void growTo(int level) {
        while (player().getLevel() < level)
            player().AddExpOfflineReward(player().getMaxExp() - player().getNowExp() + 1);
    }

    /// Whether the tap brings the words, which then have time to fade or to take their turn.
    bool tapSays(const std::string& target, const std::string& words) {
        // The answer is read 0.3 seconds after the tap, while the words are still up. The two
        // seconds after that keep them from being taken for the answer to the next tap.
        game.tap(target);
        game.wait(0.3);
        const bool said = game.told(words);
        game.wait(2);
        return said;
    }

    // Declared before the game so that it is destroyed after it: recorders that the game still
    // holds as it shuts down then have a list to write to.
    Calls calls;
    driver::Game game{{.player = driver::Player::Fresh}};
};

TEST_F(HubTest, ATabShowsItsPanelAloneAndRebuildsItOnlyWhenItMust) {
    player().setIsTutorialPop(false, NAMEINFO::kTutorialArtifact);
    arriveAgain();
    // Three of the tabs put their panel back to tab 0 before updating it, and the other three only
    // update. As nothing is taken between the arrival and the first tap, the first case also shows
    // that building the hub makes no recorded call.
    const std::pair<std::string, Calls> cases[] = {
        {"Varesh", {"panel 0 update"}},
        {"Gear", {"panel 2 tab 0", "panel 2 update"}},
        {"Forge", {"panel 7 tab 0", "panel 7 update"}},
        {"Prepare", {"panel 1 update"}},
        {"Growth", {"panel 16 tab 0", "panel 16 update"}},
        {"Shop", {"panel 17 update"}},
    };
    // Comparing the whole list, and not just looking for one entry, makes a tap fail that also
    // disturbs another tab's panel.
    for (const auto& [tab, expected] : cases) {
        game.tap(tab);
        EXPECT_EQ(takeCalls(), expected);
    }
    // The picture of a chosen tab button may be in sight once only, so the tabs tapped earlier
    // must have gone back to their plain look.
    EXPECT_EQ(std::ranges::count(driver::look(), "main_button_select_01.png", &driver::Sight::text), 1);

    // The last panel opened is still up and lies over the start button. The back key then closes
    // that panel, and must not go on to the question about leaving in the same press.
    game.tap(kStartButton);
    EXPECT_FALSE(game.sees("The Endless Road")) << "the panel keeps touches from what it covers";
    game.back();
    EXPECT_FALSE(game.sees("main_button_select_01.png"));
    EXPECT_FALSE(game.sees(kQuitQuestion));

    // The same panel as the Shop tab's, but reached with tab 2 chosen, where the tab button sets
    // none.
    game.tap(Vec2{151, 466});
    EXPECT_THAT(takeCalls(), ElementsAre("panel 17 tab 2", "panel 17 update")) << "the plus beside the gold";
}

// The same tap on the forge tab is made twice, with the dialog open and after it has closed. The
// second one succeeding shows that the first was held back by the dialog and did not simply miss.
TEST_F(HubTest, ADialogOnAPanelCoversTheTabsUntilItCloses) {
    game.tap("Gear");
    game.wait(0.5);
    Custom_Pop* gear = nullptr;
    // The panels sit two levels below the hub, as children of its layers. Hidden ones are skipped,
    // so what remains is the panel that the tap has opened.
    for (const auto& layer : ui::hub()->getChildren()) {
        for (const auto& child : layer->getChildren()) {
            if (auto* panel = dynamic_cast<Custom_Pop*>(child.get()); panel && panel->isVisible()) gear = panel;
        }
    }
    ASSERT_NE(gear, nullptr);
    ui::confirm(gear, {.title = "Really?"}, "Yes", "No", [] {});
    game.wait(0.1);

    game.tap("main_button_forge.png");
    EXPECT_TRUE(gear->isVisible());
    game.back();
    game.wait(0.1);
    game.tap("main_button_forge.png");
    EXPECT_FALSE(gear->isVisible());
}

TEST_F(HubTest, GainsPulseTheHubsIconsAgainAfterABattle) {
    // Kept to compare addresses: the player holds a pointer to the icon of the scene on show. The
    // battle puts its own icon there, and unless the hub sets the pointer back on return, gains
    // would pulse an icon of a scene that has been left.
    const Sprite* hubIcon = player().getSoulStoneSprite();
    ASSERT_NE(hubIcon, nullptr);
    ui::pushScene(SceneId::InfinityBattle);
    game.wait(1);
    EXPECT_NE(player().getSoulStoneSprite(), hubIcon);
    game.back();
    game.tap("To Camp");
    game.wait(1);
    EXPECT_EQ(player().getSoulStoneSprite(), hubIcon);
}

TEST_F(HubTest, TheWaitBoxOfTheArrivalNeverMakesAPanelTheLastPopup) {
    // Short enough to look while the wait box is still up. The panels count as popups too, so an
    // open box shows as a count above the number of panels, and two seconds later the count is
    // back to exactly that number.
    arriveAgain(0.05);
    ASSERT_GT(popups().getPopupNowCount(), C_POPUP_MGR::kHubPanelCount) << "a wait box is open";
    EXPECT_EQ(dynamic_cast<Recorder*>(popups().getLastPopup()), nullptr);
    game.wait(2);
    EXPECT_EQ(popups().getPopupNowCount(), C_POPUP_MGR::kHubPanelCount);
}

TEST_F(HubTest, TheFirstTutorialKeepsTheBackKeyLockedAfterTheWaitBoxHasGone) {
    player().setIsTutorialPop(false, NAMEINFO::kTutorialHub);
    // Three seconds outlast the wait box, so whatever still holds the back key is the tutorial's
    // own lock and not the box.
    arriveAgain(3);
    game.back();
    EXPECT_TRUE(game.sees("Liora"));
    EXPECT_FALSE(game.sees(kQuitQuestion));
}

TEST_F(HubTest, TheBackKeyEmptiesDrawResultsUnlessItClosesAThirdPopup) {
    standIn(E_POPUPLIST::GachaAni);
    for (int popup = 0; popup < 3; ++popup) ui::openPopup(E_POPUPLIST::GachaAni, ui::hub());
    // Each round adds one slot and presses back once. The first press closes the third popup and
    // leaves the slot, so 1 remains. The second round brings the count to 2 and its press empties
    // them all, giving 0, and the third goes from 1 to 0.
    for (const int cellsLeft : {1, 0, 0}) {
        const C_ITEM* drawn = itemManager().createCraftItem(ITEM::E_ITEM_TYPE{0}, 1, 0);
        ui::hub()->addChild(inventory().createGachaSlot(drawn, ui::hub()));
        game.back();
        EXPECT_EQ(inventory().getGachaSlotCount(), cellsLeft);
    }

    // While this block is set, the back key must not bring up the question about leaving either.
    player().setBlockType(BlockType::GameForATime);
    game.back();
    EXPECT_FALSE(game.sees(kQuitQuestion));
}

TEST_F(HubTest, QuittingSavesFirst) {
    player().addGold(777, false);
    // Read from memory before leaving and compared with the save afterwards, so the test fails if
    // the game ends without having written the added gold.
    const double gold = player().getGold();
    game.back();
    game.wait(0.3);
    game.tap("Leave");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(game.saved("gold").asDouble(), gold);
}

TEST_F(HubTest, TheBossHubStopsBeingRefreshedWhenItCloses) {
    standIn(E_POPUPLIST::Boss);
    game.tap("Bosses");
    EXPECT_THAT(takeCalls(), ElementsAre("popup tab 0"));
    ASSERT_NE(popups().getCheckPopup(), nullptr);
    // Feeds the popup's result in directly, as its closing would. The manager must then have
    // dropped its pointer, or the hub would go on refreshing a popup that has closed.
    popups().getCheckPopup()->report(-1);
    EXPECT_EQ(popups().getCheckPopup(), nullptr);
}

TEST_F(HubTest, ButtonsWaitForTheirLevelAndSayWhenTheirScreenIsMissing) {
    // Listed by rising level, because growTo only climbs: after the arena's 25 the player could
    // not be brought down to the ranking's 9.
    const struct {
        std::string button;
        int level;
        E_POPUPLIST screen;
    } cases[] = {{"Ranking", 10, E_POPUPLIST::Ranking},
                 {"Arena", 25, E_POPUPLIST::Competition},
                 {"Guild", 50, E_POPUPLIST::Guild}};
    for (const auto& [button, level, screen] : cases) {
        SCOPED_TRACE(button);
        // An empty factory makes the screen missing. One level short, the tap must name the level,
        // and at the level itself it must say that the screen is not there, with no popup left
        // open in either case.
        ui::registerPopupFactory(screen, {});
        growTo(level - 1);
        EXPECT_TRUE(tapSays(button, formatText("at level %d.", level)));
        growTo(level);
        EXPECT_TRUE(tapSays(button, kNotBuilt));
        EXPECT_EQ(popups().getLastPopup(), nullptr);
    }

    // The loop has left the player at level 50, so with a factory in place the same button now
    // opens its popup.
    standIn(E_POPUPLIST::Guild);
    game.tap("Guild");
    EXPECT_NE(dynamic_cast<Recorder*>(popups().getCheckPopup()), nullptr);
}

TEST_F(HubTest, ABattleStartsOnlyWithALoadThatTheHeroCanCarryAndTheBarsComeBackAfterIt) {
    // An empty scene takes the battle's place, which leaves only the hub's own leaving and
    // returning under test. It cannot lead back by itself, so the test pops it and calls the hub's
    // entry animation.
    ui::registerScene(SceneId::InfinityBattle, Scene::create);
    const Vec2 home = ui::hub()->getChildren().at(2)->getPosition();
    const auto start = [&] {
        game.tap(kStartButton);
        game.wait(0.3);
        game.tap("Start");
        game.wait(1.5);
    };
    // The second run shows that the bars return to the same place after repeated trips and do not
    // drift. It also expects 1 from the daily quest, so a second start on the same day adds
    // nothing.
    for (int run = 0; run < 2; ++run) {
        start();
        ASSERT_FALSE(ui::hub()->isRunning());
        EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::InfinityStart), 1);
        director().popScene();
        ui::hub()->setUiAnimationIn();
        game.wait(2);
        EXPECT_EQ(ui::hub()->getChildren().at(2)->getPosition(), home);
    }

    // The battle's popup is opened while the load still fits, and potions are added one by one
    // until it no longer does. The first refusal therefore comes from the popup's own Start. The
    // second comes from the hub's button, before the popup opens at all.
    game.tap(kStartButton);
    game.wait(0.3);
    while (player().isBattleOk()) player().setPotionEa(NAMEINFO::kPotionHp, 1);
    EXPECT_TRUE(tapSays("Start", "too heavy"));
    EXPECT_TRUE(ui::hub()->isRunning());
    EXPECT_TRUE(tapSays(kStartButton, "too heavy"));
    EXPECT_FALSE(game.sees("The Endless Road"));
}

TEST_F(HubTest, APackageIsOfferedOnceForEachBandAndNeedsTwelveFreePlaces) {
    constexpr int kBand = 1;
    const std::string offer = "Scout Package";
    standIn(E_POPUPLIST::PackageList);
    player().setIsPackagePurchase(kBand, false);
    // One level below the band: at 19 even a new arrival offers nothing, while at 20 the offer
    // comes up in the running hub without another arrival.
    growTo(19);
    arriveAgain();
    EXPECT_FALSE(game.sees(offer));
    growTo(20);
    game.until(offer, 1.5);
    game.wait(0.3);
    game.tap("Yes");
    // Accepting chooses the band's package, here the first one's number plus 1, and opens the shop
    // panel on tab 4 with the package popup on top.
    EXPECT_EQ(player().getPackageType(), Product::FirstPackage + kBand);
    EXPECT_THAT(takeCalls(), ElementsAre("panel 17 tab 4", "panel 17 update"));
    ASSERT_NE(popups().getLastPopup(), nullptr);
    game.back();
    game.back();
    // The package has not been bought, yet the offer must stay away: having been made once is
    // enough to end it.
    game.wait(2);
    EXPECT_FALSE(game.sees(offer));

    while (itemManager().hasRoomFor(12)) itemManager().createCraftItem(ITEM::E_ITEM_TYPE{0}, 1, 0);
    // The items made just above have filled the bag until twelve places are no longer free, so the
    // tap is refused in words and no popup opens.
    EXPECT_TRUE(tapSays("Package", "not enough room"));
    EXPECT_EQ(popups().getLastPopup(), nullptr);
}

TEST_F(HubTest, AClearedChapterTellsItsStoryOnceAndChangesTheBackdrop) {
    player().setIsEpisodeClear(1, true);
    player().setEpisodeNum(1);
    game.until("Twelve lanterns", 10);
    // The story runs as a scene on top of the hub, so popping it leads back. Four seconds later
    // the hub must still be running, which it would not be if the story had been pushed a second
    // time.
    director().popScene();
    game.wait(4);
    EXPECT_TRUE(ui::hub()->isRunning());
    EXPECT_TRUE(game.sees("ui/main/main_bg_devildom.jpg"));
    EXPECT_TRUE(game.sees("Older Than Kings"));
}

TEST_F(HubTest, TheTopBarFollowsTheGuildTheTicketAndABoostToItsEnd) {
    player().setGuildName("Lamplighters");
    player().setGuildMarkNum(7);
    player().setExchangeGuildInfo(true);
    // Ten minutes short of 30 days, which is 2591400 seconds or about 29.99 days. The bar is
    // expected to say "30 days", so a begun day counts as a whole one.
    player().setGoldticketPossibleTime(player().getServerTime() + 30 * 86400 - 600);
    // Ten seconds outlast the first wait of three, so the icon is seen, and run out during the
    // second wait of ten. The other boost has an hour and must still be on at the end.
    player().setVipTime(player().getServerTime() + 10);
    player().setExpTime(player().getServerTime() + 3600);
    player().setStatChange(true);
    game.wait(3);
    for (const char* shown : {"Lamplighters", "guildmark_007.png", "30 days", "vip_potion_01.png"}) game.expect(shown);

    game.wait(10);
    EXPECT_FALSE(player().getIsVip());
    EXPECT_FALSE(game.sees("vip_potion_01.png"));
    EXPECT_TRUE(player().getIsExp());
}

TEST_F(HubTest, AGoldTicketSkipsTheVideoButNotTheCoolDown) {
    player().setGoldticketPossibleTime(player().getServerTime() + 5 * 86400);
    const double before = player().getDia();
    game.tap("Video");
    game.wait(0.3);
    game.tap("Yes");
    // Measured against the save and not the player in memory, so the reward must have been written
    // already. The amount varies, hence the range.
    EXPECT_THAT(game.saved("dia").asDouble() - before, testing::AllOf(testing::Ge(10), testing::Le(19)));
    // Either reading is right, depending on whether a second has ticked since the wait began. The
    // ticket spares the video but still uses one of the day's count.
    EXPECT_TRUE(game.sees("10:00") || game.sees("09:59"));
    EXPECT_EQ(player().getUnityAdsDailyCount(), 1);
}

/// Back from the background, the hub reads what an opening at that moment would: a boost that ended meanwhile is off
/// and one that runs shows what it has left, whether the server tells the clock again at once or not at all (the clock
/// last told runs on by the time away); the video's wait has counted the time away once the clock is told, and until
/// then goes on from where it stood, since the time away is the device's word alone.
TEST_F(HubTest, BackFromTheBackgroundTheBoostAndTheVideoReadTheClock) {
    // With 300 seconds away both still run; with 600 the video's wait is over and the boost has
    // nearly 3000 left; with 4000 both are over. The waits around the absence take another 3.5
    // seconds, which is why the expectations are worked out from the clock and not from these
    // numbers.
    constexpr int kBoost = 3600;
    constexpr int kVideoWait = 600;
    const struct {
        int away;
        bool serverDown;
    } cases[] = {{300, false}, {kVideoWait, false}, {4000, false}, {300, true}, {4000, true}};
    // With the server down the video was taken long ago, so that its tap is refused for want of a connection.
    const auto videoTaken = [](bool serverDown, int now) { return serverDown ? now - 2 * kVideoWait : now; };
    for (const auto [away, serverDown] : cases) {
        SCOPED_TRACE(testing::Message() << away << (serverDown ? " s, the server down" : " s"));
        const int now = player().getServerTime();
        player().setVipTime(now + kBoost);
        player().setUnityAdsTime(videoTaken(serverDown, now));
        player().setStatChange(true);
        game.wait(2);
        ASSERT_TRUE(player().getIsVip());
        // Stopped only once the boost is seen to be on, so the server is lost just before the game
        // goes to the background.
        if (serverDown) game.stopServer();
        game.background();
        game.wait(away);
        game.foreground();
        game.wait(1.5);

        const std::int64_t left = now + kBoost - game.now();
        EXPECT_EQ(player().getIsVip(), left > 0);
        EXPECT_EQ(game.sees("vip_potion_01.png"), left > 0);
        const auto shows = [this](std::int64_t seconds, C_STATIC_CLASS::Countdown unit) {
            // Within the second that the clock's answer and the ticks may stand apart.
            for (const std::int64_t each : {seconds - 1, seconds, seconds + 1}) {
                if (game.sees(C_STATIC_CLASS::timeLeft(static_cast<int>(each), unit))) return true;
            }
            return false;
        };
        if (left > 0) {
            EXPECT_TRUE(shows(left, C_STATIC_CLASS::Countdown::Hours)) << left;
        }
        // With the server up and 300 seconds away, about 296 remain. With it down, the time away
        // is added back because it has not been counted yet: 600 - 1200 - 303.5 + 300 is about
        // -603, so those cases go to the tap below whatever the absence.
        const std::int64_t videoLeft = videoTaken(serverDown, now) + kVideoWait - game.now() + (serverDown ? away : 0);
        if (videoLeft > 0) {
            EXPECT_TRUE(shows(videoLeft, C_STATIC_CLASS::Countdown::Minutes)) << videoLeft;
        } else {
            // A tap that a missing connection refuses spends nothing of the wait.
            game.tap("Video");
            game.wait(0.3);
            // Refused in words at once without a connection, or asked first with one.
            EXPECT_EQ(game.sees("Yes"), !serverDown);
            game.wait(1.5);
            // Neither the refusal nor the mere question may stamp a new start time; only a video
            // taken does that.
            EXPECT_EQ(game.saved("unityads_time").asInt(), videoTaken(serverDown, now));
            EXPECT_FALSE(game.sees("10:00") || game.sees("09:59"));
        }
        while (popups().getLastPopup()) popups().resetPopup();
        if (serverDown) {
            // A round without a server ends with a new start of the game, taken from its title
            // back to the hub, so the next round does not begin in the state this one left.
            game.restart();
            game.until("Start", 5);
            game.tap("Start");
            game.until("main_button_gacha.png", 10);
            game.wait(3);
            while (popups().getLastPopup()) popups().resetPopup();
        }
    }
}

/// A clock that reads 0 while the game counts itself connected, as when the week's answer comes before the clock's just
/// back from the background, tells no wait: the video is refused, and nothing is stamped.
TEST_F(HubTest, TheVideoIsRefusedWhileTheClockReadsNothing) {
    game.tap("Video");
    game.wait(0.3);
    // The question is already open when the clock is set to 0, so the refusal has to come from a
    // check made at the answer. The flag is set last so that the game does count itself connected
    // at that moment.
    player().setServerTime(0);
    player().setIsServerConnect(true);
    EXPECT_TRUE(tapSays("Yes", "need a connection"));
    EXPECT_EQ(player().getUnityAdsDailyCount(), 0);
    EXPECT_EQ(player().getUnityAdsTime(), 0u);
}

TEST_F(HubTest, TheVideoIsRefusedWithoutAConnectionAndAfterTheDaysLast) {
    game.tap("Video");
    game.wait(0.3);
    // The connection goes between the question and the answer, so having had one when the question
    // opened is not enough.
    player().setIsServerConnect(false);
    EXPECT_TRUE(tapSays("Yes", "need a connection"));
    EXPECT_EQ(player().getUnityAdsDailyCount(), 0);

    // With 25 taken the day is used up. The count is set behind the hub's back, so setStat is
    // called to make it read the new value, and then the first tap already refuses without asking.
    player().setUnityAdsDailyCount(25);
    ui::hub()->setStat();
    EXPECT_TRUE(tapSays("Video", "all of today's videos"));
}

TEST_F(HubTest, EachVideoPaysWhatItsOfferAnnounced) {
    const auto dia = [] { return player().getDia(); };
    const auto gold = [] { return player().getGold(); };
    const auto material = [](int kind) { return [kind] { return player().getGroceryValue(kind); }; };
    // The time away is paid once here, and what was paid is then offered for doubling. The video
    // is expected to pay that same experience again, so the figures have to be taken before the
    // table is built.
    player().payTimeAway(1000);
    const family::TimeAway::Paid away = player().takeTimeAwayToShow();
    player().offerTimeAwayForVideo(away);
    player().setRewardRaidNum(2);
    player().setBossGuildNum(2);
    player().resetSecretShopAdsCount();
    player().resetRouletteAdsCount();
    const double freeGold = player().getPurchaseGoldDest(2);
    const double offlineExp = away.experience;
    // Each case reads its amount before and after one video and checks the difference. Equal
    // bounds mean a fixed reward, and different ones a varying reward. The secret shop's count
    // falls by one with a video, hence -1. The order matters for the double: its second entry
    // expects nothing because the first has used it up.
    const struct {
        int type;
        std::function<double()> amount;
        double least, most;
    } cases[] = {
        {AdReward::Hub, dia, 10, 19},
        {AdReward::FreeDia, dia, 50, 100},
        {AdReward::Tower, dia, 30, 30},
        {AdReward::WeeklyBoss, dia, 30, 30},
        {AdReward::FreeGold, gold, freeGold, freeGold},
        {AdReward::Raid, material(19), 30, 30},
        {AdReward::GuildBoss, material(20), 30, 30},
        {AdReward::Roulette, [] { return player().getRouletteCountNow(); }, 1, 1},
        {AdReward::SecretShop, [] { return player().getSecretShopAdsCount(); }, -1, -1},
        {AdReward::OfflineDouble, [] { return player().getTotalExp(); }, offlineExp, offlineExp},
        {AdReward::OfflineDouble, gold, 0, 0},  // The double has been paid.
        {AdReward::GuildBoss + 1, dia, 0, 0},
    };
    for (const auto& [type, amount, least, most] : cases) {
        const double before = amount();
        watchVideo(type);
        // The small slack takes up rounding, as the difference of two large doubles need not be
        // exact.
        EXPECT_THAT(amount() - before, testing::AllOf(testing::Ge(least - 1e-6), testing::Le(most + 1e-6))) << type;
    }

    standIn(E_POPUPLIST::FreeGachaAni);
    watchVideo(AdReward::SecondFreeDraw);
    EXPECT_EQ(player().getGachaType(), 2);
    watchVideo(AdReward::FreeDraw);
    EXPECT_EQ(player().getGachaType(), 1);

    // The table has already used one roulette video today. Of these five only two may still add a
    // spin, which makes the three a day.
    const int spins = player().getRouletteCountNow();
    for (int video = 0; video < 5; ++video) watchVideo(AdReward::Roulette);
    EXPECT_EQ(player().getRouletteCountNow(), spins + 2) << "three a day";
}

TEST_F(HubTest, AVideoPaysOnceHoweverOftenTheHostReportsIt) {
    const double before = player().getDia();
    // The listener is called without a reward type having been set first. A payment needs both,
    // and using the type up is what makes the repeated report below worth nothing.
    AdListener::current()->reward("rewarded", "", 0);
    EXPECT_EQ(player().getDia(), before) << "reported with no video shown";
    watchVideo(AdReward::Hub);
    const double paid = player().getDia();
    EXPECT_GT(paid, before);
    AdListener::current()->reward("rewarded", "", 0);
    EXPECT_EQ(player().getDia(), paid) << "reported again";
}

}  // namespace

// On a screen 480 points high the boards over the hub stood across the tops of the hub's tab bar.
TEST(HubBoards, TheBoardsOverTheHubLeaveItsTopBarAndItsTabBarWhole) {
    // Shapes from wide to tall, 3:4, 9:16 and 9:20, since the room between the two bars depends on
    // the screen's proportions. The game is built anew for each size.
    for (const engine::Size size : {engine::Size{540, 960}, {768, 1024}, {1080, 2400}}) {
        driver::Game game{{.player = driver::Player::Mid, .host = {.size = size}}};
        for (const char* door : {"Bosses", "Arena"}) {
            SCOPED_TRACE(formatText("%s at %.0fx%.0f", door, size.width, size.height));
            game.tap(door);
            game.wait(1);
            std::vector<engine::Rect> boards;
            std::vector<engine::Rect> bars;
            for (const driver::Sight& sight : driver::look()) {
                if (sight.text == "popup_bg.png") boards.push_back(sight.drawn());
                if (sight.text == "main_top_bg.png" || sight.text == "main_button_bg.png")
                    bars.push_back(sight.drawn());
            }
            // Exact counts, so that a renamed picture or a board that failed to open stops the
            // test here and does not let the loop below pass with nothing to compare.
            ASSERT_EQ(boards.size(), 1u);
            ASSERT_EQ(bars.size(), 7u);
            for (const engine::Rect& bar : bars) {
                // Rectangles that lie apart, or only share an edge, give a common part without
                // width or height, so touching is allowed and overlapping is not.
                const engine::Rect common = boards[0].intersection(bar);
                EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0)
                    << "the board from " << boards[0].minY() << " to " << boards[0].maxY() << " meets a bar from "
                    << bar.minY() << " to " << bar.maxY();
            }
            game.tap("popup_button_x.png");
            game.wait(1);
        }
    }
}

// The driver kept every picture that it had looked at decoded, over 80 MB of them on a late player's screens, and
// decoded each one as it first came in sight.
TEST(HubSights, LookingAtTheHubDecodesNoPictureAndMeasuringWhereOneIsDrawnKeepsNone) {
    driver::Game game{{.player = driver::Player::Mid}};
    game.tap("Bosses");
    game.wait(1);
    const std::vector<driver::Sight> sights = driver::look();
    // Looks at the sights by reference and counts afresh on each call, so it can be asked before
    // and after the measuring. Textures without a path are left out, as they do not come from a
    // picture file.
    const auto decoded = [&sights] {
        return std::ranges::count_if(sights, [](const driver::Sight& sight) {
            return sight.picture && !sight.picture->texture->path().empty() && sight.picture->texture->isDecoded();
        });
    };
    // Makes sure there are pictures to speak of; with none in sight, a count of 0 decoded would
    // prove nothing.
    ASSERT_GT(std::ranges::count_if(sights, [](const driver::Sight& sight) { return sight.picture.has_value(); }), 20);
    EXPECT_EQ(decoded(), 0);

    constexpr float kSlack = 0.01f;
    int narrower = 0;
    for (const driver::Sight& sight : sights) {
        const engine::Rect drawn = sight.drawn();
        EXPECT_TRUE(drawn.minX() >= sight.box.minX() - kSlack && drawn.maxX() <= sight.box.maxX() + kSlack &&
                    drawn.minY() >= sight.box.minY() - kSlack && drawn.maxY() <= sight.box.maxY() + kSlack)
            << sight.text;
        // Adds 1 for a picture drawn narrower than its box, that is, one with clear margins at its
        // sides. At least one is needed, or a drawn() that merely returned the box would pass the
        // check above.
        narrower += drawn.size.width < sight.box.size.width - kSlack;
    }
    EXPECT_GT(narrower, 0) << "no picture has clear margins";
    // Asked again after drawn() has run on all the sights: measuring may need a picture's pixels,
    // but none may stay decoded afterwards.
    EXPECT_EQ(decoded(), 0);
}
