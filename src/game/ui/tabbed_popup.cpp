/*
 * Keeps page, list and tab button under the same number. A tap goes through the tab's gate to
 * setTab, which lights the tab and shows its list.
 */
#include "game/ui/tabbed_popup.h"

#include "game/player/data_manager.h"
#include "game/ui/tutorial.h"

void TabbedPopup::addTabs(const ui::LargeFrameParts& frame, std::vector<Tab> tabs, TabLayout layout) {
    pages_ = std::move(tabs);
    std::vector<ui::Text> captions;
    for (const Tab& page : pages_) {
        captions.push_back(page.caption);
        lists_.push_back(RowList::addTo(frame.base, layout.reserved));
    }
    auto* strip = make<TabStrip>(
        captions, [this](int tab) { onTabTapped(tab); }, layout.captionSize, layout.captionLift);
    tabs_ = ui::place(strip).at(ui::top(-93, layout.stripY)).addTo(frame.board);
    // Matches the strip, which lights its first tab by itself; setTab would offer the tutorial
    // too.
    showList(0);
}

void TabbedPopup::setTab(int tab) {
    // Guards the page look-up alone: a number without a tab goes on, lights none and hides every
    // list.
    if (tab >= 0 && tab < std::ssize(pages_)) {
        if (const auto& page = pages_[static_cast<size_t>(tab)].tutorial) ui::showTutorialOnce(*page);
    }
    tabs_->select(tab);
    showList(tab);
}

std::vector<std::pair<int, std::string>> TabbedPopup::openableTabs() const {
    std::vector<std::pair<int, std::string>> openable;
    for (int tab = 0; tab < std::ssize(pages_); ++tab) {
        const bool neverOpens = pages_[static_cast<size_t>(tab)].gate.fromLevel == kNever;
        if (!neverOpens && tabButton(tab)->isTouchEnabled())
            openable.emplace_back(tab, pages_[static_cast<size_t>(tab)].caption);
    }
    return openable;
}

void TabbedPopup::onTabTapped(int tab) {
    const Gate& gate = pages_[static_cast<size_t>(tab)].gate;
    // Both conditions must hold. With fromLevel 10, level 9 is refused and level 10 passes on to
    // isOpen, if there is one.
    if (player().getLevel() < gate.fromLevel || (gate.isOpen && !gate.isOpen())) {
        return ui::toast(this, gate.refusal, gate.look);
    }
    setTab(tab);
    // Only a tap returns the list to its top.
    list(tab)->jumpToTop();
}

void TabbedPopup::showList(int tab) {
    for (int index = 0; RowList * each : lists_) each->setVisible(index++ == tab);
}
