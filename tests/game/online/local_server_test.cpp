// The client and the real server together, over HTTP.
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "game/core/static_class.h"
#include "game/core/tables.h"
#include "game/online/replies.h"
#include "game/player/battle_in_play.h"
#include "server/database.h"
#include "support/online_fixture.h"
#include "support/server_process.h"

namespace {

using Game = C_SERVER_DATA_MANAGER;

class LocalServerTest : public RealServerTest {
protected:
    static constexpr int kDay = 86400;

    /// Back on the hub, where the short loading after the account leads: a battle starts only while it waits there.
    void enterHub() {
        while (director().isFading()) step();
        hub->removeFromParent();
        Scene* scene = Scene::create();
        scene->addChild(hub.get());
        director().replaceScene(scene);
        do step();
        while (director().isFading());
        ASSERT_TRUE(hub->isRunning());
    }

    std::vector<MailGift> waitingGifts() {
        gameServer().onPostGiftBoxList(hub.get());
        settle();
        std::vector<MailGift> gifts;
        for (const auto& mail : gameServer().getJsonPostCopy(Game::kGiftBoxList)["post"].elements()) {
            gifts.push_back({mail["list_no"].asInt(), GiftType(mail["gift_type"].asInt()), mail["gift_value"].asInt()});
        }
        return gifts;
    }
};

TEST_F(LocalServerTest, OpensOneAccountHoweverOftenAcceptIsPressed) {
    gameServer().onHttpPost();
    gameServer().onPostNameAndUuid();
    gameServer().onPostNameAndUuid();
    settle();

    EXPECT_THAT(scenes, ElementsAre(SceneId::ShortLoading));
    restart();
    EXPECT_NE(player().getUserName(), C_JSON_MGR::kMissingText);
    EXPECT_EQ(player().getFreeGachaTime(3), serverTime);
    gameServer().onPostUserDataUpdate(hub.get());
    settle();
    EXPECT_EQ(gameServer().getJsonRoot()["Result"].asString(), "user_data_update_complete");
}

TEST_F(LocalServerTest, TakesTheHubsOpeningRequestsWithoutComplaint) {
    openAccount();
    itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 3, 4)->isEquipment = true;
    Game& client = gameServer();
    for (const auto request : {&Game::onPostCheckVersion, &Game::onPostPvpResetDate, &Game::onPostAttendanceMonthly,
                               &Game::onPostAttendanceUpdate, &Game::onPostOfflineTimeCheck,
                               &Game::onPostUserDataUpdate, &Game::onPostMyPvpRankingInfo,
                               &Game::onPostMyLevelRankingInfo, &Game::onPostMyPvpInfo, &Game::onPostPostCountCheck}) {
        (client.*request)(hub.get());
        settle();
        EXPECT_TRUE(client.isNetWork());
    }
    client.onPostNoticeList(hub.get());
    client.onPostWeekInfo();
    client.onPostEventInfo();
    client.onPostGameSetting();
    guildServer().onPost_Guild_Info_01();
    settle();

    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(boxes->texts, IsEmpty());
    // Having no guild is no news to a player who did not ask.
    EXPECT_THAT(takeToasts(), IsEmpty());
    EXPECT_EQ(player().getServerTime(), serverTime);
    EXPECT_EQ(player().getWeekInfo(), 7);
    // The server's own rivals, all above level 1, stand before a new hero.
    EXPECT_GT(player().getMyLvRank(), 1);
    EXPECT_TRUE(player().getIsGuildOpen());

    serverTime += 3 * 3600;
    client.onPostOfflineTimeCheck(hub.get());
    settle();
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::OfflineReward));
    EXPECT_EQ(player().takeTimeAwayToShow().seconds, 3 * 3600);
}

TEST_F(LocalServerTest, ADuelRunsFromTheUploadAndTheSearchToTheLadder) {
    openAccount();
    enterHub();
    itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 3, 4)->isEquipment = true;
    Game& client = gameServer();
    client.onPostMyPvpInfo(hub.get());
    settle();
    EXPECT_TRUE(client.isNetWork()) << "the game's own upload passes the server's checks";

    client.onPostPvpUserInfo(hub.get());
    settle();
    EXPECT_THAT(opened, Contains(E_POPUPLIST::Competition));
    const std::string opponent = client.getJsonPvpCopy()["user_name"].asString();
    EXPECT_FALSE(opponent.empty());
    EXPECT_NE(opponent, player().getUserName());

    client.onPostPvpStart(hub.get());
    settle();
    EXPECT_THAT(scenes, Contains(SceneId::PvpBattle));
    client.onPostPvpResultUpdate(hub.get());
    client.onPostMyPvpRankingInfo(hub.get());
    settle();
    EXPECT_EQ(player().getPvpWin(), 1);
    EXPECT_EQ(player().getPvpLose(), 0);
    EXPECT_EQ(player().getPvpSucWin(), 1);
    EXPECT_GT(player().getPvpRankPoint(), 1000);
    EXPECT_GT(player().getPvpMyRank(), 0);
    EXPECT_THAT(takeToasts(), IsEmpty());
}

TEST_F(LocalServerTest, AnAccountThatMayNotPlayHearsSoWhateverItAsksAndLosesNothing) {
    openAccount();
    enterHub();
    itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 3, 4)->isEquipment = true;
    Game& client = gameServer();
    client.onPostMyPvpInfo(hub.get());
    client.onPostPvpUserInfo(hub.get());
    settle();
    // A duel won while the server was out of reach is owed.
    battle_in_play::oweResult({.mode = battle_in_play::Mode::Mirror});
    saveStore().flush();

    // A claim asked meanwhile is owed from then on, to be sent again once the account may play.
    const auto held = [] {
        auto owed = battle_in_play::resultsOwed();
        std::erase_if(owed, [](const auto& result) { return battle_in_play::isClaim(result.mode); });
        return std::tuple(player().getPvpEnterCount(), player().getRaidCount(0), player().getDia(), player().getGold(),
                          battle_in_play::read().has_value(), owed);
    };
    const auto before = held();
    const struct {
        const char* what;
        std::function<void()> ask;
    } requests[] = {
        {"a duel's start, paid as the arena pays it", [&] { askDuelAsTheArena(hub.get()); }},
        {"a raid's start", [&] { gameServer().onPostRaidStart(hub.get()); }},
        {"the owed win", [&] { gameServer().onPostPvpMirrorResultUpdate(hub.get()); }},
        {"a coupon", [&] { gameServer().onPostCouponResult(hub.get(), "WELCOME"); }},
        {"a guild's founding", [&] { guildServer().onPost_Guild_Make("Lanterns"); }},
        {"the ranking", [&] { gameServer().onPostRankListLevel(hub.get()); }},
        {"the progress upload", [&] { gameServer().onPostUserDataUpdate(hub.get()); }},
        {"the hub's opening requests, all at once",
         [&] {
             for (const auto request :
                  {&Game::onPostOfflineTimeCheck, &Game::onPostPvpResetDate, &Game::onPostUserDataUpdate,
                   &Game::onPostMyPvpRankingInfo, &Game::onPostMyLevelRankingInfo, &Game::onPostMyPvpInfo}) {
                 (gameServer().*request)(hub.get());
             }
             guildServer().onPost_Guild_Info_01();
         }},
    };
    // A day and an hour, a minute and a second of a play block left.
    constexpr int kBlocked = 90061;
    const struct {
        std::string sanction;
        BlockType::Kind type;
        std::string told;
    } sanctions[] = {
        {"sanction = 3", BlockType::Game, text({"main", 177})},
        {"sanction = 2, sanction_until = " + std::to_string(serverTime + kBlocked), BlockType::GameForATime,
         text({"main", 176}, C_STATIC_CLASS::intToTimeFormat2(kBlocked))},
    };
    for (const auto& sanction : sanctions) {
        server::Database(serverFolder / "server.db").change(("UPDATE account SET " + sanction.sanction).c_str());
        for (const auto& request : requests) {
            SCOPED_TRACE(sanction.sanction + ": " + request.what);
            player().setBlockType(BlockType::None);
            opened.clear();
            scenes.clear();
            boxes->texts.clear();
            request.ask();
            settle();
            EXPECT_EQ(player().getBlockType(), sanction.type);
            EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::Block));
            EXPECT_THAT(takeToasts(), ElementsAre(sanction.told));
            EXPECT_THAT(boxes->texts, IsEmpty());
            EXPECT_THAT(scenes, IsEmpty());
            EXPECT_EQ(held(), before);
        }
    }
    EXPECT_EQ(player().getGameBlockTime(), kBlocked);
}

/// Both devices talk to the stand-alone server, in a process of its own.
class BackupTest : public OnlineTest {
protected:
    BackupTest() { setServerRoot(server.url()); }

    static std::vector<C_ITEM> ownedItems() {
        itemManager().loadItemData(ITEM::kAllItems);
        std::vector<C_ITEM> items;
        for (const C_ITEM* item : itemManager().getItemArrary()) items.push_back(*item);
        return items;
    }

    ServerProcess server;
};

TEST_F(BackupTest, ABackupMovesThePlayerToAnotherDevice) {
    openAccount();
    gameServer().onPostNameChange(hub.get(), "용사Ann");
    settle();
    player().addGold(1e17, false);
    player().AddExpOfflineReward(50000);
    for (int part = 0; part < 3; ++part) itemManager().createCraftItem(ITEM::E_ITEM_TYPE(part), 5, 3);
    player().setGuildName("100% R&D+");
    gameServer().onHttpPostUserDataAutoSave();
    gameServer().onPostGetBackupKey(hub.get());
    settle();
    restart();
    const std::string code = player().getBackupCode(), oldUuid = player().getUUID();
    const int level = player().getLevel();
    const double gold = player().getGold();
    const std::vector<C_ITEM> items = ownedItems();
    ASSERT_GT(level, 1);
    ASSERT_EQ(items.size(), 3u);

    switchDevice();
    scenes.clear();
    gameServer().onPostUserDataBackup(hub.get(), code);
    settle();
    EXPECT_THAT(scenes, ElementsAre(SceneId::Start));
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_THAT(filesOnDevice(), ElementsAre(C_JSON_MGR::kUserFile));

    restart();
    EXPECT_EQ(player().getUserName(), "용사Ann");
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_EQ(player().getLevel(), level);
    EXPECT_EQ(player().getGuildName(), "100% R&D+");
    EXPECT_EQ(ownedItems(), items);
    EXPECT_EQ(player().getBackupCode(), "");

    takeToasts();
    gameServer().onPostUserDataUpdate(hub.get());
    gameServer().onPostUserDataBackup(hub.get(), code);
    settle();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(takeToasts(), ElementsAre(text({"main", 189}))) << "a code works once";

    player().setUUID(oldUuid);
    gameServer().onPostUserDataUpdate(hub.get());
    settle();
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::Block)) << "the old device is shut out";
    EXPECT_TRUE(server.stop()) << "the server ends cleanly when asked to";
}

/// An upload asked for within one write, as a battle's entry and a purchase's goods ask for it, sends the save that
/// the write leaves, whichever way it is asked for.
TEST_F(BackupTest, AnUploadAskedForWithinOneWriteSendsTheSaveThatTheWriteLeaves) {
    const std::function<void()> uploads[] = {[] { gameServer().onHttpPostUserDataAutoSave(); },
                                             [this] { gameServer().onHttpPostUserDataSave(hub.get()); }};
    for (const auto& upload : uploads) {
        switchDevice();
        openAccount();
        const double gold = player().getGold();
        {
            const C_JSON_MGR::OneWrite write;
            player().addGold(1000, false);
            player().saveGold(kFlush);
            upload();
        }
        gameServer().onPostGetBackupKey(hub.get());
        settle();
        const std::string code = player().getBackupCode();

        switchDevice();
        gameServer().onPostUserDataBackup(hub.get(), code);
        settle();
        restart();
        EXPECT_EQ(player().getGold(), gold + 1000);
    }
}

TEST_F(LocalServerTest, AttendanceIsCountedOnceADayAndPaidOnceThroughTheMail) {
    openAccount();
    gameServer().onPostAttendance(hub.get());
    gameServer().onPostAttendance(hub.get());
    settle();
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::Attendance));

    const double gold = player().getGold();
    for (int time = 0; time < 2; ++time) gameServer().onPostAttendanceReward(hub.get(), 1);
    const std::vector<MailGift> gifts = waitingGifts();
    ASSERT_EQ(gifts.size(), 1u);
    for (int time = 0; time < 2; ++time) gameServer().onPostGiftBoxReward(hub.get(), gifts[0]);
    EXPECT_THAT(waitingGifts(), IsEmpty());
    restart();
    EXPECT_EQ(player().getGold(), gold + TableRow(Table::Attendance, 1).integer(7));

    serverTime += kDay;
    gameServer().onPostAttendance(hub.get());
    settle();
    EXPECT_EQ(player().getAttendanceValue(), 2);

    while (player().getAttendanceValue() < 30) {
        serverTime += kDay;
        gameServer().onPostAttendance(hub.get());
        settle();
    }
    // Each day's gift is claimed as the day is taken.
    EXPECT_EQ(player().getAttendanceRewardValue(), 30);
    EXPECT_EQ(waitingGifts().size(), 29u);
    serverTime += kDay;
    opened.clear();
    gameServer().onPostAttendance(hub.get());
    settle();
    EXPECT_THAT(opened, IsEmpty()) << "a full board pays by mail alone";
    EXPECT_EQ(waitingGifts().size(), 29u + 3u);
    EXPECT_EQ(player().getAttendanceTotalValue(), 31);
}

TEST_F(LocalServerTest, EachThanksTierAndLevelMilestoneArrivesAsMail) {
    openAccount();
    player().setPurchasePoint(10000, kFlush);
    player().addLevel(29, kFlush);
    gameServer().onHttpPostUserDataAutoSave();
    gameServer().onPostUserDataUpdate(hub.get());
    for (const int index : {0, 12, 12}) gameServer().onPostThanksPointReward(hub.get(), index);
    gameServer().onPostLevelAchievementReward(hub.get(), 5);
    EXPECT_EQ(waitingGifts().size(), 6u + 6u + 2u);
    EXPECT_TRUE(player().getIsGetThanksPointGift(1));
    EXPECT_FALSE(player().getIsGetThanksPointGift(2));
    EXPECT_TRUE(player().getIsGetThanksPointGift(13));
}

TEST_F(LocalServerTest, AMemberFindsGiftsInTheMembershipBox) {
    openAccount();
    player().payment(static_cast<int>(GiftType::Membership));
    saveStore().flush();
    gameServer().onHttpPostUserDataAutoSave();
    gameServer().onPostMembershipList(hub.get());
    settle();
    EXPECT_EQ(gameServer().getJsonPostCopy(Game::kMembershipList)["post"].size(), 3);
}

TEST_F(LocalServerTest, AReferralPaysBothFriends) {
    openAccount();
    const std::string host = player().getUserName(), hostUuid = player().getUUID();
    gameServer().onPostUserData(hub.get(), host);
    settle();
    const std::string code = gameServer().getJsonRoot()["my_recommend_code"].asString();

    switchDevice();
    openAccount();
    const int potions = player().getVipPotionValue();
    for (int time = 0; time < 2; ++time)
        gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), code);
    settle();
    EXPECT_EQ(player().getVipPotionValue(), potions + 3);

    player().setUserName(host);
    player().setUUID(hostUuid);
    for (int time = 0; time < 2; ++time) gameServer().onPostRecommendCode_GetReward(hub.get());
    settle();
    restart();
    EXPECT_EQ(player().getVipPotionValue(), potions + 6);
}

}  // namespace

namespace {

/// The server has the request and carries it out, but the game hears `heard` in place of its answer.
void answerEveryRequestWith(HttpClient& through, HttpResponse heard) {
    HttpClient::instance().setResponder([&through, heard = std::move(heard)](const HttpRequest& request) {
        through.send(request, {});
        through.waitUntilIdle();
        through.deliverReplies();
        return heard;
    });
}

/// The connection closes before the server's answer: the game hears nothing.
void loseEveryAnswer(HttpClient& through) {
    answerEveryRequestWith(through, {.outcome = HttpResponse::Outcome::Unreachable, .error = "closed"});
}

TEST_F(LocalServerTest, AGuildBossClearWhoseAnswerWasLostPaysItsCoinsOnceWhenSentAgain) {
    openAccount();
    player().addDia(20000, false);
    guildServer().onPost_Guild_Make("Lanterns");
    settle();
    guildServer().onPost_Guild_BossEnter();
    settle();
    HttpClient through;
    loseEveryAnswer(through);
    const battle_in_play::OwedResult clear = battle_in_play::oweResult(guildServer().bossClear(7));
    saveStore().flush();
    guildServer().onPost_Guild_BossClear(clear);
    const double coins = player().getGuildCoin();
    settle();
    EXPECT_EQ(player().getGuildCoin(), coins);
    ASSERT_THAT(battle_in_play::resultsOwed(), ElementsAre(clear));

    // The next opening sends what is owed.
    HttpClient::instance().setResponder({});
    player().saveGuildCoin(kFlush);
    restart();
    std::vector<battle_in_play::ResultHeard> heard;
    sendOwedAsAnOpening(&heard);
    settle();
    EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Taken));
    EXPECT_EQ(player().getGuildCoin(), coins + 7);
    EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    guildServer().onPost_Guild_Info_01();
    settle();
    EXPECT_EQ(guildServer().getJsonGuildInfoRoot()["guild_exp"].asInt(), 7 * 10) << "counted once";
}

/// What becomes of a friend's referral code that the player enters, as the game next opens.
enum class CodeEntered { AnswerLost, KilledBeforeItsAnswersWrite, AnsweredWithAPage, Refused };

/// A friend's code is owed in the save from the write that asks it until the write that pays its gift on the server's
/// word. Whether that word is lost after the server has counted the code, the game is killed before it writes what the
/// word pays, a page stands in its place or the server refuses the code, the next opening pays the gift once, and the
/// friend's code counts him once: before, the lost word lost the potions for good, for the code entered again was
/// refused as used.
TEST_F(LocalServerTest, AFriendsReferralCodePaysItsGiftOnceWhateverBecameOfTheAnswer) {
    openAccount();
    gameServer().onPostUserData(hub.get(), player().getUserName());
    settle();
    const std::string code = gameServer().getJsonRoot()["my_recommend_code"].asString();
    server::Database database(serverFolder / "server.db");
    const auto friends = [&] { return database.number("SELECT friends FROM referral WHERE code = ?", code); };
    const std::string accepted = text({"main", 75}), kept = text(online::kClaimKeptText);
    const auto told = [this] {
        Texts words = takeToasts();
        words.insert(words.end(), boxes->texts.begin(), boxes->texts.end());
        boxes->texts.clear();
        return words;
    };
    const auto owedCodes = [] {
        return std::ranges::count(battle_in_play::resultsOwed(), battle_in_play::Mode::ReferralCode,
                                  &battle_in_play::OwedResult::mode);
    };
    const std::pair<const char*, CodeEntered> moments[] = {
        {"its answer lost", CodeEntered::AnswerLost},
        {"killed before its answer's write", CodeEntered::KilledBeforeItsAnswersWrite},
        {"a page for its answer", CodeEntered::AnsweredWithAPage},
        {"a code that the server does not know", CodeEntered::Refused},
    };
    for (const auto& [what, moment] : moments) {
        SCOPED_TRACE(what);
        switchDevice();
        openAccount();
        told();
        const int potions = player().getVipPotionValue();
        const auto friendsBefore = friends();
        HttpClient through;
        switch (moment) {
            case CodeEntered::AnswerLost:
            case CodeEntered::AnsweredWithAPage: {
                if (moment == CodeEntered::AnswerLost) {
                    loseEveryAnswer(through);
                } else {
                    answerEveryRequestWith(through, {.outcome = HttpResponse::Outcome::Success,
                                                     .status = 200,
                                                     .body = "<html><body>502 Bad Gateway</body></html>"});
                }
                gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), code);
                settle();
                HttpClient::instance().setResponder({});
                ASSERT_EQ(friends(), friendsBefore + 1) << "the server has counted it";
                EXPECT_EQ(player().getVipPotionValue(), potions);
                EXPECT_EQ(owedCodes(), 1);
                EXPECT_THAT(told(), ElementsAre(kept));
                break;
            }
            case CodeEntered::KilledBeforeItsAnswersWrite: {
                // What the user file holds after each of its writes, the last that owes the code among them.
                std::vector<std::string> left;
                engine::files::watchWrites([&left](std::string_view path, std::string_view content) {
                    if (path.ends_with(std::string("/") + C_JSON_MGR::kUserFile)) left.emplace_back(content);
                });
                gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), code);
                settle();
                engine::files::watchWrites({});
                ASSERT_EQ(player().getVipPotionValue(), potions + 3);
                const auto owing = std::ranges::find_if(left.rbegin(), left.rend(), [](const std::string& save) {
                    return save.find(R"("referral code")") != std::string::npos;
                });
                ASSERT_NE(owing, left.rend());
                EXPECT_EQ(JsonReader::parse(*owing)["vip_potion_value"].asInt(), potions) << "owed and paid at once";
                engine::files::awaitWrites();
                ASSERT_TRUE(
                    engine::files::writeAtomically(engine::files::writablePath() + C_JSON_MGR::kUserFile, *owing));
                break;
            }
            case CodeEntered::Refused:
                gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), "ZZZZZZ");
                settle();
                EXPECT_THAT(told(), ElementsAre(text({"main", 73})));
                EXPECT_EQ(owedCodes(), 0);
                break;
        }

        for (int opening = 0; opening < 2; ++opening) {
            restart();
            told();
            sendOwedAsAnOpening();
            settle();
            // Nothing was owed after the refusal: the player enters his friend's code, which the refusal left to him.
            if (moment == CodeEntered::Refused && opening == 0) {
                gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), code);
                settle();
            }
            EXPECT_THAT(told(), Contains(accepted).Times(opening == 0 ? 1 : 0));
            EXPECT_EQ(player().getVipPotionValue(), potions + 3) << "paid once, opening " << opening;
            EXPECT_EQ(owedCodes(), 0);
            EXPECT_EQ(friends(), friendsBefore + 1);
        }
    }
}

}  // namespace

namespace {

/// Whether the answers that the server keeps for the requests' names have gone by the next opening, as a month or 500
/// later requests take them.
class LostAnswerTest : public LocalServerTest, public testing::WithParamInterface<bool> {};

/// The game is killed after the server has counted a claim and before its answer arrives; the next opening sends again
/// what the save owes, and the server answers it as the claim that it counted, whether or not it still keeps that
/// answer: the player gets what he claimed, once, in the claim's own words.
TEST_P(LostAnswerTest, AClaimWhoseAnswerWasLostIsAnsweredAsTheSameClaimAtTheNextOpening) {
    openAccount();
    player().addDia(20000, false);
    gameServer().onPostAttendance(hub.get());
    settle();
    player().setPurchasePoint(10000, kFlush);
    player().addLevel(29, kFlush);
    gameServer().onHttpPostUserDataAutoSave();
    gameServer().onPostUserDataUpdate(hub.get());
    settle();
    server::Database database(serverFolder / "server.db");
    const auto claimsCounted = [&] { return database.number("SELECT count(*) FROM claim"); };
    const std::string sentToGiftBox = text({"main", 263});
    MailGift mail;
    double gold = 0;
    int potions = 0;
    double dia = 0;
    const struct {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> given;
        /// None for a claim whose answer opens a popup of its own.
        std::optional<testing::Matcher<std::string>> told;
        int counted = 1;
        /// What the player sees before he asks.
        std::function<void()> prepare{};
    } claims[] = {
        // The guild that the check-in below is for.
        {"a guild's founding", [&] { guildServer().onPost_Guild_Make("Lanterns"); },
         [&] { return player().getDia() == dia - 9000 && player().getIsGuildMake(); }, text({"pop_guild", 75}), 0,
         [&] { dia = player().getDia(); }},
        // The check-in above took the first day and claimed its gift: a second day, as the server too has seen.
        {"a board's day", [&] { gameServer().onPostAttendanceReward(hub.get(), 2); },
         [] { return player().getAttendanceRewardValue() == 2; }, sentToGiftBox, 1,
         [&] {
             player().setAttendanceValue(1);
             database.change("UPDATE account SET days_seen = 2");
         }},
        {"a thanks tier", [&] { gameServer().onPostThanksPointReward(hub.get(), 0); },
         [] { return player().getIsGetThanksPointGift(1); }, text({"pop_thanks", 124})},
        {"a level's gifts", [&] { gameServer().onPostLevelAchievementReward(hub.get(), 0); }, [] { return true; },
         sentToGiftBox},
        {"a coupon", [&] { gameServer().onPostCouponResult(hub.get(), "WELCOME"); }, [] { return true; },
         text({"main", 297})},
        {"the daily gifts",
         [&] {
             database.change("UPDATE account SET days_seen = 31");
             gameServer().onPostAttendanceDaily(hub.get());
         },
         [] { return true; }, sentToGiftBox},
        // From the player's row of the guild's members, which the guild's lookup shows.
        {"a guild check-in", [&] { guildServer().onPost_Guild_Attendance(); },
         [coins = player().getGuildCoin()] { return player().getGuildCoin() == coins + 20; }, text({"pop_guild", 111}),
         0,
         [] {
             guildServer().onPost_Guild_Info_01();
             settle();
         }},
        // From the gift box's list, which the server's paying of it empties.
        {"a mail's gift", [&] { gameServer().onPostGiftBoxReward(hub.get(), mail); },
         [&] {
             return player().getGold() == gold + 500 && std::ranges::none_of(waitingGifts(), [&](const MailGift& gift) {
                        return gift.listNo == mail.listNo;
                    });
         },
         HasSubstr("500"), 0,
         [&] {
             database.change(
                 "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
                 "SELECT id, 0, 'Prize', 'Gold', 1, 500 FROM account");
             for (const MailGift& gift : waitingGifts()) {
                 if (gift.type == GiftType::Gold) mail = gift;
             }
             gold = player().getGold();
         }},
        // Two friends have entered the player's code.
        {"a referral's potions", [&] { gameServer().onPostRecommendCode_GetReward(hub.get()); },
         [&] { return player().getVipPotionValue() == potions + 2 * 3; }, HasSubstr("6"), 0,
         [&] {
             gameServer().onPostUserData(hub.get(), player().getUserName());
             settle();
             database.change("UPDATE referral SET friends = friends + 2");
             potions = player().getVipPotionValue();
         }},
        // The code of a friend whom the server knows.
        {"a friend's referral code",
         [&] { gameServer().onPostRecommendCode_Insert(hub.get(), player().getUserName(), "FRND07"); },
         [&] { return player().getVipPotionValue() == potions + 3; }, text({"main", 75}), 1,
         [&] {
             database.change("INSERT INTO account (name, uuid, last_seen) VALUES ('Friend7', 'friend-7', 0)");
             database.change("INSERT INTO referral (account, code) SELECT id, 'FRND07' FROM account WHERE uuid = ?",
                             "friend-7");
             potions = player().getVipPotionValue();
         }},
        // Two hours banked away, which the server hands out once.
        {"the time away", [&] { gameServer().onPostOfflineTimeCheck(hub.get()); },
         [&] {
             return player().takeTimeAwayToShow().seconds == 7200 && player().getOffLineRewardCount() == 1 &&
                    std::ranges::count(opened, E_POPUPLIST::OfflineReward) == 1;
         },
         std::nullopt, 0,
         [&] {
             database.change("UPDATE account SET away_seconds = 7200");
             opened.clear();
         }},
    };
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.what);
        if (claim.prepare) claim.prepare();
        const auto countedBefore = claimsCounted();
        HttpClient through;
        loseEveryAnswer(through);
        claim.ask();
        settle();
        ASSERT_EQ(claimsCounted(), countedBefore + claim.counted) << "the server has counted it";
        HttpClient::instance().setResponder({});
        if (GetParam()) database.change("DELETE FROM answered_request");
        restart();
        boxes->texts.clear();
        takeToasts();

        std::vector<battle_in_play::ResultHeard> heard;
        sendOwedAsAnOpening(&heard);
        settle();
        EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Taken));
        EXPECT_TRUE(claim.given());
        Texts told = takeToasts();
        told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
        if (claim.told) {
            EXPECT_THAT(told, Contains(*claim.told));
        }
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        EXPECT_EQ(claimsCounted(), countedBefore + claim.counted) << "counted once";
    }
}

/// The server renames the account and its answer is lost. The next opening sends what the save owes among the hub's
/// requests, all under the name that the game still holds: the server hears them as the player's, answers the rename as
/// it did the first time, whether or not it still keeps that answer, and the game takes the new name and spends the
/// ticket, once. Before, the rename was owed nowhere, the server knew the player by his new name alone, and the game
/// was told that the account was played on another device.
TEST_P(LostAnswerTest, ARenameWhoseAnswerWasLostLeavesThePlayerPlayingUnderHisNewName) {
    openAccount();
    player().setIsExchangePossibleUserName(true);
    const std::string former = player().getUserName();
    server::Database database(serverFolder / "server.db");
    const auto serverName = [&] {
        auto row = database.query("SELECT name FROM account");
        return row.executeStep() ? row.getColumn(0).getString() : "";
    };
    HttpClient through;
    loseEveryAnswer(through);
    gameServer().onPostNameChange(hub.get(), "Rowan7");
    settle();
    ASSERT_EQ(serverName(), "Rowan7") << "the server has renamed the account";
    ASSERT_EQ(player().getUserName(), former);
    HttpClient::instance().setResponder({});
    if (GetParam()) database.change("DELETE FROM answered_request");
    restart();
    takeToasts();
    boxes->texts.clear();
    opened.clear();

    std::vector<battle_in_play::ResultHeard> heard;
    sendOwedAsAnOpening(&heard);
    for (const auto request : {&Game::onPostUserDataUpdate, &Game::onPostMyPvpInfo, &Game::onPostMyLevelRankingInfo}) {
        (gameServer().*request)(hub.get());
    }
    settle();
    Texts told = takeToasts();
    told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
    EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Taken));
    EXPECT_EQ(player().getUserName(), "Rowan7");
    EXPECT_FALSE(player().getIsExchangePossibleUserName()) << "the ticket is spent";
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(player().getBlockType(), BlockType::None);
    EXPECT_THAT(told, ElementsAre(text({"main", 334})));
    EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());

    // From then on the server and the game agree on the new name; the former one stays the player's for a while yet,
    // for a game killed before its save held the new name opens under it.
    gameServer().onPostUserDataUpdate(hub.get());
    gameServer().onPostNameCheck(hub.get(), former);
    settle();
    EXPECT_EQ(gameServer().getJsonRoot()["Result"].asString(), "user_data_update_complete");
    EXPECT_FALSE(gameServer().isName());
    EXPECT_EQ(serverName(), "Rowan7");
}

/// The requests reach the server one by one, in the order sent, and are answered; those to `cutScript` end as a closed
/// connection, after the server has carried them out where `heard`, and before it has them otherwise.
void answerInTurn(HttpClient& through, std::string cutScript = {}, bool heard = true) {
    HttpClient::instance().setResponder(
        [&through, cutScript = std::move(cutScript), heard](const HttpRequest& request) {
            const bool cut = !cutScript.empty() && request.url.find(cutScript) != std::string::npos;
            HttpResponse answer{.outcome = HttpResponse::Outcome::Unreachable, .error = "closed"};
            if (cut && !heard) return answer;
            through.send(request, [&answer, cut](const HttpResponse& response) {
                if (!cut) answer = response;
            });
            through.waitUntilIdle();
            through.deliverReplies();
            return answer;
        });
}

/// A claim that the server counts by the day that it hears it on, owed from yesterday, and today's claim of its kind,
/// asked before yesterday's is answered: the daily gifts, which today's opening asks for as its day request is
/// answered, and a guild check-in tapped while the opening sends yesterday's again. Each is a claim of its own: the
/// player is paid for both days, yesterday's in its own words as the claim that the server counted, whether or not
/// it keeps that answer. Where yesterday's never reached the server, the server counts it today and tells today's
/// that it is done: paid once, and nothing owed.
TEST_P(LostAnswerTest, TodaysClaimAskedWhileYesterdaysIsOwedIsItsOwnAndEachDayIsPaid) {
    openAccount();
    player().addDia(20000, false);
    guildServer().onPost_Guild_Make("Lanterns");
    settle();
    // The board is done: each day brings the daily gifts.
    player().setAttendanceValue(30);
    saveStore().flush();
    server::Database database(serverFolder / "server.db");
    database.change("UPDATE account SET days_seen = 31");
    const auto mails = [&] { return static_cast<int>(database.number("SELECT count(*) FROM mail")); };
    const struct {
        const char* what;
        const char* script;
        /// What the opening asks first, and what the player taps once it has sent the owed claims again.
        std::function<void()> greet;
        std::function<void()> tap;
        /// What the player has been given, and what each day gives.
        std::function<int()> paid;
        int perDay;
        testing::Matcher<std::string> told;
    } kinds[] = {
        {"the daily gifts",
         "attendance_daily.php",
         [this] {
             gameServer().onHttpPost();
             gameServer().onPostAttendance(hub.get());
         },
         {},
         mails,
         3,
         text({"main", 263})},
        {"a guild check-in", "guild_attendance.php",
         [] {
             gameServer().onHttpPost();
             guildServer().onPost_Guild_Info_01();
             settle();
         },
         [] { guildServer().onPost_Guild_Attendance(); }, [] { return static_cast<int>(player().getGuildCoin()); }, 20,
         text({"pop_guild", 111})},
    };
    for (const auto& kind : kinds) {
        for (const bool heardYesterday : {true, false}) {
            SCOPED_TRACE(std::string(kind.what) + (heardYesterday ? ", yesterday's counted" : ", yesterday's unheard"));
            serverTime += kDay;
            const int paidBefore = kind.paid();
            HttpClient through;
            answerInTurn(through, kind.script, heardYesterday);
            kind.greet();
            if (kind.tap) kind.tap();
            settle();
            const auto yesterdays = battle_in_play::resultsOwed();
            ASSERT_EQ(yesterdays.size(), 1u);

            // Today's opening.
            if (GetParam()) database.change("DELETE FROM answered_request");
            restart();
            boxes->texts.clear();
            takeToasts();
            serverTime += kDay;
            answerInTurn(through);
            kind.greet();
            std::vector<battle_in_play::ResultHeard> heard;
            sendOwedAsAnOpening(&heard);
            if (kind.tap) kind.tap();
            settle();
            HttpClient::instance().setResponder({});

            EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Taken)) << "yesterday's answered as itself";
            const int days = heardYesterday ? 2 : 1;
            EXPECT_EQ(kind.paid(), paidBefore + days * kind.perDay);
            Texts told = takeToasts();
            told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
            // The same words shown twice at once show once.
            EXPECT_THAT(told, Contains(kind.told));
            EXPECT_THAT(told, testing::Not(Contains(testing::AnyOf(text({"battle", 26}), text({"battle", 27})))))
                << "no word of a refusal or of claims awaiting the server";
            EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KeptAnswers, LostAnswerTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gone" : "Kept"; });

}  // namespace

namespace {

/// An entry that the server counted, whose answer a kill cut off, is the same entry when the player asks again: it
/// spends none of the day's entries that he did not play.
TEST_F(LocalServerTest, AGuildBossEntryWhoseAnswerWasLostIsTheSameEntryWhenAskedAgain) {
    openAccount();
    player().addDia(20000, false);
    guildServer().onPost_Guild_Make("Lanterns");
    settle();
    server::Database database(serverFolder / "server.db");
    const auto entriesSpent = [&] { return database.number("SELECT coalesce(sum(entered), 0) FROM guild_boss_entry"); };
    int battles = 0;
    const auto enter = [&] {
        guildServer().onPost_Guild_Info_01();
        settle();
        guildServer().onPost_Guild_BossEnter([&] { ++battles; });
        settle();
    };
    {
        HttpClient through;
        loseEveryAnswer(through);
        enter();
        ASSERT_EQ(entriesSpent(), 1) << "the server has counted it";
        HttpClient::instance().setResponder({});
    }
    EXPECT_EQ(battles, 0);
    restart();
    // The opening asks the server's clock, whose day the entry is of.
    gameServer().onHttpPost();
    const double coins = player().getGuildCoin();
    enter();
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(player().getGuildCoin(), coins + 5);
    EXPECT_EQ(entriesSpent(), 1) << "the same entry";
    enter();
    EXPECT_EQ(entriesSpent(), 2) << "once answered, an entry of its own";
}

}  // namespace

namespace {

/// A battle's start whose answer never came, after the server had admitted it or before it had it: the player is told
/// that the server did not answer, and has paid nothing; asked again, even after a restart, it is the same start to
/// the server, which counts it once, and the battle is entered for one ticket or entry.
TEST_F(LocalServerTest, ABattleStartWhoseAnswerWasLostIsTheSameStartWhenAskedAgain) {
    openAccount();
    enterHub();
    player().addLevel(119, kFlush);
    itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 3, 4)->isEquipment = true;
    gameServer().onPostUserDataUpdate(hub.get());
    gameServer().onPostMyPvpInfo(hub.get());
    gameServer().onPostPvpUserInfo(hub.get());
    settle();
    server::Database database(serverFolder / "server.db");
    const auto ladderStarts = [&](int ladder) {
        return [&database, ladder] {
            return database.number("SELECT coalesce(sum(starts_today), 0) FROM duel WHERE ladder = ?", ladder);
        };
    };
    const struct {
        const char* what;
        /// As the arena and the boss hub ask.
        std::function<void()> start;
        const char* script;
        std::function<int()> entries;
        std::function<std::int64_t()> counted;
        SceneId scene;
    } starts[] = {
        {"duel", [&] { askDuelAsTheArena(hub.get()); }, "pvp_battle_start.php",
         [] { return player().getPvpEnterCount(); }, ladderStarts(0), SceneId::PvpBattle},
        {"endless duel", [&] { gameServer().onPostPvpInfinityUserInfo(hub.get()); }, "pvp_infinity_battle_start.php",
         [] { return player().getCompetitionCount(0); }, ladderStarts(1), SceneId::EndlessPvpBattle},
        {"mirror", [&] { gameServer().onPostPvpMirrorStart(hub.get()); }, "pvp_mirror_battle_start.php",
         [] { return player().getCompetitionCount(1); }, ladderStarts(2), SceneId::MirrorBattle},
        {"raid", [&] { gameServer().onPostRaidStart(hub.get()); }, "get_raid_monster_info.php",
         [] { return player().getRaidCount(0); },
         [&] { return database.number("SELECT coalesce(sum(starts_today), 0) FROM raid_start"); }, SceneId::RaidBattle},
    };
    for (const auto& start : starts) {
        for (const bool serverHadIt : {true, false}) {
            SCOPED_TRACE(std::string(start.what) + (serverHadIt ? ", admitted unheard" : ", never reached the server"));
            const int entries = start.entries();
            const auto counted = start.counted();
            scenes.clear();
            takeToasts();
            {
                HttpClient through;
                answerInTurn(through, start.script, serverHadIt);
                start.start();
                settle();
                HttpClient::instance().setResponder({});
            }
            EXPECT_THAT(scenes, IsEmpty());
            EXPECT_THAT(takeToasts(), ElementsAre(text(online::kNoAnswerText)));
            EXPECT_EQ(start.entries(), entries) << "nothing paid";
            EXPECT_EQ(start.counted(), counted + (serverHadIt ? 1 : 0));

            restart();
            gameServer().onHttpPost();
            gameServer().onPostPvpUserInfo(hub.get());
            settle();
            start.start();
            settle();
            EXPECT_THAT(scenes, ElementsAre(start.scene));
            EXPECT_EQ(start.entries(), entries - 1) << "one ticket or entry";
            EXPECT_EQ(start.counted(), counted + 1) << "one start";
            EXPECT_THAT(takeToasts(), IsEmpty());
            while (director().isFading()) step();
            director().popScene();
            step();
            battle_in_play::end();
            saveStore().flush();
            ASSERT_TRUE(hub->isRunning());
        }
    }
}

}  // namespace
