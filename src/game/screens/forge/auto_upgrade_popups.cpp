/*
 * Lets the player pick an enhancement goal and, after the run, shows its figures. In the first
 * popup the slider moves goal_, and the start button stores it in the player state and reports
 * CardResult::EnhanceToGoal. The second popup changes nothing; it reads the counts back from the
 * player state.
 */
#include "game/screens/forge/auto_upgrade_popups.h"

#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/items/gear_card.h"

namespace {

constexpr TextId kGoalTitle{"pop_forge", 37};
constexpr TextId kGoal{"pop_forge", 38};
constexpr TextId kCostOfATry{"pop_forge", 39};
constexpr TextId kStart{"pop_forge", 40};
constexpr TextId kCancel{"pop_forge", 41};
constexpr TextId kReportTitle{"pop_forge", 43};
constexpr TextId kReport{"pop_forge", 44};
constexpr TextId kOk{"pop_forge", 45};

}  // namespace

void PopupAutoUpgrade::onInit() {
    addFrame(kGoalTitle);
    // Added before the item is checked, so the popup can be closed even if no item is selected.
    addCloseButton(kCancel);
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    if (!item) return;

    // An item at 7 gets a slider from 8 up to the ceiling, starting at 8. The item must be below
    // the ceiling, or the range would be empty; PopupItem::chooseGoal() sees to that.
    goal_ = item->nEnhance + 1;
    const auto describe = [](Label& line, int goal) { line.setString(text(kGoal, goal)); };
    addSlider(goal_, {.least = goal_, .most = player().getEnhanceSettingMaxValue(), .describe = describe});
    // The rolls for one try, not for the whole way to the goal.
    const std::string cost = formatText("%d", item->nLv);
    addPriceBar(board_, {.caption = kCostOfATry, .icon = "upgrade.png", .iconScale = 0.75f, .amount = cost});
    const auto start = [this] {
        // Saved first, because the report does not carry the goal.
        save();
        report(CardResult::EnhanceToGoal);
    };
    ui::button(ui::kAmberButton).caption(kStart).at(ui::bottom(-30, 26)).onTap(start).addTo(board_);
}

void PopupAutoUpgrade::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, CardResult::EnhanceToGoal);
}

void PopupAutoUpgrade::save() {
    player().setEnhanceSettingGoalValue(goal_);
}

void PopupAutoUpgradeResult::onInit() {
    const family::EnhancementRun& run = player();
    // The order of these figures must match the placeholders in the text.
    const std::string figures = text(kReport, run.getEnhanceTotalCount(), run.getEnhanceRollMinValue(),
                                     run.getEnhanceSuccessCount(), run.getEnhanceFailCount(), run.getEnhanceResult());
    auto* board = ui::addSmallFrame(this, {.title = kReportTitle});
    ui::label(figures, FontSize::Large).color(ui::kBeige).outlined().centred().at(ui::centre(0, 8)).addTo(board);
    ui::button(ui::kAmberButton).caption(kOk).at(ui::bottom(0, 26)).onTap([this] { close(); }).addTo(board);
}
