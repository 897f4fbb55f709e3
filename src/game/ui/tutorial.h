// The one-time tutorial pages.
#pragma once

#include "game/ui/popup_manager.h"

/// What the pages report on which their openers act.
enum TutorialResult { kHubTutorialDone = 1000, kBattleTutorialDone = 1001, kControlsTutorialDone = 1023 };

namespace ui {

/// Opens the page over `parent` (null: the hub) unless it has been seen or is open, and returns whether it did.
bool showTutorialOnce(NAMEINFO::E_POP_TYPE page, Node* parent = nullptr, ResultHandler onFinished = {});

/// Whether a page is still on the screen: its last line, shown by the arrow, waits for its close button.
bool isTutorialOpen();

}  // namespace ui
