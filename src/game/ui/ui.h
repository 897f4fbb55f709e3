// Connects this layer to the ones beneath it.
#pragma once

/// Registers the general popups, and lets the player state show messages and open popups.
void registerUi();
