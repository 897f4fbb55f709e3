// The hub's panel for what the hero takes into battle: potions, skills, pets and a costume.
#pragma once

#include "game/ui/tabbed_popup.h"

class PopupPreparation final : public TabbedPopup {
public:
    enum Page { kPotions, kSkills, kPets, kCostumes, kPaidCostumePage };

    /// Opens the skills and costumes that the hero has grown into since the panel was last shown.
    void setUpdate() override;

private:
    void onInit() override;
    void initList();
    using Custom_Pop::initList;
    void addWeightBar(Node* board);
    void updateText();
    void unpackPotions();

    ProgressTimer* weightGauge_ = nullptr;
    Label* weight_ = nullptr;
};
