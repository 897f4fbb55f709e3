// Notes which sounds are played while it exists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/files/file_system.h"
#include "engine/host/log.h"

// Gives the engine's shared Audio an output that writes down the path of each sound it is told to
// start. The output holds a reference to the list kept here, so the destructor closes the device
// while that list still exists.
class SoundLog {
public:
    SoundLog() { engine::Audio::instance().setOutput(std::make_unique<Output>(played_)); }
    ~SoundLog() { engine::Audio::instance().closeDevice(); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// The paths played since the last call, in order.
    std::vector<std::string> takeSounds() { return std::exchange(played_, {}); }

private:
    class Output final : public engine::AudioOutput {
    public:
        explicit Output(std::vector<std::string>& played) : played_(played) {}

        void load(const std::string&) override {}
        std::optional<int> start(const std::string& path, bool, float) override {
            // A missing file is reported but still noted, so takeSounds() lists it too. Each start
            // returns 0, as hasEnded() ignores the number.
            if (!engine::files::exists(path)) engine::reportMissing("sound", path);
            played_.push_back(path);
            return 0;
        }
        bool hasEnded(int) const override { return true; }

    private:
        std::vector<std::string>& played_;
    };

    std::vector<std::string> played_;
};
