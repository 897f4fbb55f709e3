#include "game/battle/modes/boss_stage_boxes.h"

#include "game/ui/button_pictures.h"

ResultBox bossStagePauseBox(int entriesLeft) {
    namespace texts = boss_stage_texts;
    return entriesBox(texts::kPauseTitle, texts::kPauseMessage, text(texts::kEntriesLeft, entriesLeft),
                      {{ui::kYesButton, texts::kRetry, kPauseRestart},
                       {ui::kYesButton, texts::kLeave, kPauseLeave},
                       {ui::kRedButton, texts::kContinue, kPauseContinue}});
}
