/*
 * Builds the hub's bottom tabs and switches between their panels. kTabs, tabs_ and HubPanel share
 * one index, which ties a tap to its table entry, its look and its panel. The constructor makes
 * the tabs alone, so createPanels() must run before viewPopup() can show anything. viewPopup()
 * then puts one panel forward and dims the other tabs, and viewPopupDefault() returns to the bare
 * hub.
 */
#include "game/screens/hub/tab_bar.h"

#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/ui/effects.h"
#include "game/ui/items/inventory_manager.h"

namespace {

struct TabEntry {
    E_POPUPLIST panel;
    const char* icon;
    TextId caption;
    /// Until this has been seen, the panel opens on its first page; without one it always does.
    std::optional<NAMEINFO::E_POP_TYPE> tutorial{};
    /// The language whose caption is too long for the tab.
    std::optional<NAMEINFO::E_LANGUAGE> narrowIn{};
};

/// In the order of HubPanel.
constexpr std::array<TabEntry, C_POPUP_MGR::kHubPanelCount> kTabs{{
    {E_POPUPLIST::Varesh, "main_button_varesh.png", {"main", 13}, NAMEINFO::kTutorialVaresh},
    {E_POPUPLIST::Equipment, "main_button_equip.png", {"main", 14}},
    {E_POPUPLIST::Forge, "main_button_forge.png", {"main", 15}},
    {E_POPUPLIST::Preparation, "main_button_potion.png", {"main", 18}, NAMEINFO::kTutorialPreparation},
    {E_POPUPLIST::Artifact, "main_button_artifact.png", {"main", 16}, NAMEINFO::kTutorialArtifact, NAMEINFO::kEnglish},
    {E_POPUPLIST::Gacha, "main_button_gacha.png", {"main", 17}, NAMEINFO::kTutorialShop, NAMEINFO::kJapanese},
}};

size_t indexOf(HubPanel panel) {
    return static_cast<size_t>(panel);
}

}  // namespace

HubTabBar::HubTabBar(Hub* hub) : hub_(hub) {
    for (size_t index = 0; index < kTabs.size(); ++index) {
        Sprite* back = addTab(index);
        if (index != indexOf(HubPanel::Shop)) continue;
        eventIcon_ = ui::sticker("event").scale(0.25f).at(ui::centre(0, 15)).addTo(back);
    }
}

Sprite* HubTabBar::addTab(size_t index) {
    const TabEntry& entry = kTabs[index];
    const auto tapped = [this, index] { onTabTapped(static_cast<HubPanel>(index)); };
    // Tabs stand 45 apart: the first at -112, the sixth at -112 + 45 * 5 = 113.
    const ui::Spot spot = ui::bottom(-112 + 45 * static_cast<float>(index));

    Sprite* back = ui::sprite("main_button_bg.png").anchor(ui::kBottom).at(spot).addTo(this);
    C_Button* button = ui::button(entry.icon).onTap(tapped).addTo(back);
    Label* caption = ui::label(entry.caption, FontSize::Large).outlined().at(ui::centre(0, -15)).addTo(button);
    // An entry without a language holds no value, and so never equals the player's.
    if (entry.narrowIn == player().getLangType()) caption->setScaleX(0.6f);
    tabs_[index].face = {button, caption, ui::sprite("main_button_decor.png").addTo(back)};
    tabs_[index].mark = ui::sprite("main_button_select_01.png").hidden().addTo(back);
    return back;
}

void HubTabBar::createPanels(Node* layer) {
    std::array<E_POPUPLIST, kTabs.size()> ids{};
    std::ranges::transform(kTabs, ids.begin(), &TabEntry::panel);
    // Relies on the panels coming back in the order of the ids. A null one still takes up its
    // index, so that the later panels stay with their tabs.
    for (size_t index = 0; Custom_Pop * panel : popups().createPanels(ids)) {
        tabs_[index++].panel = panel;
        if (panel) panel->showAsPanel(layer);
    }
    viewPopupDefault();
}

void HubTabBar::onTabTapped(HubPanel panel) {
    const auto& tutorial = kTabs[indexOf(panel)].tutorial;
    // Page 0 is forced while the tab's tutorial is unseen. Once it has been seen, taps pass false
    // and the panel's page is not set again.
    viewPopup(panel, 0, tutorial && !player().getIsTutorialPop(*tutorial));
    if (panel == HubPanel::Shop) gameServer().onPostEventInfo();
}

void HubTabBar::viewPopup(HubPanel panel, int page, bool selectPage) {
    const TabEntry& entry = kTabs[indexOf(panel)];
    Tab& chosen = tabs_[indexOf(panel)];
    // Leaves before any tab changes, so a refused request keeps the present view.
    if (!doors::leadsTo(entry.panel, hub_) || !chosen.panel) return;

    // This also hides the other panels, before the chosen one is revealed.
    for (Tab& tab : tabs_) setLook(tab, &tab == &chosen ? Look::Chosen : Look::Dimmed);
    eventIcon_->setVisible(false);
    // A tab without a tutorial has its page set even if the caller passes false.
    if (selectPage || !entry.tutorial) {
        chosen.panel->setTab(page);
        chosen.panel->setInventory(0);
        chosen.panel->setEquipment();
    }
    chosen.panel->setUpdate();
    inventory().removeComposeAll();
    player().setStatChange(true);
    // Last, so that it waits for the pictures of the page chosen.
    chosen.panel->reveal();
}

void HubTabBar::viewPopupDefault() {
    // The plain look hides the panel as well, which covers those that createPanels() has just
    // made.
    for (Tab& tab : tabs_) setLook(tab, Look::Plain);
    eventIcon_->setVisible(true);
}

bool HubTabBar::showsPanel() const {
    return std::ranges::any_of(tabs_, [](const Tab& tab) { return tab.panel && tab.panel->isVisible(); });
}

// Looks at the direct children of a visible panel; a child that derives from Custom_Pop counts as
// an open popup.
bool HubTabBar::showsDialog() const {
    const auto isPopup = [](const auto& child) { return dynamic_cast<const Custom_Pop*>(child.get()) != nullptr; };
    return std::ranges::any_of(tabs_, [&](const Tab& tab) {
        return tab.panel && tab.panel->isVisible() && std::ranges::any_of(tab.panel->getChildren(), isPopup);
    });
}

void HubTabBar::setLook(Tab& tab, Look look) {
    for (Node* part : tab.face) part->setOpacity(look == Look::Dimmed ? 100 : 255);
    tab.mark->setVisible(look == Look::Chosen);
    // The chosen panel is not shown here: viewPopup() reveals it once its page is set.
    if (tab.panel && look != Look::Chosen) tab.panel->hide();
}
