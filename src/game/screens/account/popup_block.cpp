/*
 * Words the sanction notice from the player's block state and counts a timed suspension down on
 * screen. The constructor picks the title and message once; from then on a tick each second lowers
 * the stored time and rewrites the message from it. The remaining time thus lives in the player's
 * record, not in the popup.
 */
#include "game/screens/account/popup_block.h"

#include "engine/text/label.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/platform.h"

namespace {

constexpr TextId kBlockTitle{"main", 154};
constexpr TextId kQuit{"main", 155};
constexpr TextId kSuspended{"main", 156};
constexpr TextId kNote{"main", 157};
constexpr TextId kSuspensionOver{"main", 158};
constexpr TextId kClosed{"main", 159};
constexpr TextId kMovedTitle{"main", 222};
constexpr TextId kMoved{"main", 223};

bool hasMoved() {
    return player().getBlockType() == BlockType::OtherDevice;
}

}  // namespace

std::string sanctionText() {
    if (player().getBlockType() == BlockType::Game) return text(kClosed);
    if (player().getBlockType() != BlockType::GameForATime) return "";
    return text(kSuspended, C_STATIC_CLASS::intToTimeFormat2(static_cast<int>(player().getGameBlockTime())));
}

SanctionNotice::SanctionNotice(bool tellsOfOtherDevice)
    : NoticePopup({.title = tellsOfOtherDevice && hasMoved() ? kMovedTitle : kBlockTitle,
                   .message = tellsOfOtherDevice && hasMoved() ? text(kMoved) : sanctionText(),
                   .note = kNote,
                   .button = kQuit,
                   .action = ui::quitGame}) {}

void SanctionNotice::onInit() {
    NoticePopup::onInit();
    schedule(&SanctionNotice::update1, 1);
}

void SanctionNotice::update1() {
    if (player().getBlockType() != BlockType::GameForATime) return unschedule(&SanctionNotice::update1);
    // The time is unsigned, so zero is ruled out before the subtraction, which would otherwise
    // wrap to a huge wait. From 1 the tick stores 0 and still shows the suspension; the next one
    // announces its end and stops.
    if (const unsigned left = player().getGameBlockTime(); left > 0) {
        player().setGameBlockTime(left - 1);
        messageLabel()->setString(sanctionText());
    } else {
        messageLabel()->setString(text(kSuspensionOver));
        unschedule(&SanctionNotice::update1);
    }
}
