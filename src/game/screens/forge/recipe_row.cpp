/*
 * Draws one recipe as a row and opens its confirmation. The row's place in the list decides the
 * recipe: index 0 is recipe 1, so the stones fill indexes 0 to 24 and items follow.
 */
#include "game/screens/forge/recipe_row.h"

#include "game/player/data_manager.h"
#include "game/screens/forge/craft_texts.h"
#include "game/ui/items/gear_cells.h"
#include "game/ui/popup_manager.h"

using namespace ui;

namespace {

constexpr TextId kNote{"craft", 24};
constexpr int kItemStars = 10;

}  // namespace

void C_Craft_Long_Slot::build() {
    recipe().makesStone() ? addStone() : addItem();
    label(recipe().name(), FontSize::Large).anchor(kLeft).at(centre(-58, 11)).addTo(background_);
    label(recipe().description(), FontSize::Medium)
        .color(kBeige)
        .anchor(kTopLeft)
        .at(centre(-58, 4))
        .addTo(background_);
    addNote(kNote);
    button_ = button(ui::kRowPlumButton)
                  .caption(CraftText::Craft)
                  .at(centre(81))
                  .onTap([this] { confirm(); })
                  .addTo(background_);
    // Must come last, because it repaints the button created just above.
    setUpdate();
}

void C_Craft_Long_Slot::addStone() {
    sprite(recipe().picture()).scale(2).at(left(24, 3)).addTo(background_);
    auto* bar = sprite("popup_name_bar.png").at(left(24, -18)).onTop().addTo(background_);
    // The name is squeezed into a width of 40 to stay within the small bar under the stone.
    label(recipe().name(), FontSize::Medium).scaleX(0.9f).fit(40).outlined().addTo(bar);
}

void C_Craft_Long_Slot::addItem() {
    sprite(gradeFrame(Recipe::kItemGrade)).at(left(22)).addTo(background_);
    sprite(recipe().picture()).scale(1.5f).at(left(22)).addTo(background_);
    bitmapLabel(formatText("lv.%d", Recipe::kItemLevel)).scale(0.75f).anchor(kLeft).at(left(6, 12)).addTo(background_);
    sprite(itemStars(kItemStars)).at(left(22, -13)).addTo(background_);
}

void C_Craft_Long_Slot::setUpdate() {
    // Needs both the materials and the diamonds, whereas the confirmation's button looks at the
    // materials alone.
    button_->setPicture(recipe().isAffordable() ? ui::kRowButton : ui::kRowDullButton);
}

void C_Craft_Long_Slot::confirm() {
    // The choice must be stored before the card opens, since the card reads the chosen recipe
    // while it builds itself.
    recipe().choose();
    openCardFor(E_POPUPLIST::CraftItem, layer());
}
