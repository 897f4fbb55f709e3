// The buttons that several of the item and stone popups have in common.
#pragma once

#include "game/ui/items/gear_card.h"

/// Equip, or for what is worn, unequip.
C_Button* addWearButton(GearCard* card, float x, bool worn, int equipResult, int unequipResult);

/// Dull for what is worn. Otherwise it calls `sell`, unless the card's lock forbids it.
C_Button* addSellButton(GearCard* card, float x, bool worn, std::function<void()> sell);

C_Button* addResetButton(GearCard* card, float x, std::function<void()> action);
