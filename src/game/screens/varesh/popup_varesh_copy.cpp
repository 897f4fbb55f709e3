/*
 * Shows each building as a row with its level, income, upgrade price and a gauge for its timer. A
 * row finds its data through its index: update follows the timer every frame, while showLevel
 * rewrites the texts that change with the level, when the row is built and after an upgrade.
 */
#include "game/screens/varesh/popup_varesh_copy.h"

#include <utility>

#include "engine/actions/actions.h"
#include "game/core/static_class.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/currency_bar.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/row_list.h"
#include "game/ui/trade.h"

namespace {

constexpr TextId kCopyTitle{"pop_varesh", 1};
constexpr TextId kFirstName{"pop_varesh", 2};
// The row's index is added to this and to kFirstName, so twenty buildings take 2 to 21 for names
// and 22 to 41 for descriptions. A 21st name would read the first description.
constexpr TextId kFirstDescription{"pop_varesh", 22};
constexpr TextId kRefusalTitle{"main", 42};
constexpr TextId kCopyRefused{"main", 43};

constexpr float kCoinSeconds = 0.7f;

}  // namespace

void C_Varesh_Slot::build() {
    Style style = kGrowthRow;
    style.levelUpFlash = false;
    addFace({.style = style,
             .picture = formatText("popup_varesh_icon_%02d.png", index() + 1),
             .title = formatText("%02d.%s", index() + 1, text(kFirstName + index())),
             .description = kFirstDescription + index()});
    badge_->setColor({150, 255, 150});
    addIncomeStrip();
    button_ = addButton([this] { upgrade(); });
    // This and update write to the labels, gauge and button made above, so they come after them.
    showLevel();
    update();
    schedule(&C_Varesh_Slot::update);
}

void C_Varesh_Slot::addIncomeStrip() {
    bar_ = ui::gauge("popup_back_gage.png").addTo(strip_);
    time_ = ui::label("", FontSize::Medium).at(ui::bottom(38, 8)).addTo(background_);
    ui::sprite("popup_gold.png").scale(0.75f).at(ui::bottom(-52, 8)).addTo(background_);
    value_->setColor(kWhite);
    value_->setPosition(ui::bottom(-44, 8).in(background_));
}

void C_Varesh_Slot::showLevel() {
    badge_->setString(formatText("Lv.%03d", player().getVareshLevel(index())));
    value_->setString("+ " + player().setBigNum1(player().getVareshGetGoldSum(index())));
    button_->showPrice("popup_gold.png", player().getVareshUpgradeCost(index()));
}

void C_Varesh_Slot::update() {
    const float left = player().getVareshIntervalTime(index());
    // The coin starts within the last 0.1 second, as a frame seldom falls on exactly 0. The &&
    // leaves the flag alone until then; once raised, it holds back further coins until it is
    // lowered 0.7 seconds later.
    if (left <= 0.1f && !std::exchange(coinRising_, true)) {
        setGoldEffect();
        runAction(act::after(kCoinSeconds, [this] { setGoldEffectFinish(); }));
    }
    time_->setString(C_STATIC_CLASS::timeLeft(static_cast<int>(left), C_STATIC_CLASS::Countdown::Minutes));
    // At least 1, so that a 0 in the table cannot become a divisor. A check time of 15 in an
    // interval of 60 puts the gauge at 25 percent.
    const auto interval =
        static_cast<float>(std::max(1, cellInt(Table::Varesh, index() + 1, VareshBuildingColumn::Interval)));
    bar_->setPercentage(player().getVareshCheckTime(index()) * 100 / interval);
}

void C_Varesh_Slot::upgrade() {
    // Read once, before the level changes, so that the price tested is the price paid. Gold equal
    // to it is enough.
    const double price = player().getVareshUpgradeCost(index());
    if (player().getGold() < price) {
        return ui::titledToast(ui::hub(), kRefusalTitle, kCopyRefused, ui::kTradeMessage);
    }
    player().minGold(price);
    player().setVareshLevel(index(), 1);
    showLevel();
    ui::gainSparks().addUnlessSavingBattery(picture_);
    setLevelupEffect();
}

void PopupVareshCopy::onInit() {
    const auto frame = ui::addLargeFrame(
        this, {.title = kCopyTitle, .at = ui::centre(0, 24), .base = ui::centre(), .onClose = [this] { hide(); }});
    RowList* list = RowList::addTo(frame.base);
    list->fill<C_Varesh_Slot>(this, family::Buildings::kBuildingCount);
    // A fixed height: it does not follow kBuildingCount.
    list->setInnerHeight(988);
    ui::currencyBar(ui::kGoldBar).plus([] { ui::openShop(kShopGold); }).at(ui::top(-64, -50)).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).plus().at(ui::top(32, -50)).addTo(frame.board);
}
