// Connects the player state to the item and stone managers, so that the hero's stats include what is worn.
#pragma once

void registerItems();
