/*
 * Drives a spin as a chain of delayed actions on the popup: setRouletteReady locks the controls
 * and settles the outcome, setRouletteStart brings the wheel to rest, setReward reveals the prize
 * and setJackpotParticle unlocks the way out. sector_ carries the outcome along the chain, and
 * unshown_ holds the counters back until the reveal. Start is usable again half a second before
 * the popup can be closed, so the last step of one spin can fall into the next; spinning_ tells
 * the two cases apart.
 */
#include "game/screens/shop/popup_roulette.h"

#include "engine/actions/actions.h"
#include "engine/host/device.h"
#include "game/core/build_settings.h"
#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/options/switches.h"
#include "game/screens/shop/roulette_prizes.h"
#include "game/screens/shop/video_button.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kRouletteTitle{"pop_roulette", 1};
constexpr TextId kRules{"pop_roulette", 2};
constexpr TextId kJackpotContents{"pop_roulette", 3};
constexpr TextId kStart{"pop_roulette", 4};
constexpr TextId kStop{"pop_roulette", 5};
/// The prizes of the sectors follow it.
constexpr TextId kPrizeTitle{"pop_roulette", 8};
// Bounds the prize texts: 9 to 16 leave room for eight sectors, and a ninth would show this line
// as its prize.
constexpr TextId kNoSpins{"pop_roulette", 17};
constexpr TextId kReminder{"main", 326};

// The count and the times are passed as functions, so that the button reads the player's state
// when it needs it and not once at the start.
constexpr VideoButton::Offer kSpinForVideo{.picture = ui::kBlueButton,
                                           .caption = {"pop_roulette", 7},
                                           .captionLift = -2,
                                           .reward = AdReward::Roulette,
                                           .leftToday = [] { return player().getRouletteAdsCount(); },
                                           .countLine = {"pop_roulette", 6},
                                           .noneLeft = {"pop_roulette", 18},
                                           .noVideoTitle = {"main", 213},
                                           .noVideo = {"main", 214},
                                           .lastTime = [] { return static_cast<unsigned>(player().getAdmobAdsTime()); },
                                           .storeTime = [](int now) { player().setAdmobAdsTime(now); }};

constexpr const char* kSpinSound = "sounds/casino.mp3";
constexpr ui::Spot kWheelAt = ui::centre(0, 70);
constexpr int kWheelTrack = 1;
constexpr float kSecondsUntilItStopsItself = 10;
// Must cover the whole stopping animation, or the prize shows while the wheel still turns. At the
// wheel's time scale of 0.8, eleven seconds play 8.8 seconds of it.
constexpr float kSecondsToComeToRest = 11;

void remindTomorrow() {
    // Counted in seconds from the spin, not from midnight: a spin at 21:00 asks for a reminder at
    // 21:00 the next day.
    constexpr int kDay = 86400;
    constexpr int kNotificationId = 7;
    remindPlayer(text(kReminder), kDay, kNotificationId);
}

}  // namespace

void PopupRoulette::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kRouletteTitle, .base = {}, .titleSize = FontSize::Large});
    background_ = frame.board;
    cross_ = frame.cross;
    wheel_ = ui::skeleton("ui/spine/roulette/gacha")
                 .loop("idle", kWheelTrack)
                 .timeScale(0.8f)
                 .scale(0.26f)
                 .at(kWheelAt)
                 .addTo(background_);
    ui::sprite("k_coin.png").scale(1.25f).at(ui::centre(-15, -50)).addTo(background_);
    spins_ = ui::label("", FontSize::Huge).color({200, 200, 200}).outlined().at(ui::centre(15, -50)).addTo(background_);
    addButtons();
    ui::label(kRules, FontSize::Medium).outlined().centred().at(ui::centre(0, -120)).addTo(background_);
    ui::label(kJackpotContents, FontSize::Medium)
        .color({255, 200, 0})
        .outlined()
        .centred()
        .at(ui::centre(0, -170))
        .addTo(background_);
    ui::animateOpening(background_);
}

void PopupRoulette::addButtons() {
    const auto control = [](const char* picture, TextId caption, float x) {
        return ui::button(picture).caption(caption, FontSize::Large, -1).scale(1.25f).at(ui::centre(x, -82));
    };
    start_ = control(ui::kAmberButton, kStart, -70).onTap([this] { setRouletteReady(); }).addTo(background_);
    stop_ = control(ui::kRedButton, kStop, 0).onTap([this] { setRouletteStart(); }).addTo(background_);
    // Start and stop are not usable at the same time: each step of a spin that enables one comes
    // after the other has been disabled.
    stop_->setUsable(false);
    video_ = ui::place(make<VideoButton>(kSpinForVideo)).scale(1.25f).at(ui::centre(70, -82)).addTo(background_);
    if (buildSettings::isTestMode()) {
        // The setter takes a change and not a total: 10 grants ten spins, just as -1 in spendSpin
        // takes one.
        const auto addSpins = [] { player().setRouletteCountNow(10); };
        ui::button(ui::kCloseButton).at(ui::topRight(-58, -66)).onTap(addSpins).addTo(background_);
    }
}

void PopupRoulette::draw() {
    // Read anew at each draw, so a spin spent or won by a video shows without a call from either.
    spins_->setString(formatText("x %d", player().getRouletteCountNow()));
}

void PopupRoulette::closePopup() {
    // The sound is started as a loop and would play on without the popup.
    sounds().stopEffect(kSpinSound);
    Custom_Pop::closePopup();
}

void PopupRoulette::onExit() {
    // Taken down before the wheel came to rest, as with its scene: no counter is to read short afterwards.
    unshown_.land();
    Custom_Pop::onExit();
}

void PopupRoulette::setClosable(bool closable) {
    // The cross and the back key are locked together, as either alone would leave a way out during
    // a spin.
    cross_->setActive(closable);
    lockBackKey(!closable);
}

void PopupRoulette::setRouletteReady() {
    // Tested before anything is locked or spent, so a tap without spins leaves the popup as it
    // was.
    if (player().getRouletteCountNow() < 1) return ui::toast(ui::hub(), kNoSpins, {.box = {150, 30}});

    spinning_ = true;
    setClosable(false);
    start_->setUsable(false);
    stop_->setUsable(true);
    video_->setUsable(false);
    // Must come before the timer below, since setRouletteStart picks its animation by the sector
    // rolled here.
    spendSpin();
    sounds().playEffect(kSpinSound, true);
    wheel_->setAnimation(kWheelTrack, "idle_rolling", true);
    runAction(act::after(kSecondsUntilItStopsItself, [this] { setRouletteStart(); }));
    remindTomorrow();
}

void PopupRoulette::spendSpin() {
    // Made before the first change and kept to the end of the function, so that the spent spin and
    // its prize belong to the same write.
    const C_JSON_MGR::OneWrite write;
    player().setRouletteCountNow(-1);
    sector_ = roulette::rollSector(chance());
    unshown_ = roulette::HeldPrize::pay(sector_);
    saveStore().flush();
}

/// The wheel comes to rest on the sector that the spin has paid.
void PopupRoulette::setRouletteStart() {
    stop_->setUsable(false);
    // Cancels the ten-second timer when stop was tapped first. Otherwise a tap at second 3 would
    // have the wheel stopped again at second 10, and the prize would come at 21 instead of 14. It
    // also drops a setJackpotParticle still waiting from the previous spin.
    stopAllActions();
    // Sector 3 plays "gacha_3" once, on the track of the rolling loop, which it thereby replaces.
    wheel_->setAnimation(kWheelTrack, formatText("gacha_%d", sector_), false);
    runAction(act::after(kSecondsToComeToRest, [this] { setReward(sector_); }));
}

void PopupRoulette::setReward(int sector) {
    spinning_ = false;
    start_->setUsable(true);
    sounds().stopEffect(kSpinSound);
    playSound(sector == roulette::kJackpot ? "sounds/quest_complete_01.mp3" : "sounds/quest_complete_02.mp3");
    unshown_.land();
    // Sector 3 reads text 8 + 3 = 11.
    service<MessageBoxes>().show(text(kPrizeTitle), text(kPrizeTitle + sector));
    runAction(act::after(0.5f, [this] { setJackpotParticle(); }));
}

void PopupRoulette::setJackpotParticle() {
    ui::particles("images/effects/level_up.plist").scale(0.75f).speed(0.5f).at(kWheelAt).addTo(background_);
    // The next spin may have begun already.
    if (spinning_) return;
    // Passed over while another spin runs, since that spin has locked the video button and the
    // exits for itself and reaches this step in its turn.
    video_->enableIfRested();
    setClosable(true);
}
