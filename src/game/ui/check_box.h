// A box that a tap ticks and clears.
#pragma once

#include <functional>

#include "game/ui/builders.h"

namespace ui {

/// `onChange` hears the new state after every tap.
ButtonBuilder checkBox(bool ticked, std::function<void(bool ticked)> onChange);
/// For a box whose state is also changed from elsewhere.
const char* checkBoxPicture(bool ticked);

}  // namespace ui
