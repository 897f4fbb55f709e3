// What the ranking and reward popups share: their board, the poll that fills a board once its list has come, and the
// strip with the player's own standing.
#pragma once

#include "game/player/families/ladders.h"
#include "game/screens/rankings/rank_lines.h"
#include "game/ui/frames.h"

namespace rankings {

/// The large board with its title, help on rankings and rewards, the cross, and the base in its middle. The
/// subtitle, if there is one, stands under the title.
ui::LargeFrameParts addBoard(Custom_Pop* popup, const ui::Text& title, const ui::Text& subtitle = {});

/// At once and then every frame, until the held reply has its list: then hands the list to `fill` and stops. A reply
/// that is no object, or whose list is no array, counts as none yet. The poll ends with `owner`.
void pollOnce(Node* owner, std::function<JsonReader()> held, std::string member,
              std::function<void(const JsonReader& list)> fill);

/// One column of the strip: a caption over a value.
struct StandingColumn {
    ui::Text caption;
    std::string value;
    Color color = kWhite;
    float x = 0;
    ui::TextSize valueSize = FontSize::Medium;
    /// In place of the caption's size's scale.
    std::optional<float> captionScaleX{};
    /// When it differs from the value's.
    std::optional<Color> captionColor{};
    /// A longer value is narrowed to this width; 0 leaves it as it is.
    float fitWidth = 0;
};

/// The dark strip under the list, with its title on its top edge. Values are read once: it shows what the player
/// state held when the popup opened.
Sprite* addOwnStanding(Sprite* board, const ui::Text& title, const std::vector<StandingColumn>& columns);

/// The player's record on a ladder, in the columns that every ladder shows. The hub's ranking narrows a long caption
/// of the last three.
std::vector<StandingColumn> ladderStanding(const LadderRecord& record, bool narrowLongCaptions = false);

/// The strip with the player's place by level, titled with his name.
Sprite* addLevelStanding(Sprite* board);

// What the popups keep for a refresh and a first-visit guide that none of them offers yet, shared so that whichever
// popup comes to use one finds it here.
/// The hub's two lists again, the duel's first.
void askHubLists(Layer* layer);
/// The list of the raid that the player has chosen.
void askChosenRaidList(Layer* layer);
/// The guide to the rankings, the first time only, for any of the hub's five pages.
void offerGuide(int page);

}  // namespace rankings
