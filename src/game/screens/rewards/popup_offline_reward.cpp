#include "game/screens/rewards/popup_offline_reward.h"

#include "engine/host/device.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/rewards/offline_reward.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kNoVideoTitle{"main", 213};
constexpr TextId kNoVideo{"main", 214};
constexpr TextId kTitle{"main", 250};
constexpr TextId kEarnings{"main", 251};
constexpr TextId kTakeOnce{"main", 252};
constexpr TextId kForAVideo{"main", 253};
constexpr TextId kTakeTwice{"main", 254};
constexpr TextId kNote{"main", 255};
constexpr TextId kTakenOnce{"main", 215};

/// The button is narrowed, so that two fit side by side; its captions keep their width.
constexpr float kNarrowing = 0.8f;

C_Button* addChoice(Sprite* board, float x, std::function<void()> onTap) {
    return ui::button(ui::kLongButton).scaleX(kNarrowing).at(ui::bottom(x, 26)).onTap(std::move(onTap)).addTo(board);
}

void addCaption(C_Button* choice, TextId words, ui::TextSize size, float lift) {
    size.scaleX /= kNarrowing;
    ui::label(words, size).outlined().at(ui::centre(0, lift)).addTo(choice);
}

}  // namespace

void PopupOfflineReward::onInit() {
    lockBackKey();
    shown_ = player().takeTimeAwayToShow();
    const std::string earnings = text(kEarnings, player().getUserName(), shown_.seconds / 60,
                                      withCommas(shown_.experience), withCommas(shown_.gold));

    Sprite* board = ui::addSmallFrame(this, {.title = kTitle, .cross = {}});
    addCaption(addChoice(board, -40, [this] { takeOnce(); }), kTakeOnce, FontSize::Medium, 0);
    C_Button* twice = addChoice(board, 40, [this] { takeTwice(); });
    addCaption(twice, kTakeTwice, FontSize::Medium, -3);
    addCaption(twice, kForAVideo, FontSize::Small, 5);
    ui::label(earnings, FontSize::Large)
        .scaleX(1)
        .color(ui::kSilver)
        .outlined()
        .centred()
        .at(ui::centre(0, 4))
        .addTo(board);
    ui::label(kNote, FontSize::Medium).color(ui::kSkyBlue).outlined().at(ui::centre(0, -32)).addTo(board);
}

void PopupOfflineReward::onEnter() {
    Custom_Pop::onEnter();
    // In sight: what it shows comes into the top bar, as the roulette's prize does as its wheel comes to rest.
    player().landTimeAway(shown_.unshown);
}

void PopupOfflineReward::onExit() {
    player().landTimeAway(shown_.unshown);
    Custom_Pop::onExit();
}

void PopupOfflineReward::takeOnce() {
    ui::toast(ui::hub(), kTakenOnce, {.stay = 1.5f, .delay = 0.5f});
    close();
}

void PopupOfflineReward::takeTwice() {
    if (player().goldTicketSparesVideos()) {
        offline::payDouble(shown_);
        return close();
    }
    // The video's answer pays the second half; the box goes at once, so that nothing asks for it twice.
    player().offerTimeAwayForVideo(shown_);
    if (!claimAdReward(AdReward::OfflineDouble)) {
        // No video to show: the box stays, and says so.
        player().offerTimeAwayForVideo({});
        return service<MessageBoxes>().show(text(kNoVideoTitle), text(kNoVideo));
    }
    confirmVideoToTesters();
    close();
}
