/*
 * Builds four popups from the same steps: a frame, two currency bars, five tabs and, in three of
 * them, rows in the first list. initTab comes before the lists are sized or filled, because
 * addTabs makes the tabs they belong to. Artifact rows come from listArtifacts, which the battle
 * set and the shop share.
 */
#include "game/screens/growth/list_popups.h"

#include "game/player/data_manager.h"
#include "game/screens/growth/skill_slot.h"
#include "game/screens/growth/track_rows.h"
#include "game/ui/currency_bar.h"
#include "game/ui/hub.h"

namespace {

constexpr TextId kSkillTitle{"pop_skill", 1};
constexpr TextId kShopTitle{"pop_gacha", 1};
constexpr TextId kPrincessTitle{"pop_princess", 1};

constexpr ui::Spot kBoard = ui::centre(0, 24);
constexpr ui::Spot kFirstBar = ui::top(-64, -50);
constexpr ui::Spot kSecondBar = ui::top(32, -50);
constexpr ui::Spot kClearOfPlus = ui::centre(30);

void buyGold() {
    ui::openShop(kShopGold);
}

}  // namespace

void ListPopup::initTab(const ui::LargeFrameParts& frame, TextId title, int usable) {
    std::vector<Tab> tabs;
    // Captions sit right behind the title: with the title at 1, tabs 0 to 4 take texts 2 to 6 of
    // the group.
    for (int tab = 0; tab < kTabCount; ++tab) tabs.push_back({.caption = title + (tab + 1)});
    addTabs(frame, std::move(tabs));
    // With usable at 1 this switches off tabs 1 to 4, and with usable equal to kTabCount it
    // switches off none. It has to follow addTabs, which makes the buttons.
    for (int tab = usable; tab < kTabCount; ++tab) tabButton(tab)->setTouchEnabled(false);
}

void ListPopup::listArtifacts() {
    list(0)->setInnerHeight(978.5f);
    list(0)->fill<C_Artifact_Slot>(this, C_Artifact_Slot::kListed);
}

void PopupSkill::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kSkillTitle, .at = kBoard});
    ui::currencyBar(ui::kGoldBar).at(kFirstBar).plus(buyGold).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(kSecondBar).plus().addTo(frame.board);
    initTab(frame, kSkillTitle, 1);
    list(0)->setInnerHeight(780);
    list(0)->fill<C_Skill_Slot>(this, NAMEINFO::kSkillCount);
}

void PopupBattleSet::onInit() {
    const auto putAway = [this] {
        hide();
        // The flag is raised at each close through the frame, with no check whether an artifact
        // was changed.
        player().setStatChange(true);
    };
    const auto frame = ui::addLargeFrame(this, {.title = kShopTitle, .at = kBoard, .onClose = putAway});
    ui::currencyBar(ui::kSoulStoneBar).at(kFirstBar).amountAt(kClearOfPlus).plus().addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(kSecondBar).addTo(frame.board)->label()->setVisible(false);
    initTab(frame, kShopTitle, 1);
    listArtifacts();
}

void PopupPrincess::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kPrincessTitle, .at = kBoard});
    ui::currencyBar(ui::kGoldBar).at(kFirstBar).plus(buyGold).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(kSecondBar).amountAt(ui::centre(10)).addTo(frame.board);
    initTab(frame, kPrincessTitle, kTabCount);
    for (int tab = 0; tab < kTabCount; ++tab) list(tab)->setInnerHeight(300);
}

void PopupShop::onInit() {
    const auto frame = ui::addHubPanelFrame(this, {.title = kShopTitle, .help = NAMEINFO::kHelpShop});
    ui::currencyBar(ui::kSoulStoneBar).at(kFirstBar).amountAt(kClearOfPlus).plus(buyGold).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(kSecondBar).plus().addTo(frame.board);
    initTab(frame, kShopTitle, 1);
    listArtifacts();
}
