/*
 * Pairs a reader of the stored setting with a setter that stores the new value and hands it to the
 * part of the game it concerns. Both battery switches go through the player's data instead of a
 * SaveKey. Reminders ask the push switch before they reach the host.
 */
#include "game/screens/options/switches.h"

#include "engine/host/device.h"
#include "game/core/clipboard_helper.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"

namespace switches {
namespace {

constexpr const char* kPushKey = "push";
constexpr const char* kScreenKey = "screen_keep_on";

bool stored(const char* key) {
    return SaveKey<bool>(key).get();
}

void store(const char* key, bool on, bool flush = kNoFlush) {
    SaveKey<bool>(key).set(on, flush);
}

void setPush(bool on) {
    // Push is flushed with its write; the other settings stored through this helper take its
    // default and wait for a later flush.
    store(kPushKey, on, kFlush);
    ClipboardHelper::setIsPush(on);
}

void setScreenKeptOn(bool on) {
    store(kScreenKey, on);
    service<Device>().setKeepScreenOn(on);
}

void setMusic(bool on) {
    store(C_SOUND_MGR::kMusicKey, on);
    sounds().setBgmOn(on);
    on ? playMusic(ui::kHubMusic) : sounds().stopAllBgms();
}

void setEffects(bool on) {
    store(C_SOUND_MGR::kEffectsKey, on);
    sounds().setEffectOn(on);
    // Comes after the effects are switched on, so that the sample can be heard.
    if (on) playSound("fail.mp3");
}

void setVibration(bool on) {
    store(C_SOUND_MGR::kVibrationKey, on);
    sounds().setVibrateOn(on);
    if (on) sounds().setVibrate(0.5f);
}

}  // namespace

const Switch kPush{[] { return stored(kPushKey); }, setPush};
const Switch kScreenKeptOn{[] { return stored(kScreenKey); }, setScreenKeptOn};
const Switch kMusic{[] { return stored(C_SOUND_MGR::kMusicKey); }, setMusic};
const Switch kEffects{[] { return stored(C_SOUND_MGR::kEffectsKey); }, setEffects};
const Switch kVibration{[] { return stored(C_SOUND_MGR::kVibrationKey); }, setVibration};
const Switch kBurnInSaving{[] { return player().getIsBurnInSaving(); },
                           [](bool on) { player().setIsBurnInSaving(on); }};
const Switch kBatterySaving{[] { return player().getIsBatterySaving(); },
                            [](bool on) { player().setIsBatterySaving(on); }};

}  // namespace switches

void remindPlayer(const std::string& words, int delaySeconds, int id) {
    // With push off the reminder is dropped, not kept: switching push on later does not bring it
    // back.
    if (switches::kPush.isOn()) ClipboardHelper::pushClient(words, delaySeconds, id);
}
