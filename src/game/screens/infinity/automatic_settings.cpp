/*
 * Gives the automatic reset and restart popups one shared slider form. Each subclass supplies its
 * texts, range and starting value, and its save() writes the chosen number back to the player
 * state.
 */
#include "game/screens/infinity/automatic_settings.h"

#include "game/player/data_manager.h"
#include "game/screens/infinity/infinity_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/items/card_results.h"

using namespace infinity;

namespace {

constexpr TextId kOk = textId(45);
constexpr TextId kRestartLine = textId(52);
constexpr TextId kRestartTitle = textId(53);
constexpr TextId kResetTitle = textId(90);
constexpr TextId kResetLine = textId(91);
constexpr TextId kSaved{"main", 138};
constexpr int kMostStagesBack = 300;

}  // namespace

void StageSettingPopup::onInit() {
    // Copies the text id, so the function refers to nothing in the popup.
    const auto describe = [format = setting_.line](Label& line, int value) { line.setString(text(format, value)); };
    addFrame(setting_.title);
    // The slider is given the member itself, which chosen() reads for save().
    addSlider(setting_.value,
              {.least = setting_.least, .most = setting_.most, .describe = describe, .stepButtons = true});
    addSaveButton(kOk, kSaved);
    addCloseButton(kClose);
}

void StageSettingPopup::onBtnClickCallbackFnc(Node* sender, TouchPhase phase) {
    // Saved first, so that whoever gets the report finds the new number in the player state.
    if (phase == TouchPhase::Ended) save();
    Custom_Pop::onBtnClickCallbackFnc(sender, phase);
}

void StageSettingPopup::popCallback_Sell(Custom_Pop* popup) {
    ui::relayAnswer(popup, this, CardResult::SellItem);
}

// The range runs from kEarliestReset to the best stage as it stood when the popup was made. The
// infinity panel opens this popup only once the best stage has reached kEarliestReset, which keeps
// the lower end from passing the upper.
PopupAutoReset::PopupAutoReset()
    : StageSettingPopup({.title = kResetTitle,
                         .line = kResetLine,
                         .least = family::BattleSettings::kEarliestReset,
                         .most = player().getInfinityMax(),
                         .value = player().getAutoReset()}) {}

void PopupAutoReset::save() {
    player().setAutoReset(chosen());
}

PopupAutoRestart::PopupAutoRestart()
    : StageSettingPopup({.title = kRestartTitle,
                         .line = kRestartLine,
                         .least = 0,
                         .most = kMostStagesBack,
                         .value = player().getAutoRestartStage()}) {}

void PopupAutoRestart::save() {
    player().setAutoRestartStage(chosen());
}
