/*
 * Lets a request to play or vibrate through only while its switch is on, with music and effects in
 * a channel each; a refused sound yields kNoSound. The names in preloaded_ spare the engine a
 * second preload of the same file. They must be dropped together with the engine's cache, since a
 * name left behind would keep preloadAudioFile from loading that file again.
 */
#include "game/ui/sound_manager.h"

#include "engine/host/device.h"
#include "game/core/json_manager.h"

bool C_SOUND_MGR::init() {
    C_SOUND_MGR& manager = instance();
    manager.setBgmOn(saveStore().getBoolForKey(kMusicKey));
    manager.setEffectOn(saveStore().getBoolForKey(kEffectsKey));
    manager.setVibrateOn(saveStore().getBoolForKey(kVibrationKey));
    manager.setBgmVolume(1);
    manager.setEffectVolume(1);
    return true;
}

SoundId C_SOUND_MGR::playBgm(const std::string& name, bool loop, bool stopOthers, float volume,
                             Audio::FinishCallback onFinish) {
    if (!musicOn_) return kNoSound;
    if (stopOthers) stopAllBgms(name);
    // stopAllBgms spares this name, so music already playing keeps its own loop, volume and
    // callback, and the arguments given here go unused.
    if (const auto playing = music_.named(name); !playing.empty()) return playing.front();
    return music_.play(name, loop, volume, std::move(onFinish));
}

SoundId C_SOUND_MGR::playEffect(const std::string& name, bool loop, float volume, Audio::FinishCallback onFinish) {
    return effectsOn_ ? effects_.play(name, loop, volume, std::move(onFinish)) : kNoSound;
}

void C_SOUND_MGR::setVibrate(float seconds) {
    if (vibrationOn_) service<Device>().vibrate(seconds);
}

void C_SOUND_MGR::setEffectOn(bool on) {
    effectsOn_ = on;
    if (!on) stopAllEffects();
}

void C_SOUND_MGR::preloadAudioFile(const std::string& name) {
    if (preloaded_.insert(name).second) Audio::instance().preload(name);
}

void C_SOUND_MGR::preloadAudioFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) preloadAudioFile(name);
}

void C_SOUND_MGR::uncacheAudioFile(const std::string& name) {
    if (name.empty()) return;
    // Playback stops before the cached data goes.
    stopBgm(name);
    stopEffect(name);
    Audio::instance().uncache(name);
    preloaded_.erase(name);
}

void C_SOUND_MGR::uncacheAllAudioFiles() {
    stopAllBgms();
    stopAllEffects();
    Audio::instance().uncacheAll();
    preloaded_.clear();
}
