// Connects the server clients to the layers beneath them.
#pragma once

/// Lets the player state send its periodic uploads and checks. Call it once at start-up.
void registerOnline();
