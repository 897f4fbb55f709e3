/*
 * Builds full-stop notices with one button from a shared layout. Each subclass hands its text ids
 * and the button's action to the base constructor, and `onInit` later reads them from `notice_` to
 * lay out the board. The server-check notice extends that layout with an unseen button that counts
 * taps.
 */
#include "game/ui/notices.h"

#include "engine/host/log.h"
#include "game/player/data_manager.h"
#include "game/ui/frames.h"
#include "game/ui/platform.h"

namespace {

void visitCommunityAndQuit() {
    // The page is asked for first, while the game still runs to hand the request over.
    ui::openCommunityPage();
    ui::quitGame();
}

}  // namespace

void NoticePopup::onInit() {
    lockBackKey();
    // No cross, and the back key is locked above, so the player is led to the notice's button.
    auto* board = ui::addSmallFrame(this, {.title = notice_.title, .cross = std::nullopt});
    message_ = ui::label(notice_.message, FontSize::Large)
                   .centred()
                   .color(ui::kSilver)
                   .outlined()
                   .at(ui::centre(0, 4))
                   .addTo(board);
    ui::label(notice_.note, FontSize::Medium).color(ui::kSkyBlue).outlined().at(ui::centre(0, -32)).addTo(board);
    ui::button(ui::kLongButton)
        .caption(notice_.button, FontSize::Medium)
        .at(ui::bottom(0, 26))
        .onTap(notice_.action)
        .addTo(board);
}

void NoticePopup::popCallback_Ok(const Custom_Pop* popup) {
    engine::log(formatText("TagNum %d", popup->getResult()));
}

PopupConnectError::PopupConnectError()
    : NoticePopup({.title = {"main", 224},
                   .message = TextId{"main", 225},
                   .note = {"main", 157},
                   .button = {"main", 155},
                   .action = ui::quitGame}) {}

PopupNeedUpdate::PopupNeedUpdate()
    : NoticePopup({.title = {"main", 150},
                   .message = TextId{"main", 151},
                   .note = {"main", 152},
                   .button = {"main", 153},
                   .action = ui::openStorePage}) {}

PopupServerCheck::PopupServerCheck()
    : NoticePopup({.title = {"main", 200},
                   .message = TextId{"main", 201},
                   .note = {"main", 202},
                   .button = {"main", 51},
                   .action = visitCommunityAndQuit}) {}

void PopupServerCheck::onInit() {
    // The base lays out the board first; the unseen, silent button is then added to the popup
    // itself, not to the board.
    NoticePopup::onInit();
    const auto count = [this] { countHiddenTap(); };
    ui::button(ui::kCloseButton).opacity(0).sound("").at(ui::topLeft(10, -12)).onTap(count).addTo(this);
}

void PopupServerCheck::countHiddenTap() {
    constexpr int kTapsToPass = 10;
    // The tap is counted before the test: the ninth returns, the tenth passes, and an eleventh
    // would return again, so the steps below run once.
    if (++hiddenTaps_ != kTapsToPass) return;
    player().setIsVersionPopup(false);
    close();
}
