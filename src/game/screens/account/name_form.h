// The field in which a player types a name, with its prompt, the rules for names and the button that sends it.
#pragma once

#include <functional>

#include "game/ui/text_entry.h"

/// Fills a small board. `onSend` gets the last text that was long enough, which is empty if there was none.
TextEntry* addNameForm(Node* board, std::function<void(const std::string& name)> onSend);
