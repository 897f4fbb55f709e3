// Plays sound files by path. Until `openDevice` succeeds it is silent but otherwise behaves the same: files must
// exist, ids are handed out, loops play until stopped, and other sounds end on the next frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioOutput;

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

enum class SoundState { Stopped, Playing, Paused };

class Audio {
public:
    using FinishCallback = std::function<void(SoundId id, const std::string& path)>;

    static Audio& instance();

    Audio();
    ~Audio();

    /// Loads what `openDevice` needs, on any thread, so that it may be done ahead while the main thread is busy.
    static void prepareDevice();
    /// False when there is no sound device; the game then stays silent.
    bool openDevice();
    /// Stops and forgets everything, and is silent from then on.
    void closeDevice();
    /// Stops everything and plays through `output` from then on.
    void setOutput(std::unique_ptr<AudioOutput> output);

    /// `kNoSound` when the file cannot be played or every channel is busy. Volumes run from 0 to 1.
    SoundId play(const std::string& path, bool loop = false, float volume = 1);
    /// Called on the main thread when the sound ends by itself, never when it is stopped.
    void setFinishCallback(SoundId id, FinishCallback callback);
    void setVolume(SoundId id, float volume);
    void pause(SoundId id);
    void resume(SoundId id);
    void stop(SoundId id);
    void stopAll();

    SoundState state(SoundId id) const;
    float volume(SoundId id) const;

    void preload(const std::string& path);
    /// Stops the file's sounds and frees its samples.
    void uncache(const std::string& path);
    void uncacheAll();

    /// Once a frame: notices the sounds that have ended and calls their callbacks.
    void update();

private:
    struct Sound {
        std::string path;
        int voice = 0;
        float volume = 1;
        bool paused = false;
        FinishCallback onFinish;
    };

    void setPaused(SoundId id, bool paused);

    std::unique_ptr<AudioOutput> output_;
    std::map<SoundId, Sound> sounds_;
    SoundId nextId_ = 0;
};

}  // namespace engine
