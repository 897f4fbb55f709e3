// Connects the battles to the layers beneath them.
#pragma once

/// Registers the battle scenes and their popups.
void registerBattles();
