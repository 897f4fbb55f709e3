#include "server/standings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/calendar.h"
#include "server/mailbox.h"

namespace server {
namespace {

/// The rank lists show as many rows.
constexpr int kListedStandings = 100;
/// The first Monday of the server's calendar is its day 4.
constexpr std::int64_t kDaysBeforeMonday = 3;

constexpr const char* kNoOpponent = "Find an opponent first.";
constexpr const char* kNoEntriesLeft = "No entries are left today.";
constexpr const char* kNotYourself = "You cannot fight yourself.";
constexpr const char* kNoTicketsLeft = "You have no duel tickets left.";

/// How long the server remembers a start: the game refills its tickets once in as long.
constexpr std::int64_t kTicketDay = calendar::kSecondsPerDay;

int ladderNumber(Ladder ladder) {
    return static_cast<int>(ladder);
}

bool needsOpponent(Ladder ladder) {
    return ladder != Ladder::Mirror;
}

/// A place on a ladder's list: whose standing, its points, wins and losses as they read, and who stands there.
struct Place {
    std::int64_t rival = 0;
    int points = 0;
    int wins = 0;
    int losses = 0;
    std::string name;
    /// None for a made rival.
    std::int64_t account = 0;
};

bool isBefore(const Place& one, const Place& other) {
    return std::tie(other.points, other.wins, one.rival) < std::tie(one.points, one.wins, other.rival);
}

/// A run of places in the ladder's order, read a row at a time off an index.
class Run {
public:
    explicit Run(Query rows) : rows_(std::move(rows)) { next(); }
    bool ended() const { return !place_; }
    const Place& place() const { return *place_; }
    void next() {
        if (!rows_.executeStep()) {
            place_.reset();
            return;
        }
        place_ = Place{.rival = rows_.getColumn(0).getInt64(),
                       .points = rows_.getColumn(1).getInt(),
                       .wins = rows_.getColumn(2).getInt(),
                       .losses = rows_.getColumn(3).getInt(),
                       .name = rows_.getColumn(4).getString(),
                       .account = rows_.getColumn(5).getInt64()};
    }

private:
    Query rows_;
    std::optional<Place> place_;
};

/// The first `count` of the ladder in the season `season`, best first: its own standings in their order, merged with
/// those of each older season, which read as begun anew and so stand in the order of the points they begin with.
std::vector<Place> firstOf(Call& call, Ladder ladder, std::int64_t season, int count) {
    Database& database = call.database;
    const int number = ladderNumber(ladder);
    // Each run's few rows, read off its index, with the names and accounts of those who stand there.
    std::vector<Run> runs;
    runs.emplace_back(database.query(
        "SELECT place.rival, points, wins, losses, coalesce(account.name, rival.name), rival.account FROM "
        "(SELECT rival, points, wins, losses FROM standing INDEXED BY standing_order WHERE ladder = ? AND season = ? "
        "ORDER BY points DESC, wins DESC, rival LIMIT ?) AS place JOIN rival ON rival.id = place.rival "
        "LEFT JOIN account ON account.id = rival.account ORDER BY points DESC, wins DESC, place.rival",
        number, season, count));
    for (std::int64_t older = season;;) {
        auto below = database.query("SELECT max(season) FROM standing WHERE ladder = ? AND season < ?", number, older);
        if (!below.executeStep() || below.isColumnNull(0)) break;
        older = below.getColumn(0).getInt64();
        runs.emplace_back(database.query(
            "SELECT place.rival, fresh, 0, 0, coalesce(account.name, rival.name), rival.account FROM "
            "(SELECT rival, fresh FROM standing INDEXED BY standing_fresh_order WHERE ladder = ? AND season = ? "
            "ORDER BY fresh DESC, rival LIMIT ?) AS place JOIN rival ON rival.id = place.rival "
            "LEFT JOIN account ON account.id = rival.account ORDER BY fresh DESC, place.rival",
            number, older, count));
    }
    std::vector<Place> places;
    while (std::ssize(places) < count) {
        Run* best = nullptr;
        for (Run& run : runs) {
            if (!run.ended() && (!best || isBefore(run.place(), best->place()))) best = &run;
        }
        if (!best) break;
        places.push_back(best->place());
        best->next();
    }
    return places;
}

void payRewards(Call& call, Ladder ladder, std::int64_t season) {
    const LadderRules& rules = call.catalog.ladders;
    const std::string& title = rules.rewardTitles[ladderNumber(ladder)];
    if (title.empty() || rules.seasonRewards.empty()) return;
    int rank = 0;
    auto band = rules.seasonRewards.begin();
    for (const Place& place : firstOf(call, ladder, season, rules.seasonRewards.back().bestRank)) {
        ++rank;
        while (band->bestRank < rank) ++band;
        // A made rival has no account, and is paid nothing.
        if (place.account != 0) sendGifts(call, Account{.id = place.account}, Mailbox::Gifts, title, band->gifts);
    }
}

/// A standing last written in an older season begins this one before its first write in it, at the points that it
/// begins with; the tallies, which counted it so already, stay as they are.
void beginAnew(Call& call, std::int64_t rival, int ladder) {
    call.database.change(
        "UPDATE standing SET points = fresh, wins = 0, losses = 0, streak = 0, best_streak = 0, "
        "season = (SELECT number FROM season) WHERE rival = ? AND ladder = ? AND season != (SELECT number FROM season)",
        rival, ladder);
}

/// The game refills the tickets at a moment of its own, no sooner than a day after the last refill, and adds those
/// that the player claims from the mail. So within any day he can start with the tickets he held as it began, those
/// of one refill and those he claimed: more is a start that spent no ticket.
bool hasDuelTicket(Call& call, std::int64_t rival) {
    const LadderRules& rules = call.catalog.ladders;
    const std::int64_t dayAgo = call.playerTime - kTicketDay;
    call.database.change("DELETE FROM duel_start WHERE rival = ? AND ladder = ? AND at <= ?", rival,
                         ladderNumber(Ladder::Duel), dayAgo);
    const auto started = call.database.number("SELECT count(*) FROM duel_start WHERE rival = ? AND ladder = ?", rival,
                                              ladderNumber(Ladder::Duel));
    const auto claimed = call.database.number(
        "SELECT coalesce(sum(gift_value), 0) FROM mail WHERE account = (SELECT account FROM rival WHERE id = ?) "
        "AND gift_type = ? AND paid > ?",
        rival, rules.duelTicketGift, dayAgo);
    return started < 2 * static_cast<std::int64_t>(rules.duelTickets) + claimed;
}

}  // namespace

std::int64_t seasonAt(std::int64_t now, const LadderRules& rules) {
    return (calendar::dayNumber(now) + kDaysBeforeMonday) / rules.seasonDays;
}

void openSeason(Call& call) {
    // The season is everyone's: it turns by the server's clock alone, and a clock set back never lowers it.
    const std::int64_t season = seasonAt(call.serverTime, call.catalog.ladders);
    const std::int64_t last = call.database.number("SELECT number FROM season");
    if (last >= season) return;
    if (last > 0) {
        for (int ladder = 0; ladder < kLadderCount; ++ladder) payRewards(call, Ladder{ladder}, last);
    }
    // Every standing now reads as begun anew, and the tallies count them so.
    Database& database = call.database;
    database.change("DELETE FROM standing_by_points");
    database.change("INSERT INTO standing_by_points SELECT ladder, points, standings FROM standing_by_fresh");
    database.change("UPDATE duel SET settled = 1 WHERE settled = 0");
    database.change("UPDATE season SET number = ?", season);
}

void keepStartPoints(Database& database, const LadderRules& rules) {
    // A standing not yet written this season began it at the points it held at the turn: it is begun in this season
    // at those before they change, and only the next season begins at the new ones.
    database.change(
        "UPDATE standing SET points = fresh, wins = 0, losses = 0, streak = 0, best_streak = 0, "
        "season = (SELECT number FROM season) WHERE season != (SELECT number FROM season) "
        "AND rival IN (SELECT id FROM rival WHERE account IS NULL) "
        "AND fresh != (SELECT seed_points FROM rival WHERE rival.id = standing.rival)");
    database.change(
        "UPDATE standing SET fresh = (SELECT seed_points FROM rival WHERE rival.id = standing.rival) "
        "WHERE rival IN (SELECT id FROM rival WHERE account IS NULL) "
        "AND fresh != (SELECT seed_points FROM rival WHERE rival.id = standing.rival)");
    if (database.number("SELECT start_points FROM season") == rules.startPoints) return;
    database.change(
        "UPDATE standing SET points = fresh, wins = 0, losses = 0, streak = 0, best_streak = 0, "
        "season = (SELECT number FROM season) WHERE season != (SELECT number FROM season) "
        "AND rival IN (SELECT id FROM rival WHERE account IS NOT NULL) AND fresh != ?1",
        rules.startPoints);
    database.change(
        "UPDATE standing SET fresh = ?1 WHERE rival IN (SELECT id FROM rival WHERE account IS NOT NULL) "
        "AND fresh != ?1",
        rules.startPoints);
    database.change("UPDATE season SET start_points = ?", rules.startPoints);
}

Standing standingOf(Call& call, std::int64_t rival, Ladder ladder) {
    call.database.change(
        "INSERT OR IGNORE INTO standing (rival, ladder, points, season, fresh) SELECT ?1, ?2, ?3, number, "
        "coalesce((SELECT seed_points FROM rival WHERE id = ?1 AND account IS NULL), ?3) FROM season",
        rival, ladderNumber(ladder), call.catalog.ladders.startPoints);
    auto row = call.database.query(
        "SELECT iif(now, points, fresh), iif(now, wins, 0), iif(now, losses, 0), iif(now, streak, 0), "
        "iif(now, best_streak, 0) FROM (SELECT *, standing.season = (SELECT number FROM season) AS now "
        "FROM standing WHERE rival = ? AND ladder = ?)",
        rival, ladderNumber(ladder));
    row.executeStep();
    return {row.getColumn(0).getInt(), row.getColumn(1).getInt(), row.getColumn(2).getInt(), row.getColumn(3).getInt(),
            row.getColumn(4).getInt()};
}

Json::Value ownStanding(Call& call, std::int64_t rival, Ladder ladder) {
    const Standing standing = standingOf(call, rival, ladder);
    Database& database = call.database;
    const int number = ladderNumber(ladder);
    // Those of more points, a sum over the few tallies above the player; then those of as many points and more wins,
    // a short range of the season's order, since a standing of an older season has none.
    const auto better = database.number(
        "SELECT (SELECT coalesce(sum(standings), 0) FROM standing_by_points WHERE ladder = ?1 AND points > ?2) + "
        "(SELECT count(*) FROM standing INDEXED BY standing_order WHERE ladder = ?1 "
        "AND season = (SELECT number FROM season) AND points = ?2 AND wins > ?3)",
        number, standing.points, standing.wins);

    Json::Value reply;
    reply["rank_point"] = standing.points;
    reply["win"] = standing.wins;
    reply["lose"] = standing.losses;
    reply["rank_grade"] = call.catalog.ladders.gradeOf(standing.points);
    reply["suc_win"] = standing.streak;
    reply["suc_win_max"] = standing.bestStreak;
    reply["total_pvp_count"] =
        database.number("SELECT coalesce(sum(standings), 0) FROM standing_by_points WHERE ladder = ?", number);
    reply["my_pvp_rank"] = better + 1;
    return reply;
}

Json::Value ladderTop(Call& call, Ladder ladder) {
    Database& database = call.database;
    Json::Value list(Json::arrayValue);
    for (const Place& place : firstOf(call, ladder, database.number("SELECT number FROM season"), kListedStandings)) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["user_name"] = place.name;
        entry["rank_point"] = place.points;
        entry["win"] = place.wins;
        entry["lose"] = place.losses;
    }
    return list;
}

void offerOpponent(Call& call, std::int64_t rival, Ladder ladder, std::int64_t opponent) {
    call.database.change(
        "INSERT INTO duel (rival, ladder, opponent) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (rival, ladder) DO UPDATE SET opponent = ?3",
        rival, ladderNumber(ladder), opponent);
}

std::optional<std::int64_t> offeredOpponent(Call& call, std::int64_t rival, Ladder ladder) {
    const auto opponent =
        call.database.number("SELECT opponent FROM duel WHERE rival = ? AND ladder = ?", rival, ladderNumber(ladder));
    return opponent ? std::optional(opponent) : std::nullopt;
}

std::string startDuel(Call& call, std::int64_t rival, Ladder ladder) {
    const LadderRules& rules = call.catalog.ladders;
    const int number = ladderNumber(ladder);
    if (needsOpponent(ladder)) {
        const auto opponent = offeredOpponent(call, rival, ladder);
        if (!opponent) return kNoOpponent;
        if (*opponent == rival) return kNotYourself;
    }
    if (ladder == Ladder::Duel && !hasDuelTicket(call, rival)) return kNoTicketsLeft;
    // The day's starts and the tickets are the player's own, and count by his time.
    const std::int64_t today = calendar::dayNumber(call.playerTime);
    const auto startsToday = call.database.number(
        "SELECT starts_today FROM duel WHERE rival = ? AND ladder = ? AND start_day = ?", rival, number, today);
    if (rules.dailyStarts[number] > 0 && startsToday >= rules.dailyStarts[number]) return kNoEntriesLeft;
    // Refused, a start has changed nothing; admitted, a duel's takes a ticket.
    if (ladder == Ladder::Duel) {
        call.database.change("INSERT INTO duel_start (rival, ladder, at) VALUES (?, ?, ?)", rival, number,
                             call.playerTime);
    }

    // The start keeps the name that opened it: the same start sent again, however late, is known by it.
    const Standing standing = standingOf(call, rival, ladder);
    call.database.change(
        "INSERT INTO duel (rival, ladder, started, points_before, streak_before, settled, starts_today, start_day, "
        "started_as) VALUES (?1, ?2, ?3, ?4, ?5, 0, ?6, ?7, ?8) ON CONFLICT (rival, ladder) DO UPDATE SET "
        "started = ?3, points_before = ?4, streak_before = ?5, settled = 0, starts_today = ?6, start_day = ?7, "
        "started_as = ?8",
        rival, number, call.playerTime, standing.points, standing.streak, startsToday + 1, today, call.requestName);
    beginAnew(call, rival, number);
    call.database.change(
        "UPDATE standing SET points = max(0, points - ?), losses = losses + 1, streak = 0 "
        "WHERE rival = ? AND ladder = ?",
        rules.lossPoints, rival, number);
    return {};
}

bool settleWin(Call& call, std::int64_t rival, Ladder ladder) {
    const LadderRules& rules = call.catalog.ladders;
    const int number = ladderNumber(ladder);
    if (!settleLoss(call, rival, ladder)) return false;
    auto duel = call.database.query("SELECT points_before, streak_before FROM duel WHERE rival = ? AND ladder = ?",
                                    rival, number);
    duel.executeStep();
    const int pointsBefore = duel.getColumn(0).getInt();
    const int streakBefore = duel.getColumn(1).getInt();
    const int gained = rules.winPoints + std::min(streakBefore, rules.mostStreakBonus) * rules.streakBonusPoints;
    beginAnew(call, rival, number);
    call.database.change(
        "UPDATE standing SET points = ?1, wins = wins + 1, losses = losses - 1, streak = ?2, "
        "best_streak = max(best_streak, ?2) WHERE rival = ?3 AND ladder = ?4",
        pointsBefore + gained, streakBefore + 1, rival, number);
    return true;
}

bool settleLoss(Call& call, std::int64_t rival, Ladder ladder) {
    return call.database.change("UPDATE duel SET settled = 1 WHERE rival = ? AND ladder = ? AND settled = 0", rival,
                                ladderNumber(ladder)) == 1;
}

}  // namespace server
