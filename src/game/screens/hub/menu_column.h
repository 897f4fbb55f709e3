// The twelve small buttons down the hub's sides, and the tips that roll by between them.
#pragma once

#include "game/core/popup_list.h"
#include "game/screens/hub/free_diamonds.h"
#include "game/screens/hub/package_bands.h"

class MenuColumn : public Layer {
public:
    explicit MenuColumn(Hub* hub);

    FreeDiamonds& freeDiamonds() const { return *freeDiamonds_; }
    PackageBands& packages() { return packages_; }
    /// Brings the badges, and the buttons that wait for a level, up to date.
    void refresh();

private:
    /// Down the left side, then down the right.
    enum Place {
        kMail,
        kRanking,
        kLeaderboard,
        kQuest,
        kEvent,
        kCommunity,
        kVideo,
        kAttendance,
        kHelp,
        kSecretShop,
        kGuild,
        kPackage,
        kPlaceCount
    };
    struct Entry;

    C_Button* addButton(const Entry& entry, int place);
    void decoratePackageButton();
    void notificationAutoRolling();

    // What the buttons do
    void openMail();
    void openRanking();
    void showLeaderboards();
    void openQuests();
    void openRoulette();
    void openCommunity();
    void offerVideo();
    void openAttendance();
    void openHelp();
    void openSecretShop();
    void openGuild();
    void openPackage() { packages_.openList(); }
    void openOnFirstTab(E_POPUPLIST id);

    Hub* hub_;
    PackageBands packages_;
    std::array<C_Button*, kPlaceCount> buttons_{};
    FreeDiamonds* freeDiamonds_;
};
