// Duels: finding an opponent, admitting a battle, and taking its result once.

#include <fmt/format.h>

#include <tuple>

#include "online_settings.h"
#include "server/json_text.h"
#include "server/rivals.h"
#include "server/scripts.h"
#include "server/standings.h"

namespace server {
namespace {

using replies::kNothingToSettle;
using replies::kUnknownSender;
using replies::kWrongKey;
constexpr const char* kNoOpponentYet = replies::kNoData;

enum class PvpResult { Lose = 0, Win = 1 };

std::string sheetOrNothing(Call& call, std::int64_t me, Ladder ladder, std::optional<std::int64_t> opponent) {
    if (!opponent) return kNoOpponentYet;
    offerOpponent(call, me, ladder, *opponent);
    return toText(opponentSheet(call, *opponent, ladder));
}

/// The opponent last shown, again, or a new one when he is gone.
std::string opponentAgain(Call& call, const Account& account) {
    const std::int64_t me = rivalOf(call, account);
    auto shown = rivalNamed(call.database, call.form.text("pvp_backup_user_name"));
    if (shown == me) shown.reset();
    return sheetOrNothing(call, me, Ladder::Duel, shown ? shown : opponentFor(call, me, 0));
}

/// Someone else than the opponent last shown, unless nobody else is there.
std::string anotherOpponent(Call& call, const Account& account) {
    const std::int64_t me = rivalOf(call, account);
    auto shown = rivalNamed(call.database, call.form.text("pvp_user_name"));
    if (shown == me) shown.reset();
    const auto opponent = opponentFor(call, me, shown.value_or(0));
    return sheetOrNothing(call, me, Ladder::Duel, opponent ? opponent : shown);
}

std::string nextOnLadder(Call& call, const Account& account) {
    openSeason(call);
    const std::int64_t me = rivalOf(call, account);
    const auto last = offeredOpponent(call, me, Ladder::Endless);
    return sheetOrNothing(call, me, Ladder::Endless, opponentFor(call, me, last.value_or(0)));
}

ScriptTable::PlayerScript starting(Ladder ladder, const char* goAhead) {
    return [ladder, goAhead](Call& call, const Account& account) -> std::string {
        openSeason(call);
        const std::string refusal = startDuel(call, rivalOf(call, account), ladder);
        return refusal.empty() ? goAhead : refusal;
    };
}

/// The ladder starts also carry the player's level and powers, which must be numbers.
ScriptTable::PlayerScript startingOnLadder(Ladder ladder, const char* goAhead) {
    return [start = starting(ladder, goAhead)](Call& call, const Account& account) {
        call.form.integer("user_level");
        call.form.amount("attack_power");
        call.form.amount("attack_power_max");
        return start(call, account);
    };
}

/// A start of which the player has one to count at a time, and only the go-ahead counts. The ladder's duel keeps the
/// name that started it.
Once startOnce(Ladder ladder, const char* goAhead) {
    return {.madeOf = kScriptAlone,
            .kept = NameKept{fmt::format("SELECT 1 FROM duel WHERE rival = (SELECT id FROM rival WHERE account = ?1) "
                                         "AND ladder = {} AND started_as = ?2",
                                         static_cast<int>(ladder)),
                             goAhead},
            .counted = onlyGoAhead(goAhead)};
}

ScriptTable::PlayerScript reportingWin(Ladder ladder, const char* taken) {
    return [ladder, taken](Call& call, const Account& account) -> std::string {
        if (call.form.text("result_key") != online_settings::kPvpResultKey) return kWrongKey;
        openSeason(call);
        return settleWin(call, rivalOf(call, account), ladder) ? taken : kNothingToSettle;
    };
}

/// A loss seals the open start, so that no result can win it later. A win comes only with its result key.
ScriptTable::PlayerScript reportingOutcome(Ladder ladder, const char* taken) {
    return [ladder, taken](Call& call, const Account& account) -> std::string {
        const PvpResult result{call.form.integer("pvp_result", 0, 1)};
        if (result == PvpResult::Win) return kWrongKey;
        openSeason(call);
        return settleLoss(call, rivalOf(call, account), ladder) ? taken : kNothingToSettle;
    };
}

}  // namespace

void addDuelScripts(ScriptTable& scripts) {
    scripts.forPlayer("get_pvp_user_info_init.php", kUnknownSender, opponentAgain);
    scripts.forPlayer("get_pvp_user_info.php", kUnknownSender, anotherOpponent);
    scripts.forPlayer("get_pvp_infinity_user_info.php", kUnknownSender, nextOnLadder);

    // A start that the game names is admitted once: sent again by a game that never heard its go-ahead, however late,
    // it is answered as the first time, and costs no second loss, ticket or daily start. A ladder's is the same start
    // with the level and powers that the player has by then: its script alone makes it. Only the go-ahead is kept.
    for (const auto& [script, ladder, goAhead] :
         {std::tuple{"pvp_battle_start.php", Ladder::Duel, "pvp_battle_start"},
          std::tuple{"pvp_infinity_battle_start.php", Ladder::Endless, "pvp_infinity_battle_start"},
          std::tuple{"pvp_mirror_battle_start.php", Ladder::Mirror, "pvp_mirror_battle_start"}}) {
        scripts.forPlayerOnce(script, kUnknownSender,
                              ladder == Ladder::Duel ? starting(ladder, goAhead) : startingOnLadder(ladder, goAhead),
                              startOnce(ladder, goAhead));
    }

    for (const auto& [script, ladder, taken] :
         {std::tuple{"pvp_battle_result.php", Ladder::Duel, "pvp_battle_result_complete"},
          std::tuple{"pvp_infinity_battle_result.php", Ladder::Endless, "pvp_infinity_battle_result_complete"},
          std::tuple{"pvp_mirror_battle_result.php", Ladder::Mirror, "pvp_mirror_battle_result_complete"}}) {
        scripts.forPlayerOnce(script, kUnknownSender, reportingWin(ladder, taken), {.kept = takenResult(taken)});
    }

    scripts.forPlayer("pvp_rank_update.php", kUnknownSender,
                      reportingOutcome(Ladder::Duel, "pvp_rank_update_complete"));
    scripts.forPlayer("pvp_infinity_rank_update.php", kUnknownSender,
                      reportingOutcome(Ladder::Endless, "pvp_infinity_rank_update_complete"));
}

}  // namespace server
