// The six tabs along the hub's bottom edge, and their panels, which are made once and then only shown and hidden.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/hub.h"
#include "game/ui/message_queue.h"
#include "game/ui/popup_manager.h"

class HubTabBar : public Layer, public ui::ScreenBar {
public:
    explicit HubTabBar(Hub* hub);

    /// Makes the panels, hidden, on `layer`.
    void createPanels(Node* layer);

    void viewPopup(HubPanel panel, int page, bool selectPage);
    void viewPopupDefault();
    bool showsPanel() const;
    /// Whether a popup is open on the panel that is shown.
    bool showsDialog() const;

private:
    struct Tab {
        /// Null if the game lacks it.
        Weak<Custom_Pop> panel;
        /// The button, its caption and its frame.
        std::array<Node*, 3> face{};
        Sprite* mark = nullptr;
    };
    enum class Look { Plain, Dimmed, Chosen };

    Sprite* addTab(size_t index);
    void onTabTapped(HubPanel panel);
    static void setLook(Tab& tab, Look look);

    Hub* hub_;
    std::array<Tab, C_POPUP_MGR::kHubPanelCount> tabs_;
    Node* eventIcon_ = nullptr;
};
