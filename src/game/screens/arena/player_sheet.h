// The read-only sheet of a hero from his snapshot: figure and pets, potions and skills, the fifteen stats, health and
// mana, his name and guild, his duel record and what he wears. One builder serves every hero that is known only by a
// snapshot; the screens that show one differ only in where the parts stand.
#pragma once

#include <functional>
#include <optional>

#include "game/items/item.h"
#include "game/online/snapshot.h"
#include "game/ui/stat_grid.h"

/// Where a sheet's parts stand, from its page's centre, and how it writes a few of them. The stats, the gauges and the
/// equipment are drawn smaller, so that the whole sheet fits on a popup.
struct SheetLayout {
    /// The dark panel behind the figure: its centre's height and its height.
    float backdropY = 90;
    float backdropHeight = 170;
    float figureY;
    /// For the paid costumes whose figures stand taller.
    float tallFigureY;
    float figureScale = 0.15f;
    float tallFigureScale = 0.13f;
    float iconsY;
    /// The first pet's; the others follow to the right.
    float petsX;
    float petsY;
    float petSpacing = 20;
    float petScale = 0.1f;
    /// Without one, the sheet has no board for what the hero wears.
    std::optional<float> equipmentY;
    float statsY;
    float vitalsY;
    float nameBarY;
    /// Without one, the duels are not shown.
    std::optional<float> recordY;
    /// The name, the power's caption and the power.
    const char* nameBar;
    /// At the bar's left end.
    bool showsGuild;
    /// On a line of its own above the bar, in place of the bar's left end.
    std::optional<float> guildLineY = std::nullopt;
    /// Whether a long title of the streaks is drawn narrower.
    bool squeezesLongStreakTitles;
    const char* attackFormat;
};

/// On the competition's first tab, a page that scrolls a little.
inline constexpr SheetLayout kCompetitionSheet{.figureY = 33,
                                               .tallFigureY = 23,
                                               .iconsY = 45,
                                               .petsX = 22,
                                               .petsY = 93,
                                               .equipmentY = -99,
                                               .statsY = -26,
                                               .vitalsY = 22,
                                               .nameBarY = 140,
                                               .recordY = 118,
                                               .nameBar = "%s / %s : %s",
                                               .showsGuild = true,
                                               .squeezesLongStreakTitles = true,
                                               .attackFormat = StatGrid::kAttackOnSheets};

/// On the opponent search, a whole board with the start beneath.
inline constexpr SheetLayout kSearchSheet{.figureY = 25,
                                          .tallFigureY = 15,
                                          .iconsY = 30,
                                          .petsX = 35,
                                          .petsY = 120,
                                          .equipmentY = -116,
                                          .statsY = -36,
                                          .vitalsY = 12,
                                          .nameBarY = 175,
                                          .recordY = 155,
                                          .nameBar = "%s / %s:%s",
                                          .showsGuild = false,
                                          .squeezesLongStreakTitles = false,
                                          // Written as the arena's sheet writes them: the figures that the sheet is
                                          // made with give way at once to these.
                                          .attackFormat = StatGrid::kAttackOnSheets};

/// A member of the player's guild, looked up from the member list: a whole board, without duels or equipment.
inline constexpr SheetLayout kGuildMemberSheet{.backdropY = 25,
                                               .backdropHeight = 240,
                                               .figureY = -60,
                                               .tallFigureY = -70,
                                               .figureScale = 0.2f,
                                               .tallFigureScale = 0.17f,
                                               .iconsY = -75,
                                               .petsX = 30,
                                               .petsY = 100,
                                               .petSpacing = 30,
                                               .petScale = 0.11f,
                                               .equipmentY = std::nullopt,
                                               .statsY = -170,
                                               .vitalsY = -123,
                                               .nameBarY = 145,
                                               .recordY = std::nullopt,
                                               .nameBar = "%s / %s:%s",
                                               .showsGuild = false,
                                               .guildLineY = 170,
                                               .squeezesLongStreakTitles = false,
                                               .attackFormat = StatGrid::kAttackOnSheets};

/// The share of won duels in percent; 0 before the first.
float winRate(const Snapshot::Record& record);

struct SheetTerms {
    /// Where the parts go; offsets count from its centre.
    Node* page;
    /// Where stats explain themselves and item cards open.
    Node* screen;
    const Snapshot& hero;
    const SheetLayout& layout;
};

/// Builds the sheet, and returns the board for what the hero wears, if the layout has one. A costume, pet, skill or
/// guild mark that the pack does not know is left out.
Sprite* buildPlayerSheet(const SheetTerms& terms);

/// What the hero wears in a part, if anything.
using WornItem = std::function<const C_ITEM*(ITEM::E_ITEM_TYPE part)>;
/// Lays the cells of the worn items on the board anew; a tap on one opens its card on `screen`. An item that the pack
/// does not describe is left out.
void showWornItems(Sprite* board, Node* screen, const WornItem& worn);

/// The stats that the grid shows of a snapshot.
GridStats gridStatsOf(const Snapshot::Stats& stats, double attackPower);
