// What a video, a ticket's tap or a crate grants reaches the save in the write that earns it: a game killed after any
// of its writes, those of one frame included, keeps what the grant spent together with what it paid, or neither.
#include <json/value.h>

#include "engine/host/plugins.h"
#include "game/core/format.h"
#include "game/screens/guild/guild_shop_rows.h"
#include "game/screens/hub/ad_rewards.h"
#include "hub_player.h"
#include "support/kill_points.h"

namespace {

/// What a case looks at in a save.
using Reading = std::function<Json::Value(const Json::Value& save)>;

Reading member(const std::string& key) {
    return [key](const Json::Value& save) { return save[key]; };
}

/// The Pedlar's six offers.
Json::Value pedlarsOffers(const Json::Value& save) {
    Json::Value offers(Json::arrayValue);
    for (int slot = 0; slot < 6; ++slot) offers.append(save[formatText("secret_shop_list_%02d", slot)]);
    return offers;
}

/// How many items the save holds.
Json::Value itemRecords(const Json::Value& save) {
    int count = 0;
    for (const std::string& key : save.getMemberNames())
        count += key.starts_with("cha_01_item_") && save[key].isObject();
    return count;
}

class KilledGrantTest : public HubPlayer {
protected:
    struct Case {
        const char* name;
        std::vector<Reading> readings;
        std::function<void()> grant;
    };

    KilledGrantTest() {
        player().resetSecretShopAdsCount();
        player().resetRouletteAdsCount();
        player().addGuildCoin(5000, false);
        saveStore().flush();
    }

    /// Each reading changes with the grant, and every save that a kill could have left reads as before it or as after.
    void expectWholeOrNone(const Case& grant) {
        const auto read = [&grant](const Json::Value& save) {
            std::vector<Json::Value> values;
            for (const Reading& reading : grant.readings) values.push_back(reading(save));
            return values;
        };
        const auto before = read(game.saved(""));
        std::vector<std::vector<Json::Value>> left;
        {
            const KillPoints kills;
            grant.grant();
            for (const KillPoints::Left& kill : kills.left()) left.push_back(read(kill.save));
        }
        const auto after = read(game.saved(""));
        for (std::size_t reading = 0; reading < before.size(); ++reading) {
            EXPECT_NE(before[reading], after[reading]) << grant.name << ", reading " << reading;
        }
        EXPECT_FALSE(left.empty()) << grant.name;
        for (std::size_t kill = 0; kill < left.size(); ++kill) {
            EXPECT_TRUE(left[kill] == before || left[kill] == after) << grant.name << ", write " << kill + 1;
        }
    }
};

TEST_F(KilledGrantTest, AVideosRewardIsWrittenWithWhatItSpends) {
    const Case cases[] = {
        {"the Pedlar's restock",
         {member("secretshop_ads_count"), pedlarsOffers},
         [] { watchVideo(AdReward::SecretShop); }},
        {"the roulette's spin",
         {member("roulette_ads_count"), member("roulette_now_count")},
         [] { watchVideo(AdReward::Roulette); }},
        {"the hub's diamonds", {member("dia"), member("unityads_reward_count")}, [] { watchVideo(AdReward::Hub); }},
        {"a free draw", {member("free_gacha_count"), itemRecords}, [] { watchVideo(AdReward::FreeDraw); }},
    };
    for (const Case& video : cases) {
        expectWholeOrNone(video);
        popups().resetPopup();
    }
}

TEST_F(KilledGrantTest, ATicketsRewardIsWrittenWithTheCoolDownAndTheCountThatItsTapSpends) {
    player().setGoldticketPossibleTime(player().getServerTime() + 5 * 86400);
    game.wait(1);
    expectWholeOrNone(
        {"the hub's video", {member("dia"), member("unityads_daily_count"), member("unityads_time")}, [this] {
             press("Video");
             press("Yes");
         }});
    EXPECT_EQ(player().getUnityAdsDailyCount(), 1);
    game.back();

    press("Pedlar");
    game.wait(4);
    expectWholeOrNone({"the Pedlar's video",
                       {member("secretshop_ads_count"), member("admob_ads_time_secretshop"), pedlarsOffers},
                       [this] { press("Videos: 3"); }});
    game.until("Videos: 2", 1);
}

TEST_F(KilledGrantTest, ACrateOfTheGuildShopIsWrittenWithItsCoinsItsLotsAndItsBonus) {
    for (const C_Guild_Shop_Slot_01::Pack& pack : C_Guild_Shop_Slot_01::kPacks) {
        // The lots are materials, and each crate adds refining stones of its own.
        expectWholeOrNone({pack.price == 300 ? "the small crate" : "the large crate",
                           {member("guild_coin"), member("grocery_009_values")},
                           [&pack] { C_Guild_Shop_Slot_01::buy(pack); }});
        popups().resetPopup();
    }
}

}  // namespace
