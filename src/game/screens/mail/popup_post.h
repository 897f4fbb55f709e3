// The mail box: notices, gifts and membership gifts, fetched afresh at every opening.
#pragma once

#include "game/online/server_data_manager.h"
#include "game/ui/tabbed_popup.h"

class PopupPost final : public TabbedPopup {
public:
    void closePopup() override;

private:
    /// Also the tabs, in order.
    using List = C_SERVER_DATA_MANAGER::PostList;

    void onInit() override;
    void requestLists();
    /// Keeps a list's answer for this opening. A failed request keeps none: the held list may offer claimed mail.
    C_SERVER_DATA_MANAGER::ListEnded collector(List list);
    void addCounters(Sprite* board);
    void update();
    void setList();
    using Custom_Pop::setList;
    void removeListView();

    std::array<JsonReader, List::kPostListCount> replies_;
    int awaitedReplies_ = List::kPostListCount;
    bool allAnswered_ = true;
};

void registerMailScreens();
