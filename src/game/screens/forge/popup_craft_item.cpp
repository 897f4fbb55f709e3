/*
 * Asks whether to craft the chosen recipe, listing its materials in two columns and its price in
 * diamonds. The buttons only report a result; the screen that opened the popup does the crafting.
 * The labels of the amounts are kept by column in amounts_, because refreshItemInfo writes the
 * stats of the selected item into those same labels. Enhancing and locking act on that selected
 * item, not on the recipe.
 */
#include "game/screens/forge/popup_craft_item.h"

#include "game/core/static_class.h"
#include "game/items/grocery.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/forge/craft_texts.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"

using namespace ui;

namespace {

constexpr TextId kCancelCraft{"craft", 13};
constexpr TextId kPrice{"pop_forge", 34};

constexpr Color kName{190, 190, 190};
constexpr Color kInStock{60, 160, 0};
constexpr Color kLacking{255, 10, 10};
constexpr Color kTooDear{230, 10, 10};

/// The kinds of material that a column lists, and where its parts stand from the board's centre.
struct NeedsColumn {
    TextId heading;
    // Both ends are included, and the kinds run on from one column to the next: 1 to 9 on the
    // left, 10 to 22 on the right.
    int firstKind;
    int lastKind;
    float headingX;
    float iconX;
    float amountX;
};
constexpr std::array<NeedsColumn, 2> kColumns{{
    {{"craft", 14}, 1, 9, -73, -107, -40},
    {{"craft", 15}, 10, Recipe::kLastNeededMaterial, 73, 43, 105},
}};

/// Returns the label of the amount.
Label* addNeed(Node* board, const NeedsColumn& column, float y, int kind, int need) {
    // Having exactly the amount needed counts as enough.
    const Color color = player().getGroceryValue(kind) >= need ? kInStock : kLacking;
    const auto print = [](const Text& words) { return label(words, FontSize::Medium).outlined(); };
    const float nameX = column.iconX + 7;

    sprite(materialIcon(kind)).scale(0.4f).at(centre(column.iconX, y)).addTo(board);
    // The amount is placed before the name, because its width decides how much room the name has
    // left.
    auto* amount =
        print(formatText("%d", need)).color(color).scale(1).anchor(kRight).at(centre(column.amountX, y)).addTo(board);
    // In the left column the name starts at -100 and the amount ends at -40. An amount 8 wide thus
    // leaves 52 for the name, which is fitted into that.
    const float room = column.amountX - nameX - amount->getContentSize().width;
    print(materialName(kind)).color(kName).fit(room).anchor(kLeft).at(centre(nameX, y)).addTo(board);
    return amount;
}

}  // namespace

void PopupCraftItem::onInit() {
    const Recipe recipe = Recipe::chosen();
    // The recipe is copied into the handler, so the reported kind matches what this popup shows
    // even if another recipe is chosen meanwhile.
    const auto craft = [this, recipe] { report(recipe.makesStone() ? kCraftStone : kCraftItem); };
    const auto cancel = [this] { report(CardResult::Closed); };
    // The colour speaks for the materials alone; missing diamonds show in the price bar. A red
    // button still reports, and the refusal comes from Recipe::craft.
    const char* craftPicture = recipe.hasMaterials() ? ui::kGreenButton : ui::kRedButton;

    board_ = addSmallFrame(this, {.title = recipe.name(), .picture = "popup_small_a.png", .onCross = cancel});
    sprite(recipe.picture()).scale(2).at(centre(0.5f, 15)).addTo(board_);
    auto* yes = button(craftPicture).caption(CraftText::Craft).at(bottom(-30, 26)).onTap(craft).addTo(board_);
    auto* no = button(ui::kGreyButton).caption(kCancelCraft).at(bottom(30, 26)).onTap(cancel).addTo(board_);
    setItemInfo(recipe);

    // Lets the enhancement sequence switch both buttons off and on together. The pointers are
    // captured here, so the buttons must live as long as the sequence uses this.
    const auto allowButtons = [yes, no](bool allowed) {
        for (C_Button* each : {yes, no}) each->setTouchEnabled(allowed);
    };
    enhancement_ = EnhanceSequence::add({this, this, Recipe::kEnhanceCeiling, allowButtons});
}

void PopupCraftItem::setItemInfo(const Recipe& recipe) {
    for (std::size_t side = 0; side < kColumns.size(); ++side) {
        const NeedsColumn& column = kColumns[side];
        label(column.heading, FontSize::Medium).color(kBeige).outlined().at(centre(column.headingX, 48)).addTo(board_);
        for (int kind = column.firstKind; kind <= column.lastKind; ++kind) {
            // The height follows from the labels already in the column, not from the kind, so
            // unused materials leave no gap. The lines stand at 32, 23, 14 and so on.
            const float y = 32 - 9 * static_cast<float>(amounts_[side].size());
            if (recipe.need(kind) > 0) amounts_[side].push_back(addNeed(board_, column, y, kind, recipe.need(kind)));
        }
    }
    addPriceBar(board_, {.caption = kPrice,
                         .icon = "popup_top_diamond.png",
                         .amount = withCommas(recipe.diamonds()),
                         .color = recipe.diamonds() > player().getDia() ? kTooDear : kWhite});
}

void PopupCraftItem::popCallback_Ok(int result) {
    switch (result) {
        case CardResult::Enhance: return enhancement_->tryOnce();
        case CardResult::EnhanceAutomatically: return enhancement_->runAutomatically();
        default: return report(result);
    }
}

void PopupCraftItem::setSellLock() {
    // Nothing may be selected, in which case there is nothing to lock.
    if (!item()) return;
    // The flag is true for an item that may be sold, which is to say an unlocked one. The message
    // below reads it after the switch.
    item()->isSale = !item()->isSale;
    item()->saveItem(kFlush);
    // Leaves word for the forge, which relists its items when it next finds this mark.
    player().setIsItemLock(true);
    toast(this, item()->isSale ? CardText::NowUnlocked : CardText::NowLocked);
}

C_ITEM* PopupCraftItem::item() const {
    return itemManager().getSelectItemFromNum();
}

void PopupCraftItem::refreshItemInfo() {
    if (!item()) return;
    const auto write = [](const StatSlots& stats, const std::vector<Label*>& lines) {
        // The number of labels depends on the recipe, so the loop stops at the shorter of the two
        // lists.
        for (std::size_t slot = 0; slot < std::min(stats.size(), lines.size()); ++slot) {
            const StatSlot& stat = stats[slot];
            if (stat.isShown()) lines[slot]->setString(formatText(itemStatFormat(stat.type), stat.value));
        }
    };
    write(item()->basics, amounts_[0]);
    write(item()->options, amounts_[1]);
}
