/*
 * Builds the arena popup and keeps its entry counts current. onInit makes the frame and the tabs
 * first, because fillLists and addSheet fetch their lists by tab. The opponent's snapshot then
 * goes from the server manager through buildPlayerSheet, which returns the board that setEquipment
 * fills. The two rows that fillLists keeps are rewritten by refreshCounts after a refill or a
 * battle.
 */
#include "game/screens/arena/popup_competition.h"

#include "game/items/item_manager.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/competition_rows.h"
#include "game/screens/arena/duel_start.h"
#include "game/screens/arena/player_sheet.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/message.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kArenaTitle{"pop_competition", 1};
constexpr TextId kFirstTab{"pop_competition", 2};
constexpr TextId kNotOpenYet{"main", 101};

constexpr int kTabCount = 5;
/// The duel's page scrolls a little, so that the top of the sheet comes into sight.
constexpr float kSheetHeight = 294;
constexpr float kRowsHeight = 276;
/// A caption longer than this many bytes is drawn smaller.
constexpr std::size_t kLongCaption = 15;

}  // namespace

void PopupCompetition::onInit() {
    const auto frame = addLargeFrame(
        this, {.title = kArenaTitle, .help = NAMEINFO::kHelpCompetition, .base = centre(), .overHub = true});
    std::vector<Tab> tabs;
    for (int tab = 0; tab < kTabCount; ++tab) tabs.push_back({.caption = kFirstTab + tab});
    tabs[kDuelTab].tutorial = NAMEINFO::kTutorialCharacterSheet;
    // Tabs 3 and 4 have no name in ArenaTab and get no rows; the gate keeps them shut and holds
    // the refusal to show.
    tabs[3].gate = tabs[4].gate = {.fromLevel = kNever, .refusal = kNotOpenYet};
    bool longCaptions = false;
    // A single caption over the limit shrinks all five, so that they match. The size counts bytes,
    // not letters: six letters of three bytes each make 18 and are long.
    for (int tab = 0; tab < kTabCount; ++tab) longCaptions |= text(kFirstTab + tab).size() > kLongCaption;
    // The smaller captions stand in the tabs' middles, the larger a point below them.
    addTabs(frame, std::move(tabs),
            {.stripY = -57,
             .captionSize = longCaptions ? FontSize::Medium : FontSize::Large,
             .captionLift = longCaptions ? 0.f : -1.f});
    animateOpening(frame.board);
    fillLists();
    addSheet();

    // Made after fillLists, because a refill runs refreshCounts, which needs ladder_ and mirror_
    // to be set.
    start_ = place(make<DuelStart>(this,
                                   DuelStart::Terms{.countsForLadders = true, .onRefill = [this] { refreshCounts(); }}))
                 .at(centre(0, -172))
                 .addTo(frame.board);
}

void PopupCompetition::addSheet() {
    RowList* page = list(kDuelTab);
    page->setInnerHeight(kSheetHeight);
    // The layout's offsets count from this page's centre, so its height decides where the parts
    // land: the name bar at 140 stands 147 - 140 = 7 below the top edge.
    sheetPage_ = Node::create();
    sheetPage_->setContentSize({page->getContentSize().width, kSheetHeight});
    page->getInnerContainer()->addChild(sheetPage_);

    const Snapshot opponent = Snapshot::read(gameServer().getJsonPvpCopy());
    player().setLatestPvpUserName(opponent.name);
    equipmentBoard_ =
        buildPlayerSheet({.page = sheetPage_, .screen = this, .hero = opponent, .layout = kCompetitionSheet});
    setEquipment();
}

void PopupCompetition::setEquipment() {
    showWornItems(equipmentBoard_, this, [](ITEM::E_ITEM_TYPE part) { return itemManager().getPvpItem(part); });
}

void PopupCompetition::fillLists() {
    for (const int tab : {kLaddersTab, kTowersTab}) list(tab)->setDoubleRows();
    list(kLaddersTab)->setInnerHeight(kRowsHeight);
    // The three towers fall a little short of the list's foot.
    list(kTowersTab)->spreadOverView();
    ladder_ = list(kLaddersTab)->add<C_Competition_Slot>(this, 0);
    mirror_ = list(kLaddersTab)->add<C_Competition_Slot_01>(this, 0);
    list(kTowersTab)->add<C_BossTower_Slot>(this, 0);
    list(kTowersTab)->add<C_DragonTower_Slot>(this, 0);
    list(kTowersTab)->add<C_HeroTower_Slot>(this, 0);
}

void PopupCompetition::setTab(int tab) {
    TabbedPopup::setTab(tab);
    // start_ is null until the end of onInit, so a tab set earlier skips it. The button hangs on
    // the board, not in the duel's list, and so has to be hidden here on the other tabs.
    if (start_) start_->setVisible(tab == kDuelTab);
}

void PopupCompetition::setTutorial1() {
    showTutorialOnce(NAMEINFO::kTutorialCharacterSheet);
}

void PopupCompetition::draw() {
    if (!player().getIsPvpInfinityBattle()) return;
    // Cleared before the rewrite, so that one battle leads to one refresh and the next calls
    // return at once.
    player().setIsPvpInfinityBattle(false);
    refreshCounts();
}

void PopupCompetition::refreshCounts() {
    ladder_->setEnterCountText();
    mirror_->setEnterCountText();
}

void PopupCompetition::closePopup() {
    inventory().removePvpItemAll();
    TabbedPopup::closePopup();
}
