// What `Audio` plays through: the sound device, or silence. A voice is one playing sound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void load(const std::string& path) = 0;
    /// No voice may still be playing the file.
    virtual void unload(const std::string&) {}
    virtual void unloadAll() {}

    /// The voice is taken until `release`, also after its sound has ended.
    virtual std::optional<int> start(const std::string& path, bool loop, float volume) = 0;
    virtual bool hasEnded(int voice) const = 0;
    virtual void release(int) {}
    virtual void setVolume(int, float) {}
    virtual void setPaused(int, bool) {}
};

/// Null when there is no sound device, or the sound module is missing.
std::unique_ptr<AudioOutput> openMixerOutput();

/// What the sound module, which is loaded apart, uses of the engine: its files and its report of a broken one.
struct MixerNeeds {
    std::optional<std::string> (*read)(std::string_view path);
    void (*reportMissing)(std::string_view kind, std::string_view name);
};
/// The sound module's one function: an output on the sound device, or null.
using OpenMixerOutput = AudioOutput* (*)(const MixerNeeds& needs);
inline constexpr const char* kSoundModule = "zarvolun-sound";
inline constexpr const char* kOpenMixerOutput = "zarvolunOpenMixerOutput";

}  // namespace engine
