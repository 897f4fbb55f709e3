// The story quests and today's daily quests, under the counters that their rewards fly to.
#pragma once

#include "game/ui/tabbed_popup.h"

class PopupQuest final : public TabbedPopup {
public:
    void draw() override;
    void closePopup() override;

private:
    void onInit() override;
    void initTab(const ui::LargeFrameParts& frame);
    void initList();
    using Custom_Pop::initList;

    C_Button* cross_ = nullptr;
};

void registerQuestScreens();
