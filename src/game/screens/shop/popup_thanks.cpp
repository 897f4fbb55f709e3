/*
 * Lists one row per gift tier and compares the player's purchase points with the threshold in the
 * ThanksPoint table. A row works out once, when built, whether its tier is reached. A tap on its
 * button posts the claim to the server, and the row then checks the player state as it draws until
 * the gift shows as received. The popup creates its board and list in onInit, which must run
 * before initTab and setTab because they use them.
 */
#include "game/screens/shop/popup_thanks.h"

#include "game/core/tables.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/frames.h"
#include "game/ui/row_list.h"
#include "game/ui/tab_strip.h"
#include "game/ui/tutorial.h"

namespace {

constexpr TextId kThanksTitle{"pop_thanks", 1};
constexpr TextId kGiftsTab{"pop_thanks", 2};
constexpr TextId kClaim{"pop_thanks", 3};
constexpr TextId kNotYet{"pop_thanks", 4};
constexpr TextId kReceived{"pop_thanks", 5};
constexpr TextId kTier{"pop_thanks", 6};
constexpr TextId kPoints{"pop_thanks", 7};
constexpr TextId kThanksNote{"pop_thanks", 8};
// Each row adds its index to this, so the thirteen gifts take the ids 11 to 23.
constexpr TextId kFirstGift{"pop_thanks", 11};

constexpr int kTierCount = 13;
enum class ThanksColumn { Points = 2 };

}  // namespace

void C_ThanksPoint_Slot::build() {
    const int points = player().getPurchasePoint();
    const int needed = cellInt(Table::ThanksPoint, tier(), ThanksColumn::Points);
    // Multiplied as long long, since more than 21,474,836 points times 100 would overflow an int.
    // A threshold of 0 gives 0 percent instead of a division by zero, so that tier counts as not
    // reached. The division rounds down: 999 of 1000 points is 99 percent and stays closed.
    const long long percent = needed == 0 ? 0 : points * 100LL / needed;
    reached_ = percent >= 100;

    addClaimButton([this] { gameServer().onPostThanksPointReward(player().getMainSceneLayer(), index()); });
    Sprite* bar = addPicture("tpoint_icon.png");
    ui::label(formatText("%d", tier()), FontSize::Title).outlined().addTo(picture_);
    ui::label(text(kTier, tier()), FontSize::Medium).outlined().addTo(bar);
    ui::label(kFirstGift + index(), FontSize::Small)
        .color({255, 156, 0})
        .anchor(ui::kLeft)
        .at(ui::centre(-58, 6))
        .addTo(background_);
    addGauge();
    value_->setString(formatText("%dp / %dp", points, needed));
    setBarPercent(percent);
    updateBtn();
}

void C_ThanksPoint_Slot::draw() {
    // Once received_ is true, the player state is not asked again.
    if (!received_ && player().getIsGetThanksPointGift(tier())) updateBtn();
}

void C_ThanksPoint_Slot::updateBtn() {
    received_ = player().getIsGetThanksPointGift(tier());
    showButton({.open = kNotYet, .reached = kClaim, .claimed = kReceived}, reached_, received_);
}

void PopupThanks::onInit() {
    const auto frame =
        ui::addLargeFrame(this, {.title = kThanksTitle, .help = NAMEINFO::kHelpQuestsAndThanks, .base = ui::centre()});
    ui::label(text(kPoints, player().getPurchasePoint()), FontSize::Large)
        .outlined()
        .at(ui::centre(0, 170))
        .addTo(frame.board);
    ui::label(kThanksNote, FontSize::Medium)
        .color(ui::kFootnote)
        .outlined()
        .centred()
        .anchor(ui::kBottom)
        .at(ui::centre(0, -190))
        .addTo(frame.board);
    board_ = frame.board;
    list_ = RowList::addTo(frame.base);
    list_->fill<C_ThanksPoint_Slot>(this, kTierCount);
}

void PopupThanks::initTab() {
    auto* strip = make<TabStrip>(std::vector<ui::Text>{kGiftsTab}, [this](int tab) { setTab(tab); });
    tabs_ = ui::place(strip).at(ui::top(-93, -78)).addTo(board_);
}

void PopupThanks::setTab(int tab) {
    ui::showTutorialOnce(NAMEINFO::kTutorialQuest);
    // Null until initTab has run; the list works without the strip.
    if (tabs_) tabs_->select(tab);
    list_->setVisible(tab == 0);
}

void PopupThanks::closePopup() {
    saveStore().flush();
    Custom_Pop::closePopup();
}
