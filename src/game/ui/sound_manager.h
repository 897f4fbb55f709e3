// Plays music and effects by file name and vibrates the device, as far as the player's three switches allow.
#pragma once

#include <set>

#include "game/core/singleton.h"
#include "game/ui/sound_channel.h"

class C_SOUND_MGR : public Singleton<C_SOUND_MGR> {
public:
    // The switches' keys in the save
    static constexpr const char* kMusicKey = "bgsound";
    static constexpr const char* kEffectsKey = "effectsound";
    static constexpr const char* kVibrationKey = "vibrate";

    /// Creates the manager if need be, reads the switches from the save and sets both volumes to 1.
    static bool init();

    // Music
    /// Music of that name that is already playing goes on, and its id is returned.
    SoundId playBgm(const std::string& name, bool loop = true, bool stopOthers = true, float volume = 1,
                    Audio::FinishCallback onFinish = {});
    void stopBgm(SoundId id) { music_.stop({id}); }
    void stopBgm(std::string_view name) { music_.stop(music_.named(name)); }
    void stopAllBgms(std::string_view except = "") { music_.stop(music_.allBut(except)); }
    void pauseBgm(SoundId id) { music_.pause({id}); }
    void pauseBgm(std::string_view name) { music_.pause(music_.named(name)); }
    void pauseAllBgm() { music_.pause(music_.all()); }
    void resumeBgm(SoundId id) { music_.resume({id}); }
    void resumeBgm(std::string_view name) { music_.resume(music_.named(name)); }
    void resumeAllBgm() { music_.resume(music_.all()); }
    bool isBgmPlaying(SoundId id) const { return music_.isAnyPlaying({id}); }
    bool isBgmPlaying(std::string_view name) const { return music_.isAnyPlaying(music_.named(name)); }
    bool isAnyBgmPlaying() const { return music_.isAnyPlaying(music_.all()); }
    void bgmPlayFinishedCallback(SoundId id, const std::string& path) { music_.finished(id, path); }

    // Effects. One may play several times at once.
    SoundId playEffect(const std::string& name, bool loop = false, float volume = 1,
                       Audio::FinishCallback onFinish = {});
    void stopEffect(SoundId id) { effects_.stop({id}); }
    void stopEffect(std::string_view name) { effects_.stop(effects_.named(name)); }
    void stopAllEffects() { effects_.stop(effects_.all()); }
    void pauseEffect(SoundId id) { effects_.pause({id}); }
    void pauseEffect(std::string_view name) { effects_.pause(effects_.named(name)); }
    void pauseAllEffects() { effects_.pause(effects_.all()); }
    void resumeEffect(SoundId id) { effects_.resume({id}); }
    void resumeEffect(std::string_view name) { effects_.resume(effects_.named(name)); }
    void resumeAllEffects() { effects_.resume(effects_.all()); }
    void effectPlayFinishedCallback(SoundId id, const std::string& path) { effects_.finished(id, path); }

    void setVibrate(float seconds);

    // Switches and volumes. None of them is saved here.
    /// Music that is playing goes on.
    void setBgmOn(bool on) { musicOn_ = on; }
    /// Switching off stops every effect.
    void setEffectOn(bool on);
    void setVibrateOn(bool on) { vibrationOn_ = on; }
    void setBgmVolume(float volume) { music_.setVolume(volume); }
    void setEffectVolume(float volume) { effects_.setVolume(volume); }

    // The engine's cache
    void preloadAudioFile(const std::string& name);
    void preloadAudioFiles(const std::vector<std::string>& names);
    void uncacheAudioFile(const std::string& name);
    void uncacheAllAudioFiles();

private:
    SoundChannel music_;
    SoundChannel effects_;
    std::set<std::string> preloaded_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    bool vibrationOn_ = true;
};

inline C_SOUND_MGR& sounds() {
    return C_SOUND_MGR::instance();
}

/// An effect, once, at full volume.
inline void playSound(const std::string& name) {
    sounds().playEffect(name);
}

/// Looping music in place of any other.
inline void playMusic(const std::string& name) {
    sounds().playBgm(name);
}

/// Like playMusic, but from its start, and silencing the old music even while music is switched off.
inline void restartMusic(const std::string& name) {
    sounds().stopAllBgms();
    playMusic(name);
}
