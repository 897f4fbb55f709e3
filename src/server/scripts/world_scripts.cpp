// What is the same for every player: clock, calendar, version, events and switches.

#include "server/calendar.h"
#include "server/json_text.h"
#include "server/scripts.h"

namespace server {

// Enters scripts whose replies come from the server time or the catalog alone, so at one moment
// they don't differ by who asks. The time scripts read call.serverTime, not the playerTime that
// duel starts count by, and answer with a bare decimal number as text.
void addWorldScripts(ScriptTable& scripts) {
    scripts.forAnyone("test2.php", [](Call& call) { return std::to_string(call.serverTime); });
    scripts.forAnyone("attendance.php",
                      [](Call& call) { return std::to_string(calendar::dayNumber(call.serverTime)); });
    scripts.forAnyone("attendance_monthly.php",
                      [](Call& call) { return std::to_string(calendar::monthNumber(call.serverTime)); });
    scripts.forAnyone("week_info.php", [](Call& call) { return std::to_string(calendar::weekday(call.serverTime)); });
    scripts.forAnyone("pvp_reset_date.php",
                      [](Call& call) { return std::to_string(calendar::startOfDay(call.serverTime)); });
    scripts.forAnyone("zarvolun_version.php", [](Call& call) { return call.catalog.version; });

    // Entered per player, yet the handler leaves its account unnamed: the reply is the catalog's
    // events, whoever asks.
    scripts.forPlayer("event_info.php", replies::kNoData,
                      [](Call& call, const Account&) { return toText(call.catalog.events); });
    scripts.forPlayer("game_setting.php", replies::kNoData,
                      [](Call& call, const Account&) { return toText(call.catalog.switches); });
}

}  // namespace server
