/*
 * Turns the reported wins, losses and ranks into percentages, and ties a ladder's eight values to
 * save keys that share a prefix.
 */
#include "game/player/families/ladders.h"

#include "game/core/numbers.h"

namespace {

Stored<int> field(const std::string& key) {
    return {key.c_str(), kNoFlush};
}

// The test for 0 prevents a division by zero. 3 of 4 gives 75.
float percentOf(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) * 100 / static_cast<float>(whole);
}

}  // namespace

LadderRecord::LadderRecord(const std::string& keyPrefix)
    : wins(field(keyPrefix + "win_count")),
      losses(field(keyPrefix + "lose_count")),
      points(field(keyPrefix + "rank_point")),
      grade(field(keyPrefix + "rank_grade")),
      streak(field(keyPrefix + "suc_win_count")),
      bestStreak(field(keyPrefix + "suc_win_max_count")),
      players(field(keyPrefix + "total_user_count")),
      rank(field(keyPrefix + "my_rank")) {}

void LadderRecord::load() {
    for (Stored<int>* value : {&wins, &losses, &points, &grade, &streak, &bestStreak, &players, &rank}) value->load();
}

float LadderRecord::winRate() const {
    // The sum of games saturates, so huge counts cannot overflow into a negative divisor.
    return percentOf(wins.get(), saturatingAdd(wins.get(), losses.get()));
}

float LadderRecord::rankRate() const {
    // A smaller result is better: rank 50 among 200 players gives 25.
    return percentOf(rank.get(), players.get());
}

float family::Ladders::getMyLvRankRate() const {
    return percentOf(levelRank_, rankedPlayers_);
}
