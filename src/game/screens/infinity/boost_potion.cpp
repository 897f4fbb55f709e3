/*
 * Shows one kind of boost potion and lets the player use one on the spot; the stock is read again
 * after a use that succeeds.
 */
#include "game/screens/infinity/boost_potion.h"

#include "game/player/data_manager.h"
#include "game/screens/infinity/infinity_texts.h"

namespace {

constexpr TextId kUse = infinity::textId(92);

}  // namespace

BoostPotion::BoostPotion(BoostKind kind, Node* panel) : kind_(kind), panel_(panel) {
    icon_ = ui::sprite(boostPotionPicture(kind)).addTo(this);
    stock_ = ui::label("", FontSize::Large).outlined().at({0, -14}).addTo(this);
    ui::button(ui::kGreenButton).caption(kUse).at({0, -32}).onTap([this] { use(); }).addTo(this);
    showStock();
}

void BoostPotion::showStock() {
    stock_->setString(formatText("x %d", boostOf(kind_).potions.get()));
}

void BoostPotion::use() {
    // A refusal leaves the count and the icon as they are.
    if (!useBoostPotion(kind_, {.panel = panel_})) return;
    showStock();
    boostSparkle().scale(0.25f).addUnlessSavingBattery(icon_);
}
