// The hub's growth panel: the five upgrade tracks, one to a tab.
#pragma once

#include "game/core/popup_list.h"
#include "game/ui/tabbed_popup.h"

class PopupArtifact final : public TabbedPopup {
public:
    enum Page { kArtifacts, kPrincesses, kManagement, kDevil, kAngel, kPageCount };

    /// Opens the rows that the player has earned since the panel was last shown.
    void setUpdate() override;

private:
    void onInit() override;
    void initList();
    using Custom_Pop::initList;
    void addSoulCoins(Node* board);
    void openSoulCoinPopup(E_POPUPLIST id);
};
