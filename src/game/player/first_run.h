// What a new player starts with.
#pragma once

struct SoundSwitches {
    bool music = true;
    bool effects = true;
    bool vibration = false;
};

/// Writes the starting values to the save file. The player state takes them up at its next initDataAll.
void writeFirstRunDefaults(const SoundSwitches& switches = {});

/// Until the first run is marked done, every launch writes the defaults again.
void markFirstRunDone();
bool isFirstRunDone();
