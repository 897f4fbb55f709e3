// The help pages: one list of entries for each screen, and two arrows that leaf through them in a ring.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/row_list.h"

/// An icon, a title and a few lines. The index is the row of the table "help_text".
class C_Help_Slot final : public Row {
public:
    C_Help_Slot() : Row("popup_back_c.png") {}

private:
    void build() override;
};

class PopupHelp final : public Custom_Pop {
public:
    /// The opener calls it once.
    void initList(NAMEINFO::E_HELP_TYPE category) override;
    void setList(NAMEINFO::E_HELP_TYPE category) override;

private:
    void onInit() override;
    void turn(int pages);

    NAMEINFO::E_HELP_TYPE category_{};
    Sprite* board_ = nullptr;
    Label* heading_ = nullptr;
    RowList* list_ = nullptr;
};
