/*
 * Opens the sound device through SDL_mixer and plays files on it as numbered voices. A file's
 * bytes are read once and kept until it is unloaded. A short file is decoded whole and played on
 * one of the mixer's channels; a long one is streamed from its bytes if the one streaming voice is
 * free, and decoded whole otherwise. The exported function makes the output once the device is
 * open, and the output's destructor closes the device again.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
/// The mixer's one streaming voice comes after its sample channels.
constexpr int kStreamVoice = kChannelCount;
/// Decoding a longer file in one go would hold up the frame and the sounds already playing.
constexpr std::size_t kStreamFromBytes = 96 * 1024;

// Scales 0 to 1 onto the mixer's 0 to 128, cutting off the fraction: 0.5 gives 64, 0.999 gives
// 127.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(const MixerNeeds& needs) : needs_(needs) { Mix_AllocateChannels(kChannelCount); }

    ~MixerOutput() override {
        // The stream goes first because it reads from the bytes in `files_`, and both go before
        // the mixer closes, which the members' own destructors would be too late for.
        stream_.reset();
        files_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void load(const std::string& path) override {
        SoundFile& file = open(path);
        if (!file.isLong()) {
            decode(file, path);
        }
    }

    // Forgets a failure too, so that the next use reads the file again.
    void unload(const std::string& path) override { files_.erase(path); }
    void unloadAll() override { files_.clear(); }

    std::optional<int> start(const std::string& path, bool loop, float volume) override {
        SoundFile& file = open(path);
        if (file.isLong() && !stream_) {
            return startStream(file, path, loop, volume);
        }
        // With every channel taken, the search ends at 32, which is `kChannelCount`, and nothing
        // is decoded.
        const int channel = static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
        if (channel == kChannelCount || !decode(file, path)) {
            return std::nullopt;
        }
        // A channel keeps the volume of its last sound, so the new one is set before playing.
        setVolume(channel, volume);
        if (Mix_PlayChannel(channel, file.samples.get(), loop ? -1 : 0) < 0) {
            return std::nullopt;
        }
        taken_[channel] = true;
        return channel;
    }

    bool hasEnded(int voice) const override {
        // A paused voice still counts as playing, so it has not ended.
        return !(voice == kStreamVoice ? Mix_PlayingMusic() : Mix_Playing(voice));
    }

    void release(int voice) override {
        if (voice == kStreamVoice) {
            // Freeing the music also halts it.
            stream_.reset();
        } else {
            Mix_HaltChannel(voice);
            taken_[voice] = false;
        }
    }

    void setVolume(int voice, float volume) override {
        if (voice == kStreamVoice) {
            Mix_VolumeMusic(mixerVolume(volume));
        } else {
            Mix_Volume(voice, mixerVolume(volume));
        }
    }

    void setPaused(int voice, bool paused) override {
        if (voice == kStreamVoice) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(voice) : Mix_Resume(voice);
        }
    }

private:
    /// A file that is missing or corrupt keeps its entry, without bytes, so that it is tried only once.
    struct SoundFile {
        std::string bytes;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};

        bool isLong() const { return bytes.size() >= kStreamFromBytes; }
        SDL_RWops* reader() const { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }
    };

    SoundFile& open(const std::string& path) {
        const auto [entry, isNew] = files_.try_emplace(path);
        if (isNew) {
            entry->second.bytes = needs_.read(path).value_or("");
            if (entry->second.bytes.empty()) {
                needs_.reportMissing("sound", path);
            }
        }
        return entry->second;
    }

    void reject(SoundFile& file, const std::string& path) const {
        // Without bytes the file is neither long nor decodable, so later starts fail without
        // another report.
        file.bytes.clear();
        needs_.reportMissing("sound", path);
    }

    bool decode(SoundFile& file, const std::string& path) {
        if (!file.samples && !file.bytes.empty()) {
            // Closed here: the mixer forgets to when it rejects a file.
            const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader{file.reader(), SDL_RWclose};
            file.samples.reset(Mix_LoadWAV_RW(reader.get(), SDL_FALSE));
            if (!file.samples) {
                reject(file, path);
            }
        }
        return file.samples != nullptr;
    }

    std::optional<int> startStream(SoundFile& file, const std::string& path, bool loop, float volume) {
        // The music reads from `file.bytes` while it plays, so they must stay in place until it is
        // freed.
        stream_.reset(Mix_LoadMUS_RW(file.reader(), SDL_TRUE));
        setVolume(kStreamVoice, volume);
        // Here the count is of plays, so 1 is once; for a channel it is of repeats, so 0 is once.
        if (!stream_ || Mix_PlayMusic(stream_.get(), loop ? -1 : 1) < 0) {
            // Freed before `reject` clears the bytes it reads from.
            stream_.reset();
            reject(file, path);
            return std::nullopt;
        }
        return kStreamVoice;
    }

    const MixerNeeds needs_;
    std::map<std::string, SoundFile> files_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
    // Set from `start` to `release`, whether or not the channel still sounds, so that a voice's
    // number is not given out again early.
    std::array<bool, kChannelCount> taken_{};
};

}  // namespace
}  // namespace engine

// The name must stay equal to `kOpenMixerOutput`. The caller owns the output returned.
extern "C" __attribute__((visibility("default"))) engine::AudioOutput* zarvolunOpenMixerOutput(
    const engine::MixerNeeds& needs) {
    using namespace engine;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return new MixerOutput(needs);
}
