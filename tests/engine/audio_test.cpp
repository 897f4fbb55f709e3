/*
 * Plays short silent sounds through an Audio object and checks which of them call back when they
 * end, and in what order. SetUp writes the two files and names the audio driver before the device
 * is opened. The fixture's play attaches a callback that records the path in finished, and playOut
 * keeps calling update until a sound has stopped. The suite runs once with a device and once
 * without.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "support/scratch_pack.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Silence as a mono, 16-bit WAV file.
std::string waveOf(std::uint32_t samples, std::uint32_t rate) {
    // Copies the value's bytes as they lie in memory, which gives a correct header on a
    // little-endian machine. Two 16-bit fields share a word: 0x10001 becomes 01 00 01 00, format 1
    // (PCM) and one channel.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "RIFF" + word(36 + 2 * samples) + "WAVEfmt " + word(16) + word(0x10001) + word(rate) + word(2 * rate) +
           word(0x100002) + "data" + word(2 * samples) + std::string(2 * samples, '\0');
}

/// Every rule holds both through the mixer (on a device that plays to nowhere) and with no device at all.
class Sounds : public ScratchPack, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        write("click.wav", waveOf(441, 44100));
        // Large enough to be streamed, yet over in a quarter of a second.
        write("tune.wav", waveOf(50000, 192000));
        // SDL reads the variable when its audio starts, so it must be set before openDevice. No
        // driver is called "none", so that open is expected to fail.
        SDL_setenv("SDL_AUDIODRIVER", hasDevice() ? "dummy" : "none", 1);
        ASSERT_EQ(audio.openDevice(), hasDevice());
    }

    static bool hasDevice() { return GetParam(); }

    SoundId play(const std::string& path, bool loop = false) {
        const SoundId id = audio.play(path, loop);
        audio.setFinishCallback(id, [this, caller = std::this_thread::get_id()](SoundId, const std::string& ended) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            finished.push_back(ended);
        });
        return id;
    }

    void playOut(SoundId id) {
        // Gives up after 2000 sleeps of 5 ms, about ten seconds, without failing by itself; the
        // caller's expectations must notice a sound that never stops.
        for (int i = 0; i < 2000 && audio.state(id) != SoundState::Stopped; ++i) {
            std::this_thread::sleep_for(5ms);
            audio.update();
        }
    }

    Audio audio;
    std::vector<std::string> finished;
};

TEST_P(Sounds, OnlyASoundThatEndsByItselfCallsBack) {
    audio.stop(play("click.wav"));
    const SoundId loop = play("click.wav", true);
    const SoundId tune = play("tune.wav");
    EXPECT_THAT(finished, testing::IsEmpty());
    playOut(tune);
    EXPECT_EQ(audio.state(loop), SoundState::Playing);
    audio.stopAll();
    // One more update gives a callback wrongly queued by stopAll its chance to show up in
    // finished.
    audio.update();
    EXPECT_THAT(finished, ElementsAre("tune.wav"));
}

TEST_P(Sounds, APausedSoundWaits) {
    const SoundId tune = play("tune.wav");
    audio.pause(tune);
    playOut(play("click.wav"));
    EXPECT_EQ(audio.state(tune), SoundState::Paused);
    audio.resume(tune);
    playOut(tune);
    EXPECT_THAT(finished, ElementsAre("click.wav", "tune.wav"));
}

TEST_P(Sounds, ACallbackMayStopAndStartSounds) {
    const SoundId loop = play("tune.wav", true);
    // Started without the fixture's play, so this first click records nothing; the single
    // "click.wav" expected below comes from the one started inside the callback.
    const SoundId click = audio.play("click.wav");
    SoundId next = kNoSound;
    audio.setFinishCallback(click, [&](SoundId, const std::string&) {
        audio.uncacheAll();
        next = play("click.wav");
    });
    playOut(click);
    playOut(next);
    EXPECT_EQ(audio.state(loop), SoundState::Stopped);
    EXPECT_THAT(finished, ElementsAre("click.wav"));
}

TEST_P(Sounds, ChannelsAreFreedAndBadFilesReported) {
    // Looped sounds never end by themselves, so only stop can give their channels back.
    for (int i = 0; i < 100; ++i) audio.stop(audio.play("click.wav", true));
    EXPECT_NE(audio.play("click.wav"), kNoSound);
    EXPECT_EQ(audio.play("none.mp3"), kNoSound);
    EXPECT_THAT(missing, ElementsAre("missing sound none.mp3"));
    if (!hasDevice()) return;
    write("noise.mp3", "no sound");
    EXPECT_EQ(audio.play("noise.mp3"), kNoSound);
    EXPECT_THAT(missing, testing::Contains("damaged sound noise.mp3"));
}

INSTANTIATE_TEST_SUITE_P(, Sounds, testing::Bool(), [](const auto& run) { return run.param ? "Mixer" : "Silent"; });

}  // namespace
}  // namespace engine
