// The hub's shop panel: free draws, diamond draws, gold, diamonds and goods, a tab each.
#pragma once

#include "game/ui/tabbed_popup.h"

class OfferRow;

class PopupGacha final : public TabbedPopup {
public:
    /// Also makes the package row anew, for the hero's present level.
    void setTab(int tab) override;
    /// Pays gold in a shower of coins over the hub.
    static void setGoldAni(double gold);

private:
    void onInit() override;
    void addThanksButton(Node* board);
    void initTab(const ui::LargeFrameParts& frame);
    void addRows();
    void addNotes(Node* board);
    /// Adds the rows of the indices `first` to `last`, and has updateText keep them up to date.
    template <class RowType>
    void addLiveRows(int tab, int first, int last);

    void setUpdatePackageType();
    void updateText();
    void freeGachaTimeSetting();

    C_Button* thanksButton_ = nullptr;
    std::vector<OfferRow*> liveRows_;
    OfferRow* packageRow_ = nullptr;
    int package_ = 0;
};

/// Puts the panel and the popups that its rows open on the register.
void registerShopPanel();
