/*
 * Plays music and effects through the sound managers and checks the outcome in the audio engine
 * itself, by sound id. The tests cover which music gives way to which, how the switches and
 * volumes act on sounds already playing and on later ones, and when an end callback runs. Switches
 * are kept in the save store, so some tests flip them there instead of through a manager.
 */
#include "engine/host/device.h"
#include "game/ui/builders.h"
#include "game/ui/simple_sound_manager.h"
#include "support/ui_fixture.h"

namespace {

using Sound = UiFixture;

const std::string kMusic = "sounds/bg3.mp3";
const std::string kOtherMusic = "sounds/bg_story.mp3";
const std::string kEffect = "sounds/pop01.mp3";

SoundState stateOf(SoundId id) {
    return Audio::instance().state(id);
}

TEST_F(Sound, MusicIsNotRestartedAndReplacesOtherMusic) {
    const SoundId first = sounds().playBgm(kMusic);
    // The last argument keeps the music already playing, so two pieces sound at once until the
    // next call.
    const SoundId other = sounds().playBgm(kOtherMusic, true, false);
    EXPECT_TRUE(sounds().isBgmPlaying(first));

    // Paths are compared without regard to case: the running sound's id comes back instead of a
    // new one, and the other music stops.
    EXPECT_EQ(sounds().playBgm("SOUNDS/BG3.mp3"), first);
    EXPECT_EQ(stateOf(other), SoundState::Stopped);

    sounds().pauseAllBgm();
    EXPECT_FALSE(sounds().isBgmPlaying(kMusic));
    sounds().resumeBgm(kMusic);
    EXPECT_TRUE(sounds().isAnyBgmPlaying());

    EXPECT_EQ(sounds().playBgm(""), kNoSound);
    EXPECT_FALSE(sounds().isAnyBgmPlaying());
}

TEST_F(Sound, SwitchingOffSilencesEffectsButLetsMusicFinish) {
    const SoundId music = sounds().playBgm(kMusic);
    const SoundId effect = sounds().playEffect(kEffect, true);
    sounds().setBgmOn(false);
    sounds().setEffectOn(false);

    EXPECT_EQ(sounds().playBgm(kOtherMusic), kNoSound);
    EXPECT_EQ(sounds().playEffect(kEffect), kNoSound);
    EXPECT_EQ(stateOf(music), SoundState::Playing);
    EXPECT_EQ(stateOf(effect), SoundState::Stopped);
}

TEST_F(Sound, TheSimpleManagerFollowsTheSaveAtOnce) {
    for (const bool on : {false, true}) {
        // Writes past the manager, which must therefore look the switch up at each play and not
        // keep a copy.
        saveStore().setBoolForKey(C_SOUND_MGR::kEffectsKey, on, kNoFlush);
        EXPECT_EQ(C_SOUND_MGR_01::instance().playEffect(kEffect) != kNoSound, on);
    }
}

TEST_F(Sound, VolumesAreClampedAndMultiplied) {
    const SoundId music = sounds().playBgm(kMusic, true, true, 0.5f);
    // The volume asked for is held between 0 and 1, and on running music it replaces the 0.5 it
    // was started with. The 0.25 has to come last, because the next piece starts at 0.25 times its
    // own 0.5, which is 0.125.
    for (const auto& [asked, given] : {std::pair{1.5f, 1.f}, {-0.2f, 0.f}, {0.25f, 0.25f}}) {
        sounds().setBgmVolume(asked);
        EXPECT_EQ(Audio::instance().volume(music), given);
    }
    EXPECT_EQ(Audio::instance().volume(sounds().playBgm(kOtherMusic, true, true, 0.5f)), 0.125f);
}

TEST_F(Sound, OnlyASoundThatEndsByItselfCallsBack) {
    std::vector<SoundId> ended;
    const auto note = [&](SoundId id, const std::string&) {
        ended.push_back(id);
        // Calling back into the manager from the callback must be possible and must not report the
        // ending sound twice.
        sounds().stopAllEffects();
    };
    sounds().stopEffect(sounds().playEffect(kEffect, false, 1, note));
    const SoundId finished = sounds().playEffect(kEffect, false, 1, note);
    step(2);
    EXPECT_EQ(ended, std::vector{finished});
}

TEST_F(Sound, AClickObeysTheSwitchThatItsOwnButtonFlips) {
    const auto flip = [] {
        saveStore().setBoolForKey(C_SOUND_MGR::kEffectsKey, !saveStore().getBoolForKey(C_SOUND_MGR::kEffectsKey),
                                  kNoFlush);
    };
    ui::button("button_short_on.png").onTap(flip).addTo(scene());
    for (const SoundState expected : {SoundState::Stopped, SoundState::Playing}) {
        // Ids rise by one with each sound, so this is the id the click will get if it plays. No
        // other sound may start in between.
        const SoundId next = Audio::instance().play(kEffect) + 1;
        input().touchBegan({135, 240});
        input().touchEnded({135, 240});
        EXPECT_EQ(stateOf(next), expected);
    }
}

TEST_F(Sound, VibrationFollowsItsSwitch) {
    struct Shaker : Device {
        void vibrate(float seconds) override { total += seconds; }
        float total = 0;
    };
    ScopedService<Device, Shaker> device;
    // Asked for while the switch is off, so this second never reaches the device and the total is
    // 2, not 3.
    sounds().setVibrate(1);
    sounds().setVibrateOn(true);
    sounds().setVibrate(2);
    EXPECT_EQ(device->total, 2);
}

}  // namespace
