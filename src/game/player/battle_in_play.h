// A battle whose price is paid and whose result is not yet saved. The save holds its record from the write that pays
// for it to the write that keeps its result, so that a game closed in between settles the battle at its next opening.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/families/wallet.h"

namespace battle_in_play {

/// The battles, and after them the claims that the server counts once: no battle is played for those, but what they
/// ask for is owed as a battle's result is, until the server's answer.
enum class Mode {
    BossStage,
    WeeklyBoss,
    GuildBoss,
    Varesh,
    Duel,
    EndlessDuel,
    Mirror,
    Raid,
    Tower,
    BoardGift,
    DailyGift,
    LevelGift,
    ThanksGift,
    Coupon,
    GuildCheckIn,
    MailGift,
    ReferralGift,
    TimeAway,
    GuildFounding,
    Rename,
    ReferralCode
};

struct Record {
    Mode mode;
    /// The boss, raid or tower, counted from 0, or the campaign stage.
    int number = 0;
    /// The raid boss that the server's start named, which the raid's result names again.
    int token = 0;
    /// The damage so far, of the battles that pay by it.
    double damage = 0;
    /// The floors of the tower reached so far.
    int floors = 0;
    /// False for a duel whose ticket is paid while the server has not yet let it begin.
    bool admitted = true;
};

std::string_view nameOf(Mode mode);

/// Pays for the battle with `pay` and writes its record, in one write of the save. When `pay` refuses, nothing is
/// written and it returns false.
bool begin(const Record& record, const std::function<bool()>& pay);
/// The progress worth paying so far, written with the next write of the save, or now.
void keep(double damage, int floors, bool flush);
/// The server has let the duel begin; written now, whether or not an earlier write holds its record.
void admit(Mode mode);
/// The battle has its result. The record goes with the next write of the save, which is to keep that result.
void end();
/// The battle in play, if any. A record that cannot be read is dropped, with a log line.
std::optional<Record> read();

// A result is the player's only once the server has it, which may never come if the game closes first or the server
// does not answer: a won duel, a guild boss's clear, a raid's or a tower climb's damage. The save owes that result
// from the write that keeps what won or paid it to the write that follows the server's answer; each opening sends
// again what is owed. A claim is owed alike, from the write that keeps it asked: a check-in board's day, the daily
// gifts, a level's or a thanks tier's gifts, a coupon, a guild check-in, a mail's gift, the potions of the friends who
// entered the player's referral code, the time banked away, the founding of a guild, a rename, a friend's referral code
// that the player enters.

/// What the report of a result owed needs: a duel's win names its ladder alone; a guild boss's clear also the guild
/// that it was fought for, as the guild hub named it then, and how hard the boss was; a raid its boss and its damage;
/// a climb its tower and its damage. A guild check-in names its guild; a board's day, a level's gifts and a thanks
/// tier their number; a coupon or a friend's referral code its code. Each bears a key of its own, by which the server
/// knows it again when it comes twice, and answers it as it did the first time. A mail's claim names its box and
/// number, and the gift that the list showed, which its answer pays.
struct OwedResult {
    Mode mode;
    std::string guildId{};
    std::string guildName{};
    int difficulty = 0;
    /// The raid or the tower, the board's day, the level's gifts or the thanks tier, counted from 0; the mail's number.
    int number = 0;
    /// The raid boss that the server's start named.
    int token = 0;
    double damage = 0;
    /// The coupon's code; the name of the guild to be founded; the player's new name; the friend's referral code.
    std::string code{};
    /// A mail's box, and its gift's kind and amount.
    int box = 0;
    int giftType = 0;
    int amount = 0;
    std::string key{};

    bool operator==(const OwedResult&) const = default;
};

/// What became of a result's report. Settled: the server holds no duel of that ladder still open, for it has taken
/// this win already; or, of a claim sent twice, the other sending's answer has settled it.
enum class ResultHeard { Taken, Settled, Refused, Unanswered };

/// Whether the mode is one of the duels' ladders, on which the server counts wins.
bool isLadder(Mode mode);
/// Whether the mode is a claim, for which no battle is played.
bool isClaim(Mode mode);
/// The result is won or paid: it is owed from the next write of the save, once for a ladder, and up to a day's
/// entries of the others; beyond them it is still to be sent, unowed, for its battle is over. Returns it with its key
/// as the save keeps it: as it is to be sent, and forgotten.
OwedResult oweResult(OwedResult result);
/// The results that the servers have not yet answered, oldest first, each under a key of its own but an earlier
/// game's duel win. One that the save holds without a key, as an earlier game's or one whose key was damaged, is
/// given a new one, all in one write of the save, flushed before the list is returned, so that each sending of it is
/// the same to the server, which takes a request that names nothing for a new one each time.
std::vector<OwedResult> resultsOwed();
/// The claim, as it is to be sent: the one owed already that asks the same, with its key, so that asking again is
/// the same claim to the server, which may have counted the first; or else newly owed from the next write, a claim of a
/// new day beside the earlier day's. Nothing when as many of its kind are owed as may be: it is not to be sent, for a
/// lost answer would lose it.
std::optional<OwedResult> oweClaim(OwedResult claim);
/// The server has answered, or a later start on the same ladder has made the result stale: it is owed no more, now.
/// Tells whether it was owed.
bool forgetResult(Mode mode);
/// The server has answered this result: it is owed no more, now. Tells whether it was owed.
bool forgetResult(const OwedResult& answered);
/// Whether the save owes this result still.
bool isOwed(const OwedResult& result);

// A claim that costs the player something is paid when the server's answer takes it, however late. While it is owed,
// its price is held: the wallet leaves it out of what may be spent, so that the answer always finds it there. The save
// keeps the balance whole, and nothing of the hold but the owed claim itself; the hold ends as the claim is owed no
// more, its price paid with the answer that takes it, or not, when the server refuses it or it is given up.

/// The diamonds that a guild's founding costs.
inline constexpr double kGuildFoundingPrice = 9000;

struct Price {
    Currency currency;
    double amount = 0;
};

/// What a claim of that kind costs, which its answer pays, if anything.
std::optional<Price> priceOf(Mode mode);
/// What the claims owed hold of that currency, or those of one kind alone.
double heldOf(Currency currency, std::optional<Mode> kind = std::nullopt);

}  // namespace battle_in_play
