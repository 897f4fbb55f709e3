// What the server's calendar renews: the month, the day, the weekday, the PvP day, and the time spent away.
#include <vector>

#include "engine/net/http_message.h"
#include "game/core/json_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/turns.h"

using namespace online;

namespace {

constexpr int kShortestAbsence = 600;
constexpr int kSecondsPerDay = family::ServerStatus::kSecondsPerDay;

/// Should the layer go before the box of the time away has opened over it, what the box was to bring into the top bar
/// comes in as it goes: the box that shows it will open elsewhere, if at all.
class TimeAwayBoxWatch final : public Node {
public:
    void onExit() override {
        player().landTimeAwayUntaken();
        Node::onExit();
    }
};

void renewDailyCounters() {
    C_DATA_MANAGER& state = player();
    state.resetUnityAdsDailyCount();
    state.resetRouletteAdsCount();
    state.resetRouletteCountNow();
    state.reset_Is_Quest_Daily();
    state.resetQuest_Daily_Value();
    state.resetIsReward_Quest_Daily();
    state.setRandomQuestDailyNum();
    state.setIsReward_Quest_Notify(false);
}

/// The server's day: of the days within three of the clock's, the one whose weekday the server names. A clock that
/// reads a moment before the server's midnight still turns with it.
int serverDayOf(int weekday, int clockDay) {
    constexpr int kDaysPerWeek = 7;
    // Day 0, 1 January 1970, was a Thursday, weekday 4.
    const int clockWeekday = (clockDay + 3) % kDaysPerWeek + 1;
    const int ahead = ((weekday - clockWeekday) % kDaysPerWeek + kDaysPerWeek + 3) % kDaysPerWeek - 3;
    return clockDay + ahead;
}

/// A new weekday shows its bosses, and refills their entries once on each day of the server's calendar. The weekday
/// alone cannot tell a day that has come from a clock set back: two days back and forward again would change it twice,
/// and refill the bosses of the day already played as though it were new.
void turnWeeklyRotation(int weekday) {
    C_DATA_MANAGER& state = player();
    const int clockDay = state.getServerTime() / kSecondsPerDay;
    // Without the clock the turn waits for the next answer, which asks again.
    if (clockDay <= 0) return;
    const std::vector<int> bosses = weeklyBossesOpenOn(weekday);
    const int today = serverDayOf(weekday, clockDay);
    if (!bosses.empty() && today > state.getWeekRefillDay()) {
        for (const int boss : bosses) state.resetBossWeekCount(boss);
        state.setWeekRefillDay(today);
    }
    state.setWeekInfo(weekday, kFlush);  // Last, so that the refills reach the file with it.
}

void onRequestWeekInfo(const std::string& reply) {
    const std::optional<int> weekday = wholeNumber(reply);
    if (weekday && *weekday != player().getWeekInfo()) turnWeeklyRotation(*weekday);
    player().setIsServerConnect(weekday.has_value());
}

void onRequestPvpResetDate(const std::string& reply) {
    C_DATA_MANAGER& state = player();
    const std::optional<int> day = timeOf(reply, family::ServerStatus::kLatestClock);
    // A day before the stored next one, as on a clock set back, changes nothing, nor lowers the stored day: the clock
    // that comes forward again finds the day's tickets and entries as it left them.
    if (!day || static_cast<unsigned>(*day) < state.getPvpNextResetTime()) return;
    const auto resetTime = static_cast<unsigned>(*day);

    // The day seen and its refills in one write: a kill after the day alone lost its tickets and entries.
    const C_JSON_MGR::OneWrite write;
    state.setPvpNextResetTime(family::ServerStatus::after(resetTime, kSecondsPerDay));
    state.setPvpResetTime(resetTime);
    state.setPvpEnterCount(C_DATA_MANAGER::kMostPvpTickets);
    state.refillDailyEntries();
    state.setIsResetSecretShopListByDia(false, kNoFlush);
    state.resetSecretShopAdsCount();
    state.resetSecretShopList(kFlush);
}

}  // namespace

void C_SERVER_DATA_MANAGER::onPostAttendanceMonthly(Layer* layer) {
    sendFor(layer, {.script = "attendance_monthly.php",
                    .onReply = handler(&Self::onRequestAttendanceMonthly),
                    .onFailure = dropConnection});
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceMonthly(const std::string& reply) {
    const std::optional<int> month = timeOf(reply, family::ServerStatus::kLatestMonth);
    // A month that is not later than the stored one, as on a clock set back, changes nothing.
    if (!month || *month <= player().getAttendanceMonth()) return;
    // The month seen and its restock in one write: a kill after the month alone left its packages sold out.
    const C_JSON_MGR::OneWrite write;
    player().setAttendanceMonth(*month);
    player().setIsPurchaseBoostPack(false);
    player().resetPackagePurchaseCountAll();
    onHttpPostUserDataAutoSave();
}

void C_SERVER_DATA_MANAGER::onPostAttendance(Layer* layer) {
    // One on its way is enough: its answer, whenever it comes, settles the day, and is read with the clock told by
    // then.
    if (attendanceOnItsWay_) return;
    attendanceOnItsWay_ = true;
    sendFor(layer, {.script = "attendance.php",
                    .onReply =
                        [this](const std::string& reply) {
                            attendanceOnItsWay_ = false;
                            onRequestAttendance(reply);
                        },
                    .onFailure =
                        [this](const HttpResponse& response) {
                            attendanceOnItsWay_ = false;
                            dropConnection(response);
                        }});
}

void C_SERVER_DATA_MANAGER::onRequestAttendance(const std::string& reply) {
    C_DATA_MANAGER& state = player();
    const std::optional<int> day = timeOf(reply, family::ServerStatus::kLatestDay);
    // An answer heard with a clock settles a day that waited for one; a failed request leaves it waiting.
    if (state.getServerTime() > 0) dayWaitsForClock_ = false;
    // A day that is not later than the stored one changes nothing, and is not stored: a clock set back and forward
    // again finds the day's check-in taken.
    if (!day || *day <= state.getAttendanceDate()) return;
    // Nor does one while no clock can be told, as after a failed request: whether the gold ticket still runs, and so
    // owes the day's gift, is told by the clock. The day is asked for again once the clock is.
    if (state.getServerTime() == 0) {
        dayWaitsForClock_ = true;
        return onHttpPost();
    }

    // The day, its counters and the gifts that it owes in one write, the gold ticket's paid: a kill after the day alone
    // lost its gifts. The board's day or the daily gifts are owed in it and claimed once it has reached the file; the
    // board only shows its day.
    const C_JSON_MGR::OneWrite write;
    state.setAttendanceDate(*day);
    // The board, the gold ticket and the pay for the absence come together, and take turns.
    if (state.getAttendanceValue() >= family::Calendar::kBoardDays) {
        onPostAttendanceDaily(hubLayer());
    } else {
        state.setAttendanceValue(1);
        state.noteBoardDayToShow(state.getAttendanceValue());
        onPostAttendanceReward(hubLayer(), state.getAttendanceValue());
        ui::openInTurn(E_POPUPLIST::Attendance, hubLayer());
    }
    state.setAttendanceTotalValue(1);
    renewDailyCounters();
    if (state.payGoldTicketGiftOfANewDay()) ui::openInTurn(E_POPUPLIST::Ticket, hubLayer());
    saveStore().flush();
    onHttpPostUserDataAutoSave();
}

void C_SERVER_DATA_MANAGER::askDayThatWaitedForTheClock() {
    // Only while the hub stands, on which its board opens.
    if (dayWaitsForClock_ && hubLayer()) onPostAttendance(hubLayer());
}

void C_SERVER_DATA_MANAGER::onPostWeekInfo() {
    send({.script = "week_info.php",
          .movesDoneFlag = false,
          .onReply = onRequestWeekInfo,
          .onFailure = [](const HttpResponse&) { player().setIsServerConnect(false); }});
}

void C_SERVER_DATA_MANAGER::onPostPvpResetDate(Layer* layer) {
    sendFor(layer, {.script = "pvp_reset_date.php", .onReply = onRequestPvpResetDate, .onFailure = dropConnection});
}

void C_SERVER_DATA_MANAGER::onPostOfflineTimeCheck(Layer* layer) {
    askClaim({.mode = battle_in_play::Mode::TimeAway}, layer);
}

ClaimSending C_SERVER_DATA_MANAGER::timeAwaySending() {
    return {.exchange = {.script = "offline_time_check.php?", .body = playerForm(), .tag = "onPostOfflineTimeCheck"},
            .read = [this](const std::string& reply, const ClaimWords&) { return onRequestOfflineTimeCheck(reply); },
            .waits = true};
}

battle_in_play::ResultHeard C_SERVER_DATA_MANAGER::onRequestOfflineTimeCheck(const std::string& reply) {
    // The server answers with the seconds that it has handed out, which it banks no more. Any other answer pays for no
    // time away, and the check stays owed. The server banks each absence within its cap, so the seconds are paid as
    // they come: those of an absence whose check went unheard come with the next, and no cap of the next cuts them.
    const std::optional<int> seconds = wholeNumber(reply);
    if (!seconds) return battle_in_play::ResultHeard::Unanswered;
    if (*seconds < kShortestAbsence) return battle_in_play::ResultHeard::Taken;
    // Paid in the write that owes the check no more: a game closed before the box, or with it up, has it all.
    player().payTimeAway(*seconds);
    // The box shows all that has been paid since a box last showed, so one that waits for its turn shows this too.
    if (!ui::waitsInTurn(E_POPUPLIST::OfflineReward)) {
        Layer* layer = reportingLayer();
        if (layer) layer->addChild(make<TimeAwayBoxWatch>());
        ui::openInTurn(E_POPUPLIST::OfflineReward, layer);
    }
    return battle_in_play::ResultHeard::Taken;
}
