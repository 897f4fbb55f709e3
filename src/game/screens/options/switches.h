// The settings that the options switch on and off, and what each does at once.
#pragma once

#include <string>

struct Switch {
    bool (*isOn)();
    /// Stores the new value and applies it.
    void (*set)(bool on);
};

namespace switches {

extern const Switch kPush;
extern const Switch kScreenKeptOn;
extern const Switch kMusic;
extern const Switch kEffects;
extern const Switch kVibration;
extern const Switch kBurnInSaving;
extern const Switch kBatterySaving;

}  // namespace switches

/// Has the host notify the player that much later, if the options allow it.
void remindPlayer(const std::string& words, int delaySeconds, int id);
