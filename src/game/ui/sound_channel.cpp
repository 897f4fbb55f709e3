/*
 * Starts sounds through Audio and tracks them in two maps, one by id and one by the key of the
 * file name. play fills both and finished empties both, so they stay in step. The choosing methods
 * return copied lists of ids, which lets stop erase from the maps as it goes through one.
 */
#include "game/ui/sound_channel.h"

#include <algorithm>

std::uint32_t soundKey(std::string_view name) {
    constexpr std::uint32_t kPrime = 16777619;
    std::uint32_t key = 0;
    for (const unsigned char byte : name) {
        // Multiplies before the xor, wrapping at 32 bits, and folds lower case to upper: "a" and
        // "A" both give 65. Different names can share a key and then count as the same sound.
        key = key * kPrime ^ (byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    return key;
}

SoundId SoundChannel::play(const std::string& name, bool loop, float volume, Audio::FinishCallback onFinish) {
    if (name.empty()) return kNoSound;
    // A channel at 0.5 plays a sound of 0.8 at 0.4.
    const SoundId id = Audio::instance().play(name, loop, volume_ * volume);
    if (id == kNoSound) return kNoSound;

    Audio::instance().setFinishCallback(id,
                                        [this, life = std::weak_ptr(life_)](SoundId ended, const std::string& path) {
                                            if (!life.expired()) finished(ended, path);
                                        });
    const std::uint32_t key = soundKey(name);
    sounds_.emplace(id, Sound{key, std::move(onFinish)});
    idsByKey_.emplace(key, id);
    return id;
}

void SoundChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    for (const auto& [id, sound] : sounds_) Audio::instance().setVolume(id, volume_);
}

void SoundChannel::finished(SoundId id, const std::string& path) {
    // Taking the entry out first makes a second call for the same id harmless, and keeps the
    // callback alive while it runs, even if it starts another sound.
    const auto entry = sounds_.extract(id);
    if (!entry) return;
    const Sound& sound = entry.mapped();
    const auto [first, last] = idsByKey_.equal_range(sound.key);
    // One file may be playing several times under one key, so only the pair with this id goes.
    idsByKey_.erase(std::find_if(first, last, [id](const auto& pair) { return pair.second == id; }));
    if (sound.onFinish && !path.empty()) sound.onFinish(id, path);
}

SoundChannel::Ids SoundChannel::all() const {
    Ids ids;
    for (const auto& [id, sound] : sounds_) ids.push_back(id);
    return ids;
}

SoundChannel::Ids SoundChannel::named(std::string_view name) const {
    Ids ids;
    for (auto [at, last] = idsByKey_.equal_range(soundKey(name)); at != last; ++at) ids.push_back(at->second);
    return ids;
}

SoundChannel::Ids SoundChannel::allBut(std::string_view name) const {
    Ids ids = all();
    std::erase_if(ids, [this, spared = soundKey(name)](SoundId id) { return sounds_.at(id).key == spared; });
    return ids;
}

void SoundChannel::stop(const Ids& ids) {
    for (const SoundId id : ids) {
        Audio::instance().stop(id);
        // The empty path keeps onFinish from being called.
        finished(id, "");
    }
}

void SoundChannel::pause(const Ids& ids) {
    for (const SoundId id : ids) Audio::instance().pause(id);
}

void SoundChannel::resume(const Ids& ids) {
    for (const SoundId id : ids) Audio::instance().resume(id);
}

bool SoundChannel::isAnyPlaying(const Ids& ids) {
    // False for an empty list.
    return std::ranges::any_of(ids, [](SoundId id) { return Audio::instance().state(id) == SoundState::Playing; });
}
