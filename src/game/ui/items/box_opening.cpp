/*
 * Grants a draw at once and then plays it back as a timed show. onInit() asks the subclass for the
 * results through setGacha(), whose add calls collect hidden cells in cells_, and the BoxLook it
 * returns steers the rest. Each step then schedules what follows: the emblem first, the box after
 * 1.4 seconds, a white flash at 3.1, and at 3.2 the frames, into which the results fly one by one.
 * The last to land opens its card, while the close button comes on a timer of its own.
 */
#include "game/ui/items/box_opening.h"

#include "engine/actions/actions.h"
#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "game/player/player_links.h"
#include "game/ui/builders.h"
#include "game/ui/effects.h"
#include "game/ui/items/grocery_manager.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/sound_manager.h"

using namespace ui;

namespace {

constexpr TextId kClose{"pop_gacha_ani", 2};
constexpr int kTrack = 1;
constexpr float kFlight = 0.3f;
constexpr float kPauseBeforeLast = 0.5f;
/// On top of every popup's dimming: the results stand on no board, so the list and the notes beneath have to recede
/// almost wholly, or the results, the close button and the words beneath run together.
constexpr int kBackdropOpacity = 200;

std::string colorName(BoxColor color) {
    // Indexed by BoxColor, so the order has to follow the enum. The names complete the box's
    // animation names, such as open_red and idle_red.
    constexpr std::array kNames{"", "red", "blue", "green", "gold", "silver", "stone"};
    return kNames[static_cast<std::size_t>(color)];
}

}  // namespace

ResultGrid ResultGrid::fitting(int count) {
    // Rounds up to whole rows of five and keeps one row for an empty draw. Six results give (6 +
    // 4) / 5 = 2 rows, so the frames start at -40 instead of -70 and the button stands at -170.
    const int rows = std::max((count + 4) / 5, 1);
    return {.rows = rows, .first = {-90, rows > 1 ? -40 : -70}, .closeButtonY = -130.f - 20.f * rows};
}

ResultGrid ResultGrid::twoOrFourRows(int count) {
    if (count <= 10) return {.rows = 2, .pitch = {46, -46}, .closeButtonY = -170};
    return {.rows = 4, .first = {-90, -40}, .closeButtonY = -200};
}

void BoxOpening::onInit() {
    lockBackKey();
    addChild(ColorLayer::create(kBlack.withAlpha(kBackdropOpacity)), kBottomZ);
    // The look has to be stored before the intro starts, which reads the emblem from it. Until
    // setGacha() returns, look_ still holds its defaults.
    look_ = setGacha();
    setGachaIntro();
}

void BoxOpening::closePopup() {
    // The results are cleared before the base class closes the popup, since its cells are picked
    // out by this popup's pointer.
    inventory().removeResultsOf(this);
    groceryManager().removeAllGachaGrocery();
    Custom_Pop::closePopup();
}

void BoxOpening::addItem(const C_ITEM* item) {
    addResult(inventory().createGachaSlot(item, this), CellCard::DrawnItem);
}

void BoxOpening::addPackageItem(const C_ITEM* item) {
    addResult(inventory().createPackageSlot(item, this), CellCard::DrawnItem);
}

void BoxOpening::addStone(const C_STONE* stone) {
    addResult(inventory().createStoneGachaSlot(stone, this), CellCard::DrawnStone);
}

void BoxOpening::addMaterial(const C_GROCERY* material) {
    addResult(inventory().createGroceryGachaSlot(material, this), CellCard::None);
}

void BoxOpening::addResult(C_Inventory_Slot* cell, CellCard card) {
    // A skipped null leaves no gap: five draws of which one gives null make a resultCount() of 4,
    // and the flights are timed by that number. A cell that is kept waits hidden above the centre
    // until flyResult() shows it.
    if (!cell) return;
    cell->setPopupType(card);
    cells_.emplace_back(place(cell).at(centre(0, 75)).hidden().onTop().addTo(this));
}

// Neither onInit() nor the add methods call this, so a setGacha() that wants its draw saved at
// once calls it after granting. The local save is flushed before the upload starts.
void BoxOpening::commit() {
    saveStore().flush();
    service<PlayerServerLink>().onHttpPostUserDataAutoSave();
}

Vec2 BoxOpening::framePosition(int index) const {
    const ResultGrid& grid = look_.grid;
    // Index 7 in rows of five is column 2 of row 1: with the default pitch that is 92 to the right
    // of the first frame and 42 below it.
    const Vec2 offset{grid.pitch.x * (index % grid.columns), grid.pitch.y * (index / grid.columns)};
    return centre().in(this) + grid.first + offset;
}

void BoxOpening::setGachaIntro() {
    // Fade-in, pause and burst take 0.3 + 0.5 + 0.5 = 1.3 seconds, just less than the 1.4 after
    // which the box appears. Lengthening one of them means moving that delay too.
    const Action burst = act::spawn({act::easeIn(act::scaleTo(0.5f, 3.5f), 3), act::fadeOut(0.3f)});
    const Action greet = act::sequence({act::fadeIn(0.3f), act::delay(0.5f), burst});
    sprite(look_.emblem).at(centre(0, look_.emblemY)).scale(3).opacity(0).onTop().run(greet).addTo(this);
    skeleton("ui/spine/gacha_effect/effect_01").playOnce("idle", kTrack).scale(0.3f).onTop().addTo(this);
    runAction(act::after(1.4f, [this] { setGachaAni(); }));
}

void BoxOpening::setGachaAni() {
    playSound("sounds/gacha.mp3");
    Skeleton* box = skeleton("ui/spine/gacha/box").scale(0.3f).addTo(this);
    if (look_.color != BoxColor::None) {
        const std::string color = colorName(look_.color);
        box->setAnimation(kTrack, "open_" + color, false);
        // The action runs on the box itself, so the captured pointer is not used after the box is
        // gone.
        box->runAction(act::after(2, [box, color] { box->setAnimation(kTrack, "idle_" + color, true); }));
    }
    runAction(act::after(1.7f, [this] { setBgEffect(); }));
    runAction(act::after(1.8f, [this] { setGachaInventory(); }));
}

void BoxOpening::setBgEffect() {
    const Action flash = act::sequence({act::easeOut(act::fadeIn(0.1f), 5), act::fadeOut(0.1f), act::removeSelf()});
    place(ColorLayer::create(kWhite)).onTop().run(flash).addTo(this);
}

void BoxOpening::setGachaInventory() {
    for (int index = 0; index < look_.grid.rows * look_.grid.columns; ++index) {
        Node* frame = sprite("item_bg.png").scale(look_.grid.frameScale).at(framePosition(index)).addTo(this);
        sprite("item_line_ee.png").addTo(frame);
    }
    for (int index = 0; index < resultCount(); ++index) flyResult(index);

    // The last result sets off at 0.3 * (n - 1) + 0.5 and flies for 0.3, which adds up to this. Of
    // five results the last leaves at 1.7 seconds and lands at 2.0.
    const float lastLanding = kFlight * resultCount() + kPauseBeforeLast;
    runAction(act::after(look_.closeButtonDelay.value_or(lastLanding), [this] { setCloseBtn(); }));
}

void BoxOpening::flyResult(int index) {
    if (!cells_[index]) return;
    const bool last = index == resultCount() - 1;
    cells_[index]->runAction(act::sequence({
        act::delay(kFlight * index + (last ? kPauseBeforeLast : 0)),
        act::show(),
        act::easeIn(act::moveTo(kFlight, framePosition(index)), 5),
        act::call([this, index] { setSlotEffect(index); }),
    }));
}

void BoxOpening::setSlotEffect(int index) {
    cells_[index]->setEquipEffect();
    if (index == resultCount() - 1) runAction(act::after(0.2f, [this, index] { setDescriptionPop(index); }));
}

void BoxOpening::setDescriptionPop(int index) {
    // The cell may have gone in the 0.2 seconds since it landed, so the weak entry is checked
    // again. The back key is freed in either case.
    if (C_Inventory_Slot* cell = cells_[index]) {
        // CellCard::None marks a material, as addMaterial() set it. Its number is selected with
        // the grocery manager before the card is asked for.
        if (cell->getPopupType() == CellCard::None) groceryManager().setSelectGroceryNum(cell->getItemUniqueNum());
        cell->setDescriptionPopup();
    }
    if (look_.lastCardFreesBackKey) lockBackKey(false);
}

void BoxOpening::setCloseBtn() {
    const Spot at = centre(0, look_.grid.closeButtonY);
    button(ui::kAmberButton).caption(kClose, FontSize::Medium).at(at).onTap([this] { close(); }).addTo(this);
}
