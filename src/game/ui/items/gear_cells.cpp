/*
 * Draws an item, a stone or a drawn material in a cell and opens the card that belongs to it.
 * Items and stones share addFace, which builds all the common marks at once and hides those that
 * do not apply, so that later setters only switch visibility. Materials get just an icon and an
 * amount. Which card opens depends on the popup type, which setSlot sets for stones and materials.
 */
#include "game/ui/items/gear_cells.h"

#include "game/core/build_settings.h"
#include "game/items/grocery.h"
#include "game/items/item_manager.h"
#include "game/items/stone.h"
#include "game/ui/builders.h"
#include "game/ui/effects.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr const char* kEquipSound = "sounds/equipment.mp3";

std::string enhancementText(const Gear& gear) {
    return formatText("+%d", gear.nEnhance);
}

}  // namespace

std::string gradeFrame(int grade) {
    constexpr std::array<const char*, ITEM::kTopGrade + 1> kLetters{"e", "d", "c", "b", "a", "s", "ss", "sss"};
    // Grade 7 gives "item_line_sss.png", while 8 or -1 falls back to "e". Raising kTopGrade needs
    // another letter above: std::array would fill the gap with a null pointer and still compile.
    return formatText("item_line_%s.png", kLetters[grade >= 0 && grade <= ITEM::kTopGrade ? grade : 0]);
}

std::string itemStars(int count) {
    return formatText("item_star_a_%02d.png", count);
}

void GearCell::setSlot(const C_ITEM* item, bool equipEffect) {
    addBackground(item->nUniqueNum);
    addFace(*item, {.frame = gradeFrame(item->eGrade),
                    .icon = item->iconFrame(),
                    .iconScale = item->eType < ITEM::kRing ? 1.5f : 1.1f,
                    .stars = itemStars(item->nStar)});
    if (equipEffect) setEquipEffect();
}

Node* GearCell::addFace(const Gear& gear, const Face& face) {
    using namespace ui;
    Node* frame = addFrame(face.frame);
    if (!face.icon.empty()) sprite(face.icon).scale(face.iconScale).addTo(frame);
    bitmapLabel(formatText("lv.%d", gear.nLv)).anchor(kLeft).scale(0.75f).at(centre(-15, 13)).addTo(frame);
    sprite(face.stars).at(centre(0, -14)).addTo(frame);
    // The label is made even at level 0 and merely hidden, since setEnhanceLevel can reveal it but
    // not create it.
    enhancement_ = bitmapLabel(enhancementText(gear)).anchor(kRight).scale(0.75f).at(centre(14, 13)).addTo(frame);
    enhancement_->setVisible(gear.nEnhance != 0);

    selectMark_ = sprite("item_select.png").visible(gear.isSelect).addTo(frame);
    wornMark_ = sprite("item_equipment.png").visible(gear.isEquipment).addTo(frame);
    newMark_ = sprite("main_noti.png").at(centre(16, 16)).visible(gear.isNew).addTo(frame);
    // isSale means that selling is allowed, so the lock shows when it is false.
    lockMark_ = sprite("btn_lock.png").at(centre(0, -lockDrop_)).opacity(150).visible(!gear.isSale).addTo(frame);
    return frame;
}

void GearCell::show(Node* mark, bool shown) {
    if (mark) mark->setVisible(shown);
}

void GearCell::setEnhanceLevel() {
    if (!enhancement_) return;
    // The label may still be hidden from level 0, so it is revealed before an item that has just
    // reached 1 gets its "+1".
    enhancement_->setVisible(true);
    if (const C_ITEM* item = itemManager().getItemFromUniqueNum(getItemUniqueNum())) {
        enhancement_->setString(enhancementText(*item));
    }
}

void GearCell::setEquipEffect() {
    playSound(kEquipSound);
    ui::skeleton("ui/spine/level_up/effect_02").playOnce("idle", 1).timeScale(1.5f).scale(0.2f).onTop().addTo(this);
}

void C_Inventory_Slot::setSlot(const C_STONE* stone, bool equipEffect) {
    addBackground(stone->nStoneUniqueNum);
    // This overwrites any earlier popup type, so a caller that wants another card must set it
    // after setSlot.
    setPopupType(CellCard::DrawnStone);
    Node* frame = addFace(*stone, {.frame = gradeFrame(0),
                                   .icon = stone->iconFrame(),
                                   .iconScale = 1.5f,
                                   .stars = formatText("stone_star_%03d.png", stone->nStar)});
    resetMark_ = ui::sprite("main_button_select.png").scale(0.9f).at(ui::centre(-14, -14)).addTo(frame);
    setResetStone(!stone->isReset);
    if (equipEffect) setEquipEffect();
}

void C_Inventory_Slot::setSlot(const C_GROCERY* material, bool) {
    Node* background = addBackground(material->nGroceryUniqueNum);
    // With this type setDescriptionPopup does nothing. As addFace is not called either, the mark
    // setters find null and do nothing.
    setPopupType(CellCard::None);
    ui::sprite(materialIcon(material->eGroceryType)).scale(1.5f).addTo(background);
    ui::bitmapLabel(std::to_string(material->nGroceryValue)).scale(0.75f).at(ui::centre(0, -14)).addTo(background);
}

void C_Inventory_Slot::setEquipEffect() {
    // In test mode only the sound plays, without the animation.
    if (buildSettings::isTestMode()) return playSound(kEquipSound);
    GearCell::setEquipEffect();
}

void C_Inventory_Slot::setDescriptionPopup() {
    const CellCard card = getPopupType();
    // The order of CellCard matters here: values below Stone are left to the item cell, those from
    // Stone up to None open a stone card, and None or above opens nothing. A new value must be
    // placed accordingly.
    if (card < CellCard::Stone) return GearCell::setDescriptionPopup();
    if (card >= CellCard::None) return;
    selectStone();
    openCard(card == CellCard::Stone ? E_POPUPLIST::StoneItem : E_POPUPLIST::StoneGachaItem);
}

void C_Package_Slot::setEquipEffect() {
    playSound(kEquipSound);
    ui::landingSparks().addUnlessSavingBattery(this);
}

void C_Package_Slot::setDescriptionPopup() {
    selectItem();
    // The item is selected in either case, but the preview opens only for the zero value of
    // CellCard.
    if (getPopupType() == CellCard{}) openItemCard(CellCard::PackagePreview);
}
