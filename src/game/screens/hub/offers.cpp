/*
 * Builds the hub's yes-or-no questions and hands each dialog to the hub, which routes the answer.
 * The questions differ just in their texts and results; ask() adds the shared style and buttons.
 */
#include "game/screens/hub/offers.h"

#include "game/player/data_manager.h"
#include "game/ui/dialog.h"

namespace offers {
namespace {

constexpr TextId kYes{"main", 216};
constexpr TextId kNo{"main", 185};

constexpr TextId kQuitTitle{"main", 155};
constexpr TextId kQuitQuestion{"main", 182};
constexpr TextId kQuitNote{"main", 183};
constexpr TextId kQuit{"main", 184};

constexpr TextId kDiamondsTitle{"main", 210};
constexpr TextId kDiamondsQuestion{"main", 211};
constexpr TextId kVideosToday{"main", 212};

constexpr TextId kFirstPackageName{"pop_package", 1};
constexpr TextId kPackageQuestion{"main", 229};
constexpr TextId kPackageNote{"main", 230};

/// No is the result after yes.
void ask(Hub* hub, ui::Dialog dialog, TextId yes, HubResult result) {
    dialog.style = ui::kOfferDialog;
    // Only the yes result is passed in, so HubResult must keep the value after each of kQuitGame,
    // kTakeFreeDiamonds and kOpenPackage for the matching no.
    hub->route(ui::showDialog(hub, dialog, {{ui::kYesButton, yes, result}, {ui::kNoButton, kNo, result + 1}}));
}

}  // namespace

void setPausePopup(Hub* hub) {
    ask(hub, {.title = kQuitTitle, .message = kQuitQuestion, .note = kQuitNote}, kQuit, kQuitGame);
}

void offerFreeDiamonds(Hub* hub) {
    const std::string note = text(kVideosToday, player().getUnityAdsDailyCount());
    ask(hub, {.title = kDiamondsTitle, .message = kDiamondsQuestion, .note = note}, kYes, kTakeFreeDiamonds);
}

void packageOpen(Hub* hub, int band) {
    const std::string note = text(kPackageNote, player().getUnityAdsDailyCount());
    // The names follow one another from row 1, so band 3 takes row 4.
    ask(hub, {.title = kFirstPackageName + band, .message = kPackageQuestion, .note = note}, kYes, kOpenPackage);
}

}  // namespace offers
