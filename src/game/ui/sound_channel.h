// The sounds of one kind that are playing, found by id or by the name of their file.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "game/core/engine_names.h"

/// The key of a file name. Names that differ only in the case of ASCII letters share it.
std::uint32_t soundKey(std::string_view name);

class SoundChannel {
public:
    using Ids = std::vector<SoundId>;

    SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// `onFinish` is called only if the sound ends by itself.
    SoundId play(const std::string& name, bool loop, float volume, Audio::FinishCallback onFinish);
    /// Clamps to 0..1 and gives every playing sound exactly that volume.
    void setVolume(float volume);
    /// Forgets a sound that has ended (with its path) or been stopped (without).
    void finished(SoundId id, const std::string& path);

    // Choosing sounds
    Ids all() const;
    Ids named(std::string_view name) const;
    Ids allBut(std::string_view name) const;

    // Acting on them
    void stop(const Ids& ids);
    static void pause(const Ids& ids);
    static void resume(const Ids& ids);
    static bool isAnyPlaying(const Ids& ids);

private:
    struct Sound {
        std::uint32_t key;
        Audio::FinishCallback onFinish;
    };

    std::map<SoundId, Sound> sounds_;
    std::multimap<std::uint32_t, SoundId> idsByKey_;
    float volume_ = 1;
    /// Sounds that end after the channel has gone find this expired.
    std::shared_ptr<bool> life_ = std::make_shared<bool>();
};
