// The hub's rankings: the first hundred by level and on the duel ladder, with the player's own place in each. The
// lists are kept for ten minutes from when they were last dropped, so that a player who opens the popup again soon
// sees them at once.
#pragma once

#include <memory>

#include "game/screens/rankings/rank_lines.h"
#include "game/ui/tabbed_popup.h"

class PopupRanking final : public TabbedPopup {
public:
    ~PopupRanking() override;

    /// Also shows the tab's header and strip.
    void setTab(int tab) override;

    /// Asks for both lists again; nothing offers it yet.
    void getList(Node* sender);

    /// How long a fetched list is kept.
    static constexpr int kRefreshSeconds = 600;

private:
    struct Page;

    void onInit() override;
    /// Asks for the lists that are not held.
    void askForMissingLists();
    void addPages(const ui::LargeFrameParts& frame);
    void startCountdown(Sprite* board);
    void showCountdown(int secondsLeft);
    void dropLists();

    std::vector<Page> pages_;
    Label* countdown_ = nullptr;
};
