// Four plain relatives of the growth panel, with one list or none. No screen opens them at present.
#pragma once

#include "game/ui/tabbed_popup.h"

class ListPopup : public TabbedPopup {
protected:
    static constexpr int kTabCount = 5;

    /// The captions follow the title in its text group. Only the first `usable` tabs take touches.
    void initTab(const ui::LargeFrameParts& frame, TextId title, int usable);
    void listArtifacts();
};

class PopupSkill final : public ListPopup {
    void onInit() override;
};

/// Lists the artifacts. Its cross only hides it.
class PopupBattleSet final : public ListPopup {
    void onInit() override;
};

/// Its five lists are empty.
class PopupPrincess final : public ListPopup {
    void onInit() override;
};

/// Lists the artifacts and behaves like a panel of the hub. It has no number in the popup factory.
class PopupShop final : public ListPopup {
    void onInit() override;
};
