// What follows the server's calendar: events, the weekly rotation and attendance.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

namespace ServerEvent {
enum Kind : int { DoubleDia = 0, StoneDraw = 3, MoreGold = 5, MoreExp = 6 };
}

namespace family {

class Calendar {
public:
    // Running events, 0..9
    void setEventInfo(int event, bool on) { events_[event] = on; }
    bool getEventInfo(int event) const { return events_[event]; }

    void setEventDiaNum(int number) { diaEvent_ = eventNumber(number); }
    int getEventDiaNum() const { return diaEvent_; }
    void setEventGroceryGachaNum(int number) { materialDrawEvent_ = eventNumber(number); }
    int getEventGroceryGachaNum() const { return materialDrawEvent_; }
    void setEventItemGachaNum(int number) { itemDrawEvent_ = eventNumber(number); }
    int getEventItemGachaNum() const { return itemDrawEvent_; }
    void setEventItemDiaGachaNum(int number) { itemDiaDrawEvent_ = eventNumber(number); }
    int getEventItemDiaGachaNum() const { return itemDiaDrawEvent_; }
    void setEventBigSaleNum(int number) { saleEvent_ = eventNumber(number); }
    int getEventBigSaleNum() const { return saleEvent_; }
    void setEventCoinNum(int number) { coinEvent_ = eventNumber(number); }
    int getEventCoinNum() const { return coinEvent_; }
    void setEventEndDate(const std::string& date) { eventEnd_ = date; }
    const std::string& getEventEndDate() const { return eventEnd_; }

    /// The day of the weekly bosses' rotation, 1..7; 0 before the first reply.
    void setWeekInfo(int day, bool flush) { weekDay_.set(day, flush); }
    int getWeekInfo() const { return weekDay_.get(); }
    /// The day of the server's calendar on which the rotation last refilled its bosses; 0 in a save from before it was
    /// kept. It only moves forward.
    void setWeekRefillDay(int day) { weekRefillDay_.set(day, kNoFlush); }
    int getWeekRefillDay() const { return weekRefillDay_.get(); }

    /// The check-in board's days, each with its gift; each day after them brings the daily gifts.
    static constexpr int kBoardDays = 30;

    // Attendance. The three counters add their argument. The board's gifts sent count the days whose gifts the server
    // has mailed; a day's gift is owed from the write that takes the day (`battle_in_play::oweClaim`).
    void setAttendanceMonth(int month) { month_.set(month, kFlush); }
    int getAttendanceMonth() const { return month_.get(); }
    void setAttendanceDate(int date) { date_.set(date, kFlush); }
    int getAttendanceDate() const { return date_.get(); }
    void setAttendanceValue(int more) { daysAttended_.add(more, kNoFlush); }
    int getAttendanceValue() const { return daysAttended_.get(); }
    void setAttendanceRewardValue(int more) { daysRewarded_.add(more, kFlush); }
    int getAttendanceRewardValue() const { return daysRewarded_.get(); }
    void setAttendanceTotalValue(int more) { daysInAll_.add(more, kNoFlush); }
    int getAttendanceTotalValue() const { return daysInAll_.get(); }
    /// The board's day taken in this opening, for the board that shows its gift arriving; kept in memory only, and
    /// handed to that board, so no more here. 0 when none is.
    void noteBoardDayToShow(int day) { boardDayToShow_ = day; }
    int takeBoardDayToShow() { return std::exchange(boardDayToShow_, 0); }

private:
    static int eventNumber(int number) { return number < 3 ? number : 0; }

    std::array<bool, 10> events_{};
    int diaEvent_ = 0, materialDrawEvent_ = 0, itemDrawEvent_ = 0, itemDiaDrawEvent_ = 0;
    int saleEvent_ = 0, coinEvent_ = 0;
    std::string eventEnd_;
    int boardDayToShow_ = 0;
    SaveKey<int> weekDay_{"week_info"};
    SaveKey<int> weekRefillDay_{"week_refill_day", ServerStatus::kDayKept};
    SaveKey<int> month_{"attendance_month", ServerStatus::kMonthKept};
    SaveKey<int> date_{"attendance_date", ServerStatus::kDayKept};
    SaveKey<int> daysAttended_{"attendance_value"};
    SaveKey<int> daysRewarded_{"attendance_reward_value"};
    SaveKey<int> daysInAll_{"attendance_total_value"};
};

}  // namespace family
