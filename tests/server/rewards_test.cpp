#include <fmt/format.h>

#include "server/catalog.h"
#include "server_fixture.h"

namespace {

const std::string kKey = std::string("&sceret_key=") + online_settings::kRewardKey;

std::string boardDay(int day) {
    return fmt::format("&present_type=2&present_value=150&present_title=Day {}&present_desc_01=Dia %26 more", day);
}

TEST_F(ServerTest, AMailIsPaidOnceAndOnlyToItsOwner) {
    const Player player = newPlayer();
    EXPECT_EQ(post("post_count_check", player.form()), "post_no_data");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + "&sceret_key=x"), "Error(Not found key)");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "attendance_reward_complete");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "aleady reward");
    EXPECT_EQ(post("post_count_check", player.form()), "post_data");

    const Json::Value gifts = giftsOf(player);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["post_desc"], "Dia & more");
    EXPECT_EQ(gifts[0]["gift_type"], 2);
    const std::string claim = "&list_no=" + gifts[0]["list_no"].asString();
    EXPECT_EQ(post("post_get_reward.php", newPlayer().form() + claim), "already_paid");
    EXPECT_EQ(post("membership_get_reward.php", player.form() + claim), "already_paid");
    EXPECT_EQ(post("post_get_reward.php", player.form() + claim), "150");
    EXPECT_EQ(post("post_get_reward.php", player.form() + claim), "already_paid");
    EXPECT_EQ(post("post_get_list.php", player.form()), "post_no_data");
}

TEST_F(ServerTest, TheBoardHasThirtyRewardsAndTheDailyOneComesOnceADay) {
    const Player player = newPlayer();
    for (int day = 1; day <= 31; ++day) post("attendance_reward.php", player.form() + boardDay(day) + kKey);
    EXPECT_EQ(giftsOf(player).size(), 30u);

    const std::string daily = player.form() + "&present_title=T&present_desc_01=a&present_desc_02=b&present_desc_03=c";
    EXPECT_EQ(post("attendance_daily.php", daily + kKey), "attendance_daily_complete");
    EXPECT_EQ(post("attendance_daily.php", daily + kKey), "aleady reward");
    now += kDay;
    EXPECT_EQ(post("attendance_daily.php", daily + kKey), "attendance_daily_complete");
    EXPECT_EQ(giftsOf(player).size(), 36u);
}

TEST_F(ServerTest, AThanksTierIsNotSpentByARequestThatFailsHalfWay) {
    const Player player = newPlayer();
    const std::string texts = "&title=T&desc_01=a&desc_02=b&desc_03=c&desc_04=d&desc_05=e&desc_06=f";
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=14" + texts), "HTTP 400");
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=13&title=T"), "HTTP 400");
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=13" + texts),
              "thanks_point_reward_complete");
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=13" + texts), "aleady reward");
    EXPECT_EQ(giftsOf(player).size(), 6u);
}

TEST_F(ServerTest, MembersGetGiftsOnceADay) {
    const Player player = newPlayer();
    const auto waiting = [&] { return postForJson("membership_get_list.php", player.form())["post"].size(); };
    const auto perDay = server::Catalog::builtIn().membershipDaily.size();
    EXPECT_EQ(waiting(), 0u);
    post("user_data_save.php", player.form() + R"(&user_data={"is_membership":true})");
    EXPECT_EQ(waiting(), perDay);
    EXPECT_EQ(waiting(), perDay);
    now += kDay;
    EXPECT_EQ(waiting(), 2 * perDay);
}

TEST_F(ServerTest, CouponsWorkOncePerPlayerWithinTheirLevel) {
    const Player player = newPlayer();
    const auto redeem = [&](const char* code) {
        return post("get_coupon_result.php", player.form() + "&coupon_code=" + code);
    };
    EXPECT_EQ(redeem("NOSUCHCODE"), "coupon_number_is_incorrect");
    EXPECT_EQ(redeem("welcome"), "success_get_coupon");
    EXPECT_EQ(redeem("WELCOME"), "already_use_coupon");
    EXPECT_EQ(giftsOf(player)[0]["post_desc"], "Diamonds x500");
    post("user_data_update.php", player.form() + "&user_level=26&user_exp=1");
    EXPECT_EQ(redeem("FIRSTSTEPS"), "not_useing_25level_over");
    EXPECT_TRUE(postForJson("notice_get_list.php", player.form())["notice"][0]["notice_long_desc"].isString());
}

TEST_F(ServerTest, AReferralCodePaysItsOwnerOncePerFriendUpToTheLimit) {
    const Player owner = newPlayer(), first = newPlayer();
    const auto record = [&] { return postForJson("recommend_count_update.php", owner.form()); };
    const auto enter = [&](const Player& player, const std::string& code) {
        return post("recommend_code_input.php", player.form() + "&recommend_code=" + code);
    };
    const auto collect = [&] { return post("recommend_get_reward.php", owner.form()); };
    const std::string code = record()["my_recommend_code"].asString();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(enter(owner, code), "recommend_code_fail_mycode");
    EXPECT_EQ(enter(first, "000000"), "recommend_code_fail_count_zero");
    EXPECT_EQ(enter(first, code), "recommend_code_input_success");
    EXPECT_EQ(enter(first, code), "recommend_code_fail_used");
    EXPECT_EQ(collect(), "3");
    EXPECT_EQ(collect(), "recommend_get_reward_fail_zero");

    for (int friends = 1; friends < 20; ++friends) enter(newPlayer(), code);
    EXPECT_EQ(enter(newPlayer(), code), "recommend_code_fail_count_max");
    EXPECT_EQ(record()["recommend_code_reward_count"], 19);
    EXPECT_EQ(record()["recommend_code_total_count"], 20);
}

TEST_F(ServerTest, AnotherPlayersNameSpendsNoneOfHisReferral) {
    const Player owner = newPlayer(), victim = newPlayer(), thief = newPlayer();
    const std::string code = postForJson("recommend_count_update.php", owner.form())["my_recommend_code"].asString();
    ASSERT_EQ(post("recommend_code_input.php", thief.form() + "&recommend_code=" + code),
              "recommend_code_input_success");

    // Without an identifier the request is unusable; with a wrong one the player is unknown.
    const std::pair<std::string, const char*> posingAs[] = {
        {"user_name=" + victim.name, "HTTP 400"},
        {Player{victim.name, thief.uuid}.form(), "no_user_data"},
        {Player{owner.name, thief.uuid}.form(), "no_user_data"},
        {Player{owner.name, ""}.form(), "no_user_data"},
    };
    for (const auto& [forged, refusal] : posingAs) {
        SCOPED_TRACE(forged);
        EXPECT_EQ(post("recommend_count_update.php", forged), refusal);
        EXPECT_EQ(post("recommend_code_input.php", forged + "&recommend_code=" + code), refusal);
        EXPECT_EQ(post("recommend_get_reward.php", forged), refusal);
    }
    EXPECT_EQ(post("recommend_get_reward.php", "user_name=" + owner.name + "&user_uuid=" + owner.uuid + "&x"),
              "HTTP 400");
    EXPECT_EQ(post("recommend_code_input.php", victim.form() + "&recommend_code=" + code),
              "recommend_code_input_success");
    EXPECT_EQ(post("recommend_get_reward.php", owner.form()), "6");
}

}  // namespace
