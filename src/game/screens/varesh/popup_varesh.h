// The hub's campaign panel: the five pages of the map, and the energy that their stages cost.
#pragma once

#include "game/battle/rules/varesh_energy.h"
#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class TabStrip;
class VareshMapPage;

class PopupVaresh final : public Custom_Pop {
public:
    /// Shows that page, whether or not it has been reached. The first also offers the tutorial.
    void setTab(int page) override;
    void draw() override;

private:
    void onInit() override;
    void addCounters(Node* board);
    void initList(Node* board);
    void initTab(Node* board);
    using Custom_Pop::initList;

    // The map
    void onTabTapped(int page);
    void showPage(int page);
    void updateVareshStage();

    // Energy
    void updateTime();
    void showEnergy();
    void offerRefill();

    // Starting a stage
    void openEntry(int stage);
    void popCallback_Ok(Custom_Pop* entry, int result);

    VareshEnergy energy_;
    std::vector<VareshMapPage*> pages_;
    TabStrip* tabs_ = nullptr;
    Label* progressLabel_ = nullptr;
    Label* energyLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
};
