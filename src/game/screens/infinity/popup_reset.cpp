/*
 * Shows what a reset pays in soul stones, what is lost and what is kept, and lets the player go
 * ahead or close. Going ahead changes nothing here: it reports kResetInfinity, and a ResetRelay
 * that receives a child's result hands the same code on.
 */
#include "game/screens/infinity/popup_reset.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/infinity/infinity_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"

using namespace infinity;

namespace {

constexpr TextId kWhatIsLost = textId(48);
constexpr TextId kWhatIsKept = textId(49);
constexpr TextId kAdvice = textId(50);

}  // namespace

void ResetRelay::popCallback_Ok(Custom_Pop* child) {
    ui::relayResult(child, this, kResetInfinity);
}

void PopupReset::onInit() {
    // Its advice stands below the board, where the foot also hides the panel's difficulty.
    Sprite* board = ui::addSmallFrame(this, {.title = kReset, .foot = "reset_foot.png"});
    // The payout is read once, as the popup is built; the label does not follow later changes.
    ui::label(text(kResetPays, withCommas(player().getSoulStoneValueFromReset())), FontSize::Large)
        .color(ui::kGold)
        .outlined()
        .at(ui::centre(0, 12))
        .addTo(board);
    ui::label(kWhatIsLost, FontSize::Medium).centred().outlined().at(ui::centre(0, -10)).addTo(board);
    ui::label(kWhatIsKept, FontSize::Medium).color(ui::kMint).centred().outlined().at(ui::centre(0, -34)).addTo(board);
    ui::label(kAdvice, FontSize::Medium).color(ui::kAmber).outlined().at(ui::bottom(0, -3)).addTo(board);
    // Reports without closing; closing is left to whoever receives the report.
    ui::button(ui::kBlueButton)
        .caption(kReset)
        .at(ui::bottom(-30, 26))
        .onTap([this] { report(kResetInfinity); })
        .addTo(board);
    ui::button(ui::kGreyButton).caption(kClose).at(ui::bottom(30, 26)).onTap([this] { close(); }).addTo(board);
}
