// The thirteen gifts that purchase points unlock. The server sends a claimed one to the mail box.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/goal_row.h"

class RowList;
class TabStrip;

/// The index is the tier less one.
class C_ThanksPoint_Slot final : public GoalRow {
public:
    /// Notices when the server has confirmed the claim.
    void draw() override;

private:
    void build() override;
    void updateBtn();
    int tier() const { return index() + 1; }

    bool reached_ = false;
    bool received_ = false;
};

class PopupThanks final : public Custom_Pop {
public:
    void closePopup() override;
    /// Gives the one list a tab. The popup opens without it.
    void initTab();
    void setTab(int tab) override;

private:
    void onInit() override;

    Sprite* board_ = nullptr;
    RowList* list_ = nullptr;
    TabStrip* tabs_ = nullptr;
};
