// The base of the large popups that show one list of rows for each tab.
#pragma once

#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/row_list.h"
#include "game/ui/tab_strip.h"

class TabbedPopup : public Custom_Pop {
public:
    /// Offers the tab's tutorial, lights the tab and shows its list. It asks no gate.
    void setTab(int tab) override;
    int currentTab() const { return tabs_->selected(); }
    /// The caption of each tab that some player can open, by number: for lists of the game's screens.
    std::vector<std::pair<int, std::string>> openableTabs() const;

protected:
    /// Keeps a tap from opening a tab.
    struct Gate {
        int fromLevel = 0;
        TextId refusal;
        ui::MessageLook look;
        /// For a tab that opens by something else than the player's level.
        std::function<bool()> isOpen{};
    };
    /// The level of a tab that never opens.
    static constexpr int kNever = std::numeric_limits<int>::max();

    struct Tab {
        ui::Text caption;
        std::optional<NAMEINFO::E_POP_TYPE> tutorial{};
        Gate gate{};
    };

    struct TabLayout {
        /// From the board's top edge.
        float stripY = -78;
        /// See RowList::addTo.
        float reserved = 20;
        ui::TextSize captionSize = FontSize::Large;
        float captionLift = -2;
    };

    /// Adds the strip to the frame's board and an empty list for each tab to its base. The first tab shows.
    void addTabs(const ui::LargeFrameParts& frame, std::vector<Tab> tabs, TabLayout layout);
    void addTabs(const ui::LargeFrameParts& frame, std::vector<Tab> tabs) { addTabs(frame, std::move(tabs), {}); }

    RowList* list(int tab) const { return lists_.at(static_cast<size_t>(tab)); }
    C_Button* tabButton(int tab) const { return tabs_->button(tab); }
    void setTabCaption(int tab, const ui::Text& words) { tabs_->setCaption(tab, words); }

private:
    void onTabTapped(int tab);
    void showList(int tab);

    std::vector<Tab> pages_;
    std::vector<RowList*> lists_;
    TabStrip* tabs_ = nullptr;
};
