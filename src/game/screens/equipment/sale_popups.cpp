/*
 * Builds the popups whose sliders set the highest level and grade to sell, one for the bulk sale
 * and one for the automatic sale. Each passes its stored limits to addLimits(), which copies them
 * into sellLevel and sellGrade for the sliders to change. Only save() writes the copies back to
 * the player state, and each popup has its own pair of values there. The part switches of the bulk
 * sale bypass this and write to the player state directly.
 */
#include "game/screens/equipment/sale_popups.h"

#include "game/items/item_types.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/card_buttons.h"
#include "game/ui/dialog.h"

using namespace ui;

namespace {

constexpr TextId kBulkTitle{"pop_sell_item", 1};
constexpr TextId kLevelLine{"pop_sell_item", 3};
constexpr TextId kGradeLine{"pop_sell_item", 4};
constexpr TextId kSave{"pop_sell_item", 5};
constexpr TextId kSell{"pop_sell_item", 6};
constexpr TextId kClose{"pop_sell_item", 7};
constexpr TextId kFirstGradeName{"pop_sell_item", 9};
constexpr TextId kBulkSaved{"pop_sell_item", 16};
constexpr TextId kAutomaticTitle{"pop_sell_item", 17};
constexpr TextId kAutomaticSaved{"pop_sell_item", 18};
constexpr TextId kTopGradeName{"pop_sell_item", 19};
constexpr TextId kFirstPartName{"pop_forge", 20};

void describeLevel(Label& line, int level) {
    line.setString(text(kLevelLine, level));
}

void describeGrade(Label& line, int grade) {
    const bool known = grade >= 0 && grade <= ITEM::kTopGrade;
    // Names of the lower grades follow each other from text 9, so grade 2 reads text 11; the top
    // grade has its name apart, at 19. For a grade out of range the computed id is never looked
    // up.
    const TextId name = grade == ITEM::kTopGrade ? kTopGradeName : kFirstGradeName + grade;
    line.setString(text(kGradeLine, known ? text(name) : ""));
    line.setColor(!known ? kWhite : grade == 0 ? kBeige : gradeColor(grade));
}

const char* partPicture(int part) {
    // Grey marks a part that is left out of the sale.
    return player().getIsSellItemPartsLock(part) ? ui::kGreyButton : ui::kGreenButton;
}

}  // namespace

void SaleLimitsPopup::addLimits(int level, int grade, const Layout& layout) {
    // The limit is taken by reference so that the slider works on the member that save() later
    // reads; a local variable would be gone by then.
    const auto addLimit = [&](int& limit, int most, float y, void (*describe)(Label&, int)) {
        addSlider(limit, {.most = most, .lineY = y, .sliderY = y - layout.sliderDrop, .describe = describe});
    };
    // Set before the sliders are added, so that they start from the stored limits.
    sellLevel = level;
    sellGrade = grade;
    // Items of the highest level are only ever sold by hand.
    addLimit(sellLevel, ITEM::kMaxLevel - 1, layout.levelLineY, describeLevel);
    addLimit(sellGrade, ITEM::kTopGrade, layout.gradeLineY, describeGrade);
}

void SaleLimitsPopup::popCallback_Sell(Custom_Pop* box) {
    relayAnswer(box, this, CardResult::SellItem);
}

void PopupItemSellAll::onInit() {
    addFrame(kBulkTitle);
    addLimits(player().getItemSellLevel(), player().getItemSellGrade(),
              {.levelLineY = 43, .gradeLineY = 17, .sliderDrop = 1});
    for (int part = 0; part < ITEM::kPartCount; ++part) addPartSwitch(part);

    const auto sell = [this] {
        // The report carries only a result and no limits, so the limits must be in the player
        // state before the opener starts the sale.
        save();
        report(CardResult::SellItemGroup);
    };
    addSaveButton(kSave, kBulkSaved, -60);
    button(ui::kRedButton).caption(kSell).at(bottom(0, 26)).onTap(sell).addTo(board_);
    addCloseButton(kClose, 60);
}

void PopupItemSellAll::addPartSwitch(int part) {
    constexpr int kColumns = 6;
    // Six parts to a row, 34 apart, with rows 15 apart. Part 8 falls in column 2 of row 1: x = -85
    // + 68 = -17 and y = -16 - 15 = -31.
    const Vec2 offset{-85 + 34 * (part % kColumns), -16 - 15 * (part / kColumns)};
    C_Button* toggle = button(partPicture(part))
                           .caption(kFirstPartName + part, FontSize::Large, -1)
                           .scale(0.67f, 0.75f)
                           .noZoom()
                           .at(centre() + offset)
                           .addTo(board_);
    // The listener runs long after this method has returned, so it captures by value. The picture
    // is derived again from the stored lock, which keeps the two in step.
    toggle->setTapListener([toggle, part] {
        player().setIsSellItemPartsLock(part, !player().getIsSellItemPartsLock(part));
        toggle->setPicture(partPicture(part));
    });
}

void PopupItemSellAll::save() {
    player().setItemSellLevel(sellLevel);
    player().setItemSellGrade(sellGrade);
}

void PopupItemAutoSell::onInit() {
    addFrame(kAutomaticTitle);
    addLimits(player().getItemAutoSellLevel(), player().getItemAutoSellGrade(),
              {.levelLineY = 38, .gradeLineY = -2, .sliderDrop = 8});
    addSaveButton(kSave, kAutomaticSaved);
    addCloseButton(kClose);
}

void PopupItemAutoSell::save() {
    player().setItemAutoSellLevel(sellLevel);
    player().setItemAutoSellGrade(sellGrade);
}
