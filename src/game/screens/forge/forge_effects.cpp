/*
 * Ends a crafting effect by closing its popup, then opens the result card on the hub with a sound,
 * so the card does not hang from the popup just closed.
 */
#include "game/screens/forge/forge_effects.h"

#include "game/screens/forge/recipe.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"
#include "game/ui/sound_manager.h"

void PopupStoneCraftAni::setClosePop() {
    close();
    presentCrafted(Recipe::chosen().makesStone() ? E_POPUPLIST::CraftStoneResult : E_POPUPLIST::CraftItemResult,
                   ui::hub());
}

void PopupStoneResetAni::setClosePop() {
    close();
    presentCrafted(E_POPUPLIST::CraftStoneResult, ui::hub());
}

void presentCrafted(E_POPUPLIST card, Node* parent) {
    ui::openPopup(card, parent);
    playSound("sounds/getstone_02.mp3");
}
