#include "game/screens/rankings/boards.h"

#include "game/core/format.h"

namespace rankings {
namespace {

constexpr int kListedPlayers = 100;
constexpr float kHundredLines = 2046;
constexpr float kEmptyPage = 300;
constexpr int kRewardBands = 10;
constexpr float kTenLines = 281.27f;

constexpr TextId kPlace{"pop_ranking", 7};
constexpr TextId kName{"pop_ranking", 8};
constexpr TextId kWins{"pop_ranking", 9};
constexpr TextId kLosses{"pop_ranking", 10};
constexpr TextId kPoints{"pop_ranking", 12};
constexpr TextId kLevel{"pop_ranking", 13};
constexpr TextId kExp{"pop_ranking", 14};

// The reward group's rows
constexpr int kFirstCaption = 2;
constexpr int kFirstBand = 7;
constexpr int kFirstPayment = 17;

constexpr float kNameWidth = 68;
constexpr ui::Spot kNoteAt = ui::centre(-100, -175);

Column nameColumn() {
    return {.heading = kName,
            .headingX = -50,
            .cellX = -50,
            .cell = [](const JsonReader& entry, int) { return playerName(entry); },
            // Clear of the medals and of the next column.
            .fitWidth = kNameWidth};
}

Column countColumn(TextId heading, float headingX, float cellX, const char* key) {
    return {.heading = heading, .headingX = headingX, .cellX = cellX, .cell = [key](const JsonReader& entry, int) {
                return formatText("%d", wholeNumber(entry, key));
            }};
}

/// A text of the group for each line, from `first` on.
Column textColumn(TextId heading, float x, TextId first, Color color) {
    ui::TextSize size = FontSize::Medium;
    size.points -= 0.5f;
    size.scaleX = 1;
    return {.heading = heading,
            .headingX = x,
            .cellX = x,
            .cell = [first](const JsonReader&, int index) { return text(first + index); },
            .color = color,
            .outlined = true,
            .size = size};
}

}  // namespace

LineList levelList() {
    return {.rows = kListedPlayers,
            .height = kHundredLines,
            .columns = {placeColumn(kPlace),
                        nameColumn(),
                        countColumn(kLevel, -5, -5, "user_level"),
                        {.heading = kExp,
                         .headingX = 58,
                         .cellX = 58,
                         .cell = [](const JsonReader& entry,
                                    int) { return formatText("%.0fp", amount(entry, "user_exp")); },
                         // Before the list comes the column reads 0; past the list's end, 0p.
                         .waiting = "0"}},
            .medals = true};
}

LineList ladderList() {
    return {.rows = kListedPlayers,
            .height = kHundredLines,
            .columns = {placeColumn(kPlace), nameColumn(), countColumn(kWins, -5, -5, "win"),
                        countColumn(kLosses, 23, 22, "lose"), countColumn(kPoints, 70, 70, "rank_point")},
            .medals = true};
}

LineList emptyPage() {
    return {.height = kEmptyPage, .greenHeader = false};
}

LineList rewardList(std::string_view group) {
    const TextId caption{group, kFirstCaption};
    return {.rows = kRewardBands,
            .height = kTenLines,
            .columns = {placeColumn(caption), textColumn(caption + 1, -55, {group, kFirstBand}, kCellGrey),
                        textColumn(caption + 2, 38, {group, kFirstPayment}, kHeadingGrey)},
            .outlinedHeadings = true};
}

void addNote(Sprite* board, const ui::Text& words) {
    ui::TextSize size = FontSize::Medium;
    size.points -= 1;
    size.scaleX = 1;
    ui::label(words, size).color(ui::kSkyBlue).outlined().anchor(ui::kLeft).onTop().at(kNoteAt).addTo(board);
}

}  // namespace rankings
