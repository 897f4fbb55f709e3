// Popups that arrive together, such as those of a new day on the hub, take turns instead of opening over each other.
#pragma once

#include "game/core/popup_list.h"

namespace engine {
class Node;
}

namespace ui {

/// Opens the popup now, or once every popup opened in turn before it has closed. One whose parent has gone by then is
/// dropped.
void openInTurn(E_POPUPLIST id, engine::Node* parent);
/// The same for a notice that says one thing whenever it comes, such as a lost connection: it is not queued again
/// while one of its number shows or waits.
void openOnceInTurn(E_POPUPLIST id, engine::Node* parent);
/// Whether a popup of that number waits for its turn, over a parent that is still there.
bool waitsInTurn(E_POPUPLIST id);

}  // namespace ui
