// The arena: on its first tab the duel opponent that the server last handed out, with the start of a duel and the
// search for another; then the ladder and the mirror, then the three towers. Two tabs are not open yet.
// It opens anew with every opponent, and a start or a search closes it.
#pragma once

#include "game/ui/tabbed_popup.h"

class C_Competition_Slot;
class C_Competition_Slot_01;
class DuelStart;

class PopupCompetition final : public TabbedPopup {
public:
    enum ArenaTab { kDuelTab, kLaddersTab, kTowersTab };

    /// The start of a duel belongs to the duel's tab.
    void setTab(int tab) override;
    /// Back from a ladder or mirror battle, the rows show the entries that it spent.
    void draw() override;
    void closePopup() override;
    /// What the opponent wears, on his sheet.
    void setEquipment() override;

    DuelStart* duelStart() const { return start_; }

    // Nothing calls these.
    /// Rewrites the ladder's and the mirror's entries.
    void updateTime() { refreshCounts(); }
    /// Offers the sheet's tutorial whatever the tab.
    void setTutorial1();

private:
    void onInit() override;
    void addSheet();
    void fillLists();
    void refreshCounts();

    Node* sheetPage_ = nullptr;
    Sprite* equipmentBoard_ = nullptr;
    DuelStart* start_ = nullptr;
    C_Competition_Slot* ladder_ = nullptr;
    C_Competition_Slot_01* mirror_ = nullptr;
};
