/*
 * Answers the base row's questions for the five tracks by passing the track and the entry's number
 * to the player data, so one class serves tracks that differ only in their terms. The princess row
 * adds a picture that can be tapped to open her dialogue.
 */
#include "game/screens/growth/track_rows.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr int kFirstName = 7;
constexpr int kFirstDescription = 29;
constexpr TextId kStatNames{"pop_artifact", 55};
constexpr TextId kStillCaptive{"main", 118};
constexpr TextId kCaptive{"main", 119};
constexpr TextId kFromResets{"main", 125};

}  // namespace

TrackRow::TrackRow(const TrackTerms& track)
    : UpgradeRow({.catalogue = {.picture = track.picture,
                                .names = {track.texts, kFirstName},
                                .descriptions = {track.texts, kFirstDescription}},
                  .price = track.price,
                  .quest = track.quest}),
      track_(track) {}

void TrackRow::addControls() {
    player().setCurrencyIcon(track_.price, button_->icon());
}

int TrackRow::level() const {
    return player().trackLevel(track_.track, index());
}

double TrackRow::cost() const {
    return player().trackCost(track_.track, index());
}

void TrackRow::raise() {
    player().raiseTrack(track_.track, index(), 1, kNoFlush);
}

std::string TrackRow::valueLine() const {
    // statLine() chooses the unit by comparing this very text, so a name it does not list is shown
    // as a percentage.
    return statLine(text(kStatNames + index()), player().trackEffect(track_.track, index()));
}

std::optional<std::string> TrackRow::lockReason() const {
    // Table rows count from 1. Without a table the need is 0, so a freed princess passes the reset
    // check below as well.
    const int needed = track_.needs ? cellInt(*track_.needs, index() + 1, TrackInfoColumn::Needed) : 0;
    if (track_.unlock == Unlock::HeroLevel) return lockedBelowHeroLevel(needed);
    if (track_.unlock == Unlock::Freed && !player().getIsPrincessGet(index())) return text(kCaptive);
    if (player().getCumulativeResetCount() < needed) return text(kFromResets, needed);
    return {};
}

void C_Princess_Slot::addControls() {
    TrackRow::addControls();
    onPictureTap([this] { talk(); });
}

void C_Princess_Slot::talk() {
    if (!player().getIsPrincessGet(index())) return ui::toast(layer(), kStillCaptive, {.stay = 2, .fontSize = 9});
    // Has to come before the popup opens, which reads the chosen princess in its onInit().
    player().selectPrincessType(index());
    ui::openPopup(E_POPUPLIST::PrincessText, ui::hub());
}
