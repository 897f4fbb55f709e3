/*
 * Adds card buttons whose colour, caption and action follow from whether the item is worn when the
 * card is built.
 */
#include "game/screens/equipment/card_buttons.h"

C_Button* addWearButton(GearCard* card, float x, bool worn, int equipResult, int unequipResult) {
    C_Button* button = worn ? card->addReportButton(x, ui::kRedButton, CardText::Unequip, unequipResult)
                            : card->addReportButton(x, ui::kRedButton, CardText::Equip, equipResult);
    button->setSoundName("sounds/button1.mp3");
    return button;
}

C_Button* addSellButton(GearCard* card, float x, bool worn, std::function<void()> sell) {
    // The lock is checked at the press, not when the button is built, so a lock set while the card
    // is open still counts.
    C_Button* button = card->addButton(x, worn ? ui::kGreyButton : ui::kGreenButton, CardText::Sell, [card, sell] {
        if (!card->refuseIfLocked()) sell();
    });
    button->setActive(!worn);
    return button;
}

C_Button* addResetButton(GearCard* card, float x, std::function<void()> action) {
    constexpr std::size_t kLongCaptionBytes = 13;
    C_Button* button = card->addButton(x, ui::kBlueButton, CardText::Reset, std::move(action));
    // The length is in bytes, so a caption in a multi-byte script is narrowed at fewer than 13
    // letters.
    if (text(CardText::Reset).size() >= kLongCaptionBytes) button->getTitleLabel()->setScaleX(0.7f);
    return button;
}
