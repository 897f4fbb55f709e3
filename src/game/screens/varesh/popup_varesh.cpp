/*
 * Keeps the campaign panel in step with the player's progress and energy, and turns a tapped stage
 * into a battle. onInit builds counters, map pages and tabs; from then on updateTime runs once a
 * second to count energy, refresh the map after progress and free unseen tiles. A tap stores the
 * stage with the player and opens the entry popup, whose answer comes back to popCallback_Ok,
 * where the stage is checked, paid for and its scene pushed.
 */
#include "game/screens/varesh/popup_varesh.h"

#include "game/battle/modes/varesh_scene.h"
#include "game/core/quest_names.h"
#include "game/core/static_class.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/screens/varesh/map_page.h"
#include "game/screens/varesh/popup_varesh_enter.h"
#include "game/ui/currency_bar.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/scenes.h"
#include "game/ui/tab_strip.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kTitle{"pop_varesh_info", 1};
// The page's index is added to this id, so the names must stand in a row: page 0 reads 7 and page
// 4 reads 11.
constexpr TextId kFirstPageName{"pop_varesh_info", 7};
// Counted from the second page on: page 1 reads 36 and page 4 reads 39.
constexpr TextId kSecondPageLocked{"pop_varesh_info", 36};
constexpr TextId kCancel{"varesh_stage", 31};
constexpr TextId kTooLittleEnergy{"varesh_stage", 36};
constexpr TextId kBuy{"varesh_stage", 38};
constexpr TextId kRefillTitle{"varesh_stage", 39};
constexpr TextId kRefillOffer{"varesh_stage", 40};
constexpr TextId kRefillCondition{"varesh_stage", 41};
constexpr TextId kEnergyFull{"varesh_stage", 42};
constexpr TextId kTooFewDiamonds{"varesh_stage", 43};
constexpr TextId kTooHeavy{"main", 41};

constexpr const char* kCounterBox = "popup_top_diamond_bg.png";
constexpr MessageLook kRefusal{.stay = 1.5f};

}  // namespace

void PopupVaresh::onInit() {
    // The first tick then counts the energy earned while the game was closed.
    player().setIsBattle1(true);
    Node* board = addHubPanelFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpVaresh, .base = std::nullopt}).board;
    energy_.checkChargeTime();
    // The order matters: showPage walks pages_ and selects in tabs_, so the list comes before the
    // tabs and both before updateVareshStage. updateTime writes to the labels that addCounters
    // makes.
    addCounters(board);
    initList(board);
    initTab(board);
    updateVareshStage();
    updateTime();
    schedule(&PopupVaresh::updateTime, 1);
}

void PopupVaresh::addCounters(Node* board) {
    auto* progress = sprite(kCounterBox).at(top(-86, -45)).addTo(board);
    sprite("map_stage_on.png").at(left(6)).addTo(progress);
    progressLabel_ = label("", FontSize::Medium).outlined().addTo(progress);

    auto* energy = sprite(kCounterBox).at(top(-18, -45)).addTo(board);
    sprite("energe.png").scale(1.25f).at(left(4)).addTo(energy);
    energyLabel_ = label("", FontSize::Medium).addTo(energy);
    timeLabel_ = label("", FontSize::Small).outlined().at(bottom(0, -3)).addTo(energy);
    button("main_top_plus.png").at(right(-6)).onTap([this] { offerRefill(); }).addTo(energy);

    currencyBar(kDiamondBar).iconAt(6).amountAt(centre(13)).plus({}, 6).at(top(53, -45)).addTo(board);
}

void PopupVaresh::initList(Node* board) {
    auto* frame = sprite("ui/popup/popup_varesh.png").at(centre(0, -30)).addTo(board);
    const Size view{frame->getContentSize().width - 8, frame->getContentSize().height - 10};
    for (const auto& extent : VareshMapPage::kPages) {
        auto* page = make<VareshMapPage>(extent, view, [this](int stage) { openEntry(stage); });
        pages_.push_back(place(page).at({4, 5}).addTo(frame));
    }
}

void PopupVaresh::initTab(Node* board) {
    std::vector<Text> names;
    int furthest = 0;
    for (int page = 0; const auto& extent : VareshMapPage::kPages) {
        // With 240 cleared this picks page 0, and updateVareshStage then moves on to page 1, where
        // stage 241 lies. With all 440 cleared no page holds a next stage, so the choice made here
        // stands: the last page.
        if (player().getVareshStageNum() >= extent.firstStage) furthest = page;
        names.emplace_back(kFirstPageName + page++);
    }
    tabs_ = place(make<TabStrip>(names, [this](int page) { onTabTapped(page); })).at(top(-94, -71)).addTo(board);
    showPage(furthest);
}

void PopupVaresh::draw() {
    progressLabel_->setString(formatText("%d/%d", player().getVareshStageNum(), kTopVareshStage));
}

void PopupVaresh::onTabTapped(int page) {
    // A page opens once the stage before its first is cleared: 240 + 1 reaches 241 and opens page
    // 1, 239 + 1 does not.
    const bool reached = player().getVareshStageNum() + 1 >= VareshMapPage::kPages.at(page).firstStage;
    reached ? setTab(page) : toast(this, kSecondPageLocked + (page - 1));
}

void PopupVaresh::setTab(int page) {
    if (page == 0) showTutorialOnce(NAMEINFO::kTutorialVaresh);
    showPage(page);
}

void PopupVaresh::showPage(int page) {
    tabs_->select(page);
    for (int index = 0; VareshMapPage * map : pages_) map->setVisible(index++ == page);
}

void PopupVaresh::updateVareshStage() {
    for (int page = 0; page < std::ssize(pages_); ++page) {
        // Pages are brought up to date whether shown or hidden. Their extents do not overlap, so
        // at most one returns true, and page 0 never takes the view from the tab being shown.
        if (pages_[page]->showProgress(player().getVareshStageNum()) && page > 0) showPage(page);
    }
}

void PopupVaresh::updateTime() {
    // The countdown has stood still during a battle, so it must not pay before it has been set anew.
    player().getIsBattle1() ? energy_.checkChargeTime() : energy_.tick();
    player().setIsBattle1(false);
    if (player().getIsVareshStageNumChange()) {
        updateVareshStage();
        // Lowered once the map is refreshed, so that it glides once for a change and not every
        // second.
        player().setIsVareshStageNumChange(false);
    }
    showEnergy();
    // The tiles of a page that was left are freed here, at the next tick; its own draw loads them
    // again.
    for (VareshMapPage* map : pages_) {
        if (!isVisible() || !map->isVisible()) map->releaseTiles();
    }
}

void PopupVaresh::showEnergy() {
    energyLabel_->setString(formatText("%.0f/%d", player().getPowerRoll(), VareshEnergy::kFull));
    timeLabel_->setString(player().getIsPowerCharge()
                              ? text(kEnergyFull)
                              : C_STATIC_CLASS::timeLeft(energy_.countdown(), C_STATIC_CLASS::Countdown::Minutes));
}

void PopupVaresh::offerRefill() {
    // The refill is offered only while the energy left does not cover a stage. The same text is
    // the reason given here and the note in the dialog.
    if (VareshEnergy::coversAStage()) return toast(this, kRefillCondition);
    const Dialog offer{.title = kRefillTitle, .message = kRefillOffer, .note = kRefillCondition, .style = {}};
    confirm(this, offer, kBuy, kCancel, [this] {
        if (!energy_.buyRefill()) toast(this, kTooFewDiamonds, kRefusal);
    });
}

void PopupVaresh::openEntry(int stage) {
    // Stored first, because the entry popup reads the stage from the player while it builds
    // itself.
    player().setSelectVareshStageNum(stage);
    Custom_Pop* entry = popups().createPopup(E_POPUPLIST::VareshEnter);
    entry->showPopup(player().getBgLayer());
    entry->setCallBackFunc2([this](Custom_Pop* sender, int result) { popCallback_Ok(sender, result); });
}

void PopupVaresh::popCallback_Ok(Custom_Pop* entry, int result) {
    if (result != PopupVareshEnter::kStart) return entry->close();
    // A second start in the frame of the first, after the map has made way for the battle, would pay for another.
    if (!isVisible()) return entry->close();
    const VareshStageRefusal refusal = vareshStageRefusal(player().getSelectVareshStageNum());
    // The map offers only the stages that are open; a stage beyond them is not there to be played.
    if (refusal == VareshStageRefusal::Locked) return entry->close();
    if (refusal != VareshStageRefusal::None) {
        return toast(hub(), refusal == VareshStageRefusal::NoEnergy ? kTooLittleEnergy : kTooHeavy, kRefusal);
    }
    // The last check before anything is spent. Like the refusals that show a message above, it
    // leaves the entry popup open.
    if (!doors::leadsTo(SceneId::VareshBattle, hub())) return;

    entry->close();
    battle_in_play::begin({.mode = battle_in_play::Mode::Varesh, .number = player().getSelectVareshStageNum()}, [this] {
        energy_.payForStage();
        player().countDaily(DailyQuest::VareshEnergy);
        return true;
    });
    // Hidden rather than closed; this is also what makes the isVisible() check above turn away a
    // second start.
    hide();
    if (hub()) hub()->viewPopupDefault();
    pushScene(SceneId::VareshBattle, {.seconds = 1});
}
