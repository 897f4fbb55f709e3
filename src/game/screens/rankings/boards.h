// The boards that the rankings show, each declared as its lines and columns.
#pragma once

#include "game/screens/rankings/rank_lines.h"

namespace rankings {

/// The room that a board's list leaves on the base, under the header bar and above the base's foot.
inline constexpr float kListRoom = 38;

/// A hundred places by level, with experience.
LineList levelList();
/// A hundred places on a ladder, with wins, losses and points.
LineList ladderList();
/// A page without a board yet: the bar alone.
LineList emptyPage();

/// Fifty places by the damage dealt in one raid or tower, with the players' levels.
LineList damageList();

// The season rewards: texts of the ladder's own group.
inline constexpr int kSubtitleRow = 5;
inline constexpr int kNoteRow = 6;
LineList rewardList(std::string_view group);
/// The damage steps of a raid or tower: each step's band in the group's words, and what it pays as `payment` writes
/// it for the step, from 1.
inline constexpr int kDamageSteps = 25;
LineList paymentList(std::string_view group, std::function<std::string(int step)> payment);

/// The line of small print under a reward board.
void addNote(Sprite* board, const ui::Text& words);

}  // namespace rankings
