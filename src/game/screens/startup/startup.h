// The scenes from the launch to the hub, and the story's chapters.
#pragma once

void registerStartup();

/// What every one of these scenes begins with: the player as the save file has it.
void reloadPlayer();
