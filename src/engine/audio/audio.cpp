/*
 * Plays sounds through a replaceable output and keeps a table from its own ids to the output's
 * voices. A silent output stands in while no device is open, so play works the same without one.
 * An entry is added by play, and taken out by stop or update before its voice is released. Sounds
 * that end by themselves are noticed only in update, which therefore has to be called regularly.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/host/modules.h"

namespace engine {
namespace {

class SilentOutput final : public AudioOutput {
public:
    void load(const std::string& path) override { exists(path); }

    std::optional<int> start(const std::string& path, bool loop, float) override {
        if (!exists(path)) {
            return std::nullopt;
        }
        // Sounds share these two numbers, since nothing is kept per voice. A one-shot counts as
        // ended at once, so the next update that finds it unpaused removes it and runs its
        // callback.
        return loop ? kLoopingVoice : kOneShotVoice;
    }

    bool hasEnded(int voice) const override { return voice == kOneShotVoice; }

private:
    static constexpr int kOneShotVoice = 0;
    static constexpr int kLoopingVoice = 1;

    bool exists(const std::string& path) {
        // Only files that were found are remembered; a missing one is looked up and reported again
        // each time.
        if (found_.contains(path)) {
            return true;
        }
        if (!files::exists(path)) {
            reportMissing("sound", path);
            return false;
        }
        found_.insert(path);
        return true;
    }

    std::set<std::string> found_;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    const auto open = reinterpret_cast<OpenMixerOutput>(moduleFunction(kSoundModule, kOpenMixerOutput));
    static constexpr MixerNeeds kNeeds{.read = &files::read, .reportMissing = &reportMissing};
    return std::unique_ptr<AudioOutput>(open ? open(kNeeds) : nullptr);
}

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() : output_(std::make_unique<SilentOutput>()) {}

Audio::~Audio() = default;

void Audio::prepareDevice() {
    // Looks the function up without calling it, so this opens no output.
    moduleFunction(kSoundModule, kOpenMixerOutput);
}

bool Audio::openDevice() {
    // Closing first means that a failed open leaves the silent output in place, with the earlier
    // sounds stopped.
    closeDevice();
    auto device = openMixerOutput();
    if (!device) {
        return false;
    }
    output_ = std::move(device);
    return true;
}

void Audio::closeDevice() {
    setOutput(std::make_unique<SilentOutput>());
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    // A voice means something only to the output that started it, so the voices are released
    // before that output goes.
    stopAll();
    output_ = std::move(output);
}

SoundId Audio::play(const std::string& path, bool loop, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    const auto voice = output_->start(path, loop, volume);
    if (!voice) {
        return kNoSound;
    }
    sounds_[nextId_] = {.path = path, .voice = *voice, .volume = volume};
    return nextId_++;
}

void Audio::setFinishCallback(SoundId id, FinishCallback callback) {
    if (const auto found = sounds_.find(id); found != sounds_.end()) {
        found->second.onFinish = std::move(callback);
    }
}

void Audio::setVolume(SoundId id, float volume) {
    if (const auto found = sounds_.find(id); found != sounds_.end()) {
        found->second.volume = std::clamp(volume, 0.0f, 1.0f);
        output_->setVolume(found->second.voice, found->second.volume);
    }
}

void Audio::pause(SoundId id) {
    setPaused(id, true);
}

void Audio::resume(SoundId id) {
    setPaused(id, false);
}

void Audio::setPaused(SoundId id, bool paused) {
    if (const auto found = sounds_.find(id); found != sounds_.end()) {
        found->second.paused = paused;
        output_->setPaused(found->second.voice, paused);
    }
}

void Audio::stop(SoundId id) {
    // The finish callback is not called here, and an unknown id does nothing.
    if (const auto stopped = sounds_.extract(id)) {
        output_->release(stopped.mapped().voice);
    }
}

void Audio::stopAll() {
    while (!sounds_.empty()) {
        stop(sounds_.begin()->first);
    }
}

SoundState Audio::state(SoundId id) const {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        return SoundState::Stopped;
    }
    return found->second.paused ? SoundState::Paused : SoundState::Playing;
}

float Audio::volume(SoundId id) const {
    const auto found = sounds_.find(id);
    return found == sounds_.end() ? 0 : found->second.volume;
}

void Audio::preload(const std::string& path) {
    output_->load(path);
}

void Audio::uncache(const std::string& path) {
    for (auto next = sounds_.begin(); next != sounds_.end();) {
        // Steps on before stop erases the entry, which would invalidate an iterator still on it.
        const auto& [id, sound] = *next++;
        if (sound.path == path) {
            stop(id);
        }
    }
    output_->unload(path);
}

void Audio::uncacheAll() {
    stopAll();
    output_->unloadAll();
}

void Audio::update() {
    // Gathered first, since a callback may play or stop sounds and so change the map during the
    // loop.
    std::vector<SoundId> ended;
    for (const auto& [id, sound] : sounds_) {
        if (!sound.paused && output_->hasEnded(sound.voice)) {
            ended.push_back(id);
        }
    }
    // Looked up again one by one, because a callback may stop the sounds after it.
    for (const SoundId id : ended) {
        // Taking the entry out keeps its path and callback alive during the call, in which the id
        // already counts as stopped.
        if (const auto entry = sounds_.extract(id)) {
            const Sound& sound = entry.mapped();
            output_->release(sound.voice);
            if (sound.onFinish) {
                sound.onFinish(id, sound.path);
            }
        }
    }
}

}  // namespace engine
