#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <optional>

#include "driver/game.h"
#include "driver/screen.h"
#include "game/battle/rules/varesh_energy.h"
#include "game/core/static_class.h"
#include "game/core/text.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/duel_start.h"
#include "game/screens/bosses/popup_boss.h"
#include "game/screens/rankings/popup_ranking.h"
#include "game/screens/shop/shop_texts.h"
#include "hub_player.h"

namespace {

using Countdown = C_STATIC_CLASS::Countdown;

constexpr TextId kRefillsIn{"pop_ranking", 31};
constexpr TextId kBossesRefilled{"boss_stage", 57};
constexpr TextId kTicketDays{"pop_ticket", 10};

class ComeBackTest : public HubPlayer {
protected:
    /// Whether the screen shows `seconds` in that form, within the second that the clock and the ticks may stand apart.
    bool showsAbout(std::int64_t seconds, const std::function<std::string(int)>& form) {
        for (const std::int64_t each : {seconds - 1, seconds, seconds + 1}) {
            if (each >= 0 && game.sees(form(static_cast<int>(each)))) return true;
        }
        return false;
    }
};

std::function<std::string(int)> inForm(Countdown unit, std::optional<TextId> format = {}) {
    return [unit, format](int seconds) {
        const std::string time = C_STATIC_CLASS::timeLeft(seconds, unit);
        return format ? text(*format, time) : time;
    };
}

/// Every count that a stamp or the clock drives, on its screen as the game goes to the background for less than its
/// wait, exactly its wait and more: back in front, once the server has told the clock again, it shows and the save
/// holds what a fresh opening at that moment would, however long the screen's own ticks stood still.
TEST_F(ComeBackTest, EveryCountReadsTheClockAfterTheBackground) {
    struct Count {
        const char* what;
        int wait;
        /// Begins the wait at `now` and opens the screen that counts it.
        std::function<void(int now)> begin;
        /// The count for that many seconds left.
        std::function<std::string(int)> shown;
        /// What the screen and the save hold with that many seconds left, or none (0 or less) once it is over.
        std::function<void(std::int64_t left)> holds;
        /// Whether the wait begins again as it ends, as the energy's next interval does.
        bool again = false;
    };
    const Count counts[] = {
        {"a free draw", 3600,
         [this](int now) {
             for (int row = 0; row < 6; ++row) player().setFreeGachaTime(row, now);
             open(E_POPUPLIST::Gacha)->setTab(0);
         },
         inForm(Countdown::Hours),
         [this](std::int64_t left) {
             // A wait read by the clock after the background stamps nothing anew.
             EXPECT_EQ(game.saved("free_gacha_time_00").asInt64(), game.now() + left - 3600);
         }},
        {"the roulette's video", 600,
         [this](int now) {
             player().setAdmobAdsTime(now);
             open(E_POPUPLIST::Roulette);
         },
         inForm(Countdown::Minutes), [](std::int64_t) {}},
        {"the Pedlar's video", 600,
         [this](int now) {
             player().setAdmobAdsTimeSecretShop(now);
             open(E_POPUPLIST::SecretShop);
         },
         inForm(Countdown::Minutes), [](std::int64_t) {}},
        {"the rankings' refresh", PopupRanking::kRefreshSeconds,
         [this](int now) {
             player().setRankResetTime(static_cast<unsigned>(now));
             open(E_POPUPLIST::Ranking);
         },
         inForm(Countdown::Hours, kRefillsIn),
         [this](std::int64_t left) {
             // Dropped as their period ended, and the drop stamped at the clock.
             EXPECT_EQ(gameServer().getJsonRankListLevelCopy().isNull(), left <= 0);
             if (left <= 0) {
                 EXPECT_GE(player().getRankResetTime(), game.now() + left - 2);
             }
         }},
        {"the duel tickets' refill", 3600,
         [this](int now) {
             player().setPvpEnterCount(-3);
             // An hour before the refill, on the day that the server last named.
             player().setPvpNextResetTime(static_cast<unsigned>(now + 3600 - DuelStart::kRefillOffset));
             open(E_POPUPLIST::Competition);
         },
         // The count shows only while the tickets are short.
         nullptr,
         [this](std::int64_t left) {
             // Refilled at the countdown's end, or by the server's day, asked again on coming back, once it is past
             // the next reset.
             const std::int64_t nextReset = game.now() + left - DuelStart::kRefillOffset;
             const bool dayTurned = game.now() / 86400 * 86400 >= nextReset;
             const int tickets = left <= 0 || dayTurned ? DuelStart::kTickets : 7;
             EXPECT_EQ(game.saved("pvp_enter_count").asInt(), tickets);
             EXPECT_TRUE(game.sees(formatText("( %d / %d )", tickets, DuelStart::kTickets)));
             if (tickets < DuelStart::kTickets) {
                 EXPECT_TRUE(showsAbout(left, inForm(Countdown::Hours))) << left;
             } else {
                 EXPECT_TRUE(game.sees(text({"pop_pvp", 19})) ||
                             showsAbout(player().getPvpNextResetTime() + DuelStart::kRefillOffset - game.now(),
                                        inForm(Countdown::Hours)))
                     << "refilled, or counting to the next day's refill";
             }
         }},
        {"the boss stages' refill", PopupBoss::kResetPeriod,
         [this](int now) {
             player().setBossResetTime(static_cast<unsigned>(now));
             player().setBossIsReset(false);
             player().setBossCount(0, 1);
             open(E_POPUPLIST::Boss)->setTab(0);
         },
         inForm(Countdown::Hours),
         [this](std::int64_t left) {
             EXPECT_EQ(game.sees(text(kBossesRefilled)), left <= 0);
             EXPECT_EQ(game.saved("boss_is_reset").asBool(), left <= 0);
             EXPECT_EQ(game.saved("boss_count_00").asInt(), left > 0 ? 2 : 3);
         }},
        {"the campaign's energy", VareshEnergy::kChargeSeconds,
         [this](int now) {
             player().minPowerRoll(player().getPowerRoll());
             player().addPowerRoll(50);
             player().setIsPowerCharge(false);
             player().setPowerChargeTime(static_cast<unsigned>(now));
             open(E_POPUPLIST::Varesh);
         },
         inForm(Countdown::Minutes),
         [this](std::int64_t left) {
             const int points = left > 0 ? 50 : 60;
             EXPECT_EQ(game.saved("power_roll").asDouble(), points);
             EXPECT_TRUE(game.sees(formatText("%d/%d", points, VareshEnergy::kFull)));
             // Its start moved on by the interval paid, not to the clock.
             EXPECT_EQ(game.saved("power_charge_time").asInt64(),
                       game.now() + left - (left > 0 ? VareshEnergy::kChargeSeconds : 0));
         },
         true},
        {"the options' save rest", 600,
         [this](int now) {
             player().setSaveTime(static_cast<unsigned>(now));
             open(E_POPUPLIST::Option);
         },
         inForm(Countdown::Hours), [](std::int64_t) {}},
        {"the gold ticket's days", 2 * 86400, [](int now) { player().setGoldticketPossibleTime(now + 2 * 86400); },
         [](int left) { return text(kTicketDays, (left + 86399) / 86400); },
         [this](std::int64_t left) {
             EXPECT_EQ(player().getGoldticketRemainingDays(), left > 0 ? (left + 86399) / 86400 : 0);
             if (left <= 0) {
                 EXPECT_FALSE(game.sees(text(kTicketDays, 1)));
             }
         }},
    };
    // A day that turns while the game is away is taken as it comes back, and its check-in board would cover the counts:
    // every day that these spells away reach is taken already.
    player().setAttendanceDate(player().getAttendanceDate() + 30);
    for (const Count& count : counts) {
        for (const int away : {count.wait - 100, count.wait, count.wait + 100}) {
            SCOPED_TRACE(testing::Message() << count.what << ", away " << away << " s of " << count.wait);
            const int now = player().getServerTime();
            ASSERT_GT(now, 0);
            count.begin(now);
            game.wait(1.5);
            game.background();
            game.wait(away);
            game.foreground();
            game.wait(2.5);
            ASSERT_TRUE(player().clockTold());

            const std::int64_t left = now + count.wait - game.now();
            if (!count.shown) {
            } else if (left > 0 || count.again) {
                EXPECT_TRUE(showsAbout(left > 0 ? left : count.wait + left, count.shown)) << left;
            } else {
                // Nothing reads as running that ended while the game was away, nor starts again.
                EXPECT_FALSE(showsAbout(0, count.shown));
                EXPECT_FALSE(showsAbout(count.wait + left, count.shown));
            }
            count.holds(left);
            while (popups().getLastPopup()) popups().resetPopup();
            game.wait(0.5);
        }
    }
}

}  // namespace
