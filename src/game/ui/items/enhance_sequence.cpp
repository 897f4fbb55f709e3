/*
 * Runs enhancement tries and paces what the player sees of them. Each try is decided at once by
 * the item manager, and hammerThen() only delays the step that shows it. After a banner,
 * setAutoItemUpgrade() either hands the buttons back or starts the next try, so an automatic run
 * is a loop of timed actions that ends when the flag drops, the rolls run short or the ceiling is
 * reached.
 */
#include "game/ui/items/enhance_sequence.h"

#include "engine/actions/actions.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/items/timed_effect.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr const char* kSuccessSound = "sounds/upgrade_success.mp3";

}  // namespace

EnhanceSequence* EnhanceSequence::add(Setup setup) {
    // Read before the setup is moved from in the next line.
    Node* popup = setup.popup;
    return ui::place(make<EnhanceSequence>(std::move(setup))).addTo(popup);
}

void EnhanceSequence::tryOnce() {
    succeeded_ = itemManager().enhanceItem(setup_.card->item());
    hammerThen(&EnhanceSequence::setUpgrade);
}

void EnhanceSequence::runAutomatically() {
    setup_.allowButtons(false);
    tryOnce();
}

void EnhanceSequence::runAtOnce() {
    succeeded_ = itemManager().enhanceItemAtOnce(setup_.card->item());
    hammerThen(&EnhanceSequence::setUpgrade);
}

void EnhanceSequence::runToGoal() {
    succeeded_ = itemManager().enhanceItemAtOnce(setup_.card->item());
    hammerThen(&EnhanceSequence::setUpgradeAtOnceResult);
}

void EnhanceSequence::hammerThen(Step next) {
    ui::openPopup(E_POPUPLIST::ItemUpgradeAni, setup_.popup);
    runAction(act::after(kEnhanceEffect.seconds, [this, next] { (this->*next)(); }));
}

void EnhanceSequence::setUpgrade() {
    playSound(succeeded_ ? kSuccessSound : "sounds/upgrade_fail.mp3");
    setup_.card->showOutcome(succeeded_ ? "upgrade_success.png" : "upgrade_fail.png");
    setup_.card->refreshItemInfo();
    runAction(act::after(1, [this] { setAutoItemUpgrade(); }));
}

void EnhanceSequence::setAutoItemUpgrade() {
    const C_ITEM* item = setup_.card->item();
    // A single try ends here as well, so the buttons are handed back even if they were never taken
    // away.
    if (!item || !player().getIsAutoUpgrade()) return setup_.allowButtons(true);
    // The item's level is the number of rolls needed to go on: at level 30, 29 rolls end the run.
    if (player().getEnhanceRoll() < item->nLv) return stopRun(EnhanceText::TooFewRolls);
    if (item->nEnhance >= setup_.ceiling) return stopRun(EnhanceText::AtLimit);
    player().setIsEnhanced(true);
    tryOnce();
}

void EnhanceSequence::stopRun(TextId reason) {
    setup_.allowButtons(true);
    // Lowering the flag keeps a later single try from carrying on as a run.
    player().setIsAutoUpgrade(false);
    ui::toast(setup_.popup, reason);
}

void EnhanceSequence::setUpgradeAtOnceResult() {
    playSound(kSuccessSound);
    setup_.card->refreshItemInfo();
    ui::openPopup(E_POPUPLIST::AutoUpgradeResult, setup_.popup);
    player().setIsEnhanced(true);
}
