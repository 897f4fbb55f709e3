/*
 * Builds the growth panel with five tabs, each holding one kind of upgrade row, and a soul coin
 * bar with two buttons. onInit makes the frame and tabs first, since initList fills the lists that
 * come with them. Closing the panel flushes what the rows have saved to the file. setUpdate
 * refreshes the buttons of existing rows and adds no rows.
 */
#include "game/screens/growth/popup_artifact.h"

#include "game/player/data_manager.h"
#include "game/screens/growth/track_rows.h"
#include "game/ui/currency_bar.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kArtifactTitle{"pop_artifact", 1};
constexpr TextId kArtifactTabs{"pop_artifact", 2};
constexpr TextId kExchange{"main", 342};
constexpr TextId kBuyArtifact{"main", 343};

constexpr int kManagementLevel = 100;
// Shared by the devil tab and both soul coin popups, so a change here moves all three.
constexpr int kSoulCoinLevel = 149;
constexpr int kAngelLevel = 159;
constexpr TextId kBelowManagementLevel{"main", 314};
constexpr TextId kBelowSoulCoinLevel{"main", 337};
constexpr TextId kBelowAngelLevel{"main", 338};
constexpr ui::MessageLook kRefusal{.stay = 1.5f};

}  // namespace

void PopupArtifact::onInit() {
    // The rows save without writing the file.
    const auto writeSave = [] { saveStore().flush(); };
    const auto frame =
        ui::addHubPanelFrame(this, {.title = kArtifactTitle, .help = NAMEINFO::kHelpGrowth, .onClose = writeSave});
    ui::currencyBar(ui::kSoulStoneBar).at(ui::top(-64, -50)).addTo(frame.board);
    ui::currencyBar(ui::kGoldBar).at(ui::top(54, -50)).plus([] { ui::openShop(kShopGold); }).addTo(frame.board);
    addSoulCoins(frame.board);

    // The entries must stand in the order of Page, as the lists and the captions go by that
    // number: kAngel is 4, so its caption is text 2 + 4 = 6.
    addTabs(frame,
            {{.caption = kArtifactTabs + kArtifacts, .tutorial = NAMEINFO::kTutorialArtifact},
             {.caption = kArtifactTabs + kPrincesses, .tutorial = NAMEINFO::kTutorialPrincess},
             {.caption = kArtifactTabs + kManagement, .gate = {kManagementLevel, kBelowManagementLevel, kRefusal}},
             {.caption = kArtifactTabs + kDevil, .gate = {kSoulCoinLevel, kBelowSoulCoinLevel, kRefusal}},
             {.caption = kArtifactTabs + kAngel, .gate = {kAngelLevel, kBelowAngelLevel, kRefusal}}});
    initList();
}

void PopupArtifact::initList() {
    list(kArtifacts)->fill<C_Artifact_Slot>(this, C_Artifact_Slot::kListed);
    list(kPrincesses)->fill<C_Princess_Slot>(this, NAMEINFO::kTrackEntryCount);
    list(kManagement)->fill<C_Manage_Slot>(this, NAMEINFO::kTrackEntryCount);
    list(kDevil)->fill<C_Devil_Slot>(this, NAMEINFO::kTrackEntryCount);
    list(kAngel)->fill<C_Angel_Slot>(this, NAMEINFO::kTrackEntryCount);
}

void PopupArtifact::addSoulCoins(Node* board) {
    const auto exchange = [this] { openSoulCoinPopup(E_POPUPLIST::SoulCoinExchange); };
    const auto buy = [this] { openSoulCoinPopup(E_POPUPLIST::SoulCoinBuy); };
    ui::currencyBar(ui::kSoulCoinBar).iconAt(6).at(ui::centre(-39, -192)).addTo(board);
    ui::button(ui::kBlueButton).caption(kExchange).scale(0.9f).at(ui::centre(25, -192)).onTap(exchange).addTo(board);
    ui::button(ui::kRedButton).caption(kBuyArtifact).scale(0.9f).at(ui::centre(75, -192)).onTap(buy).addTo(board);
}

void PopupArtifact::openSoulCoinPopup(E_POPUPLIST id) {
    // At level 148 the player gets the refusal, and at 149 the popup opens. The two buttons carry
    // no gate of their own, so the check belongs here.
    if (player().getLevel() < kSoulCoinLevel) return ui::toast(this, kBelowSoulCoinLevel, kRefusal);
    ui::openPopup(id, this);
}

void PopupArtifact::setUpdate() {
    // Gated tabs are included, since initList fills them as well, whatever the player's level.
    for (int page = 0; page < kPageCount; ++page) {
        for (UpgradeRow* row : list(page)->rows<UpgradeRow>()) row->updateBtn();
    }
}
