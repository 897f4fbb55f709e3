/*
 * Fills the shared pause box from a count that the caller supplies, so it reads no player state
 * itself.
 */
#include "game/battle/modes/boss_stage_boxes.h"

#include "game/ui/button_pictures.h"

ResultBox bossStagePauseBox(int entriesLeft) {
    namespace texts = boss_stage_texts;
    return entriesBox(
        texts::kPauseTitle, texts::kPauseMessage, text(texts::kEntriesLeft, entriesLeft),
        pauseButtons({.caption = texts::kRetry, .result = kPauseRestart}, texts::kLeave, texts::kContinue));
}
