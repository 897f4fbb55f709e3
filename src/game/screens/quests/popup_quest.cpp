/*
 * Builds the quest popup in order: frame, counters, tabs, then the rows, which the quest manager
 * creates and the popup's lists adopt. While a claimed reward is on its way, a flag in the
 * player's data holds the popup open; draw polls that flag, so rows need no link to the popup.
 */
#include "game/screens/quests/popup_quest.h"

#include "game/core/quest_names.h"
#include "game/player/data_manager.h"
#include "game/screens/quests/quest_manager.h"
#include "game/ui/currency_bar.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kTitle{"pop_quest", 1};
constexpr TextId kFirstTab{"pop_quest", 2};
constexpr TextId kNothingHere{"main", 90};

enum QuestTab { kStoryTab, kDailyTab, kTabCount = 5 };
constexpr int kShownLines = StoryQuest::MaterialsGained + 1;

void addCounters(Sprite* board) {
    auto* dia = ui::currencyBar(ui::kDiamondBar).iconAt(7).at(ui::top(-85, -50)).addTo(board);
    auto* stones = ui::currencyBar(ui::kSoulStoneBar).icon("stone_top.png").iconAt(7).at(ui::top(0, -50)).addTo(board);
    auto* rolls = ui::currencyBar(ui::kEnhanceRollBar).iconAt(7).at(ui::top(83, -50)).addTo(board);
    player().setDiaSprite(dia->icon());
    player().setSoulStoneSprite(stones->icon());
    player().setEnhanceRollSprite(rolls->icon());
}

}  // namespace

void PopupQuest::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpQuestsAndThanks});
    cross_ = frame.cross;
    addCounters(frame.board);
    initTab(frame);
    initList();
}

void PopupQuest::initTab(const ui::LargeFrameParts& frame) {
    std::vector<Tab> tabs;
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Story and daily open from level 0. Tabs 2 to 4 are given kNever and the refusal text.
        const Gate gate{.fromLevel = tab > kDailyTab ? kNever : 0, .refusal = kNothingHere};
        tabs.push_back({.caption = kFirstTab + tab, .tutorial = NAMEINFO::kTutorialQuest, .gate = gate});
    }
    addTabs(frame, std::move(tabs));
}

void PopupQuest::initList() {
    C_QUEST_MGR& quests = questManager();
    quests.setStoryScrollView(list(kStoryTab));
    quests.setDailyScrollView(list(kDailyTab));
    for (int line = 0; line < kShownLines; ++line) list(kStoryTab)->adopt(quests.createStorySlot(), this, line);
    for (int place = 0; place < DailyQuest::kPerDay; ++place) {
        // The row's index is the quest drawn for this place, not the place itself. If place 0
        // holds quest 12, its row shows title 13 and reads quest 12's counter.
        list(kDailyTab)->adopt(quests.createDailySlot(), this, player().getQuestDailyNum(place));
    }
    quests.sortStorySlot();
    quests.sortDailySlot();
}

void PopupQuest::draw() {
    const bool collecting = player().isQuestGetRewards();
    lockBackKey(collecting);
    cross_->setTouchEnabled(!collecting);
    cross_->setOpacity(collecting ? 100 : 255);
}

void PopupQuest::closePopup() {
    // The row that would have lowered it goes now.
    player().setQuestGetRewards(false);
    saveStore().flush();
    // The manager is a singleton and outlives the popup, so both lists are emptied before the base
    // class closes it.
    questManager().deleteAllStorySlot();
    questManager().deleteAllDailySlot();
    TabbedPopup::closePopup();
}

void registerQuestScreens() {
    ui::registerPopup<PopupQuest>(E_POPUPLIST::Quest);
}
