/*
 * Declares the ranking boards as data: every list function returns a LineList whose columns carry
 * small functions that write a cell. Boards of players read their cells from an entry of the list,
 * apart from the place; boards of rewards ignore the entry and go by the line's index. The cells
 * are called after these functions have returned, so they capture what they need by value.
 */
#include "game/screens/rankings/boards.h"

#include "game/core/format.h"
#include "game/core/static_class.h"

namespace rankings {
namespace {

constexpr int kListedPlayers = 100;
// Heights go with the row counts and must change with them: 2046 for 100 lines and 1023 for 50
// both give 20.46 a line, and 511.4 for 25 nearly the same. The ten reward lines are taller, about
// 28.1 each.
constexpr float kHundredLines = 2046;
constexpr float kEmptyPage = 300;
constexpr int kRewardBands = 10;
constexpr float kTenLines = 281.27f;
constexpr int kRankedDamages = 50;
constexpr float kFiftyLines = 1023;
constexpr float kTwentyFiveLines = 511.4f;

constexpr TextId kPlace{"pop_ranking", 7};
constexpr TextId kName{"pop_ranking", 8};
constexpr TextId kWins{"pop_ranking", 9};
constexpr TextId kLosses{"pop_ranking", 10};
constexpr TextId kPoints{"pop_ranking", 12};
constexpr TextId kLevel{"pop_ranking", 13};
constexpr TextId kExp{"pop_ranking", 14};
constexpr TextId kDamage{"pop_ranking", 34};

// The reward group's rows
constexpr int kFirstCaption = 2;
constexpr int kFirstBand = 7;
// Follows directly on the bands: ten of them take rows 7 to 16, and their payments 17 to 26.
constexpr int kFirstPayment = 17;
// Used by paymentList, whose 25 steps read rows 20 to 44 of the group it is given.
constexpr int kFirstStepBand = 20;

constexpr float kNameWidth = 68;
/// A band fits between the place and the payment, and a payment between the band and the line's right end.
constexpr float kStepBandWidth = 56;
constexpr float kPaymentWidth = 128;
constexpr ui::Spot kNoteAt = ui::centre(-100, -175);

Column nameColumn() {
    return {.heading = kName,
            .headingX = -50,
            .cellX = -50,
            .cell = [](const JsonReader& entry, int) { return playerName(entry); },
            // Clear of the medals and of the next column.
            .fitWidth = kNameWidth};
}

// The cell keeps the key as a bare pointer, so pass a string that outlives the list, such as the
// literals used below.
Column countColumn(TextId heading, float headingX, float cellX, const char* key) {
    return {.heading = heading, .headingX = headingX, .cellX = cellX, .cell = [key](const JsonReader& entry, int) {
                return formatText("%d", wholeNumber(entry, key));
            }};
}

/// The amount of each entry, whole and with the game's thousands separators, with a "p" behind it; past the list's end,
/// 0p.
Column pointsColumn(TextId heading, const char* key) {
    return {.heading = heading, .headingX = 58, .cellX = 58, .cell = [key](const JsonReader& entry, int) {
                return withCommas(amount(entry, key)) + "p";
            }};
}

/// The words of a reward board's line, a little smaller than the rest and at their full width.
Column wordsColumn(TextId heading, float x, CellText words, Color color) {
    // A copy, so the changes below leave the shared Medium size as it is.
    ui::TextSize size = FontSize::Medium;
    size.points -= 0.5f;
    size.scaleX = 1;
    return {.heading = heading,
            .headingX = x,
            .cellX = x,
            .cell = std::move(words),
            .color = color,
            .outlined = true,
            .size = size};
}

/// A text of the group for each line, from `first` on.
CellText textsFrom(TextId first) {
    return [first](const JsonReader&, int index) { return text(first + index); };
}

}  // namespace

LineList levelList() {
    return {.rows = kListedPlayers,
            .awaitsList = true,
            .height = kHundredLines,
            .columns = {placeColumn(kPlace), nameColumn(), countColumn(kLevel, -5, -5, "user_level"),
                        pointsColumn(kExp, "user_exp")},
            .medals = true};
}

LineList damageList() {
    return {.rows = kRankedDamages,
            .awaitsList = true,
            .height = kFiftyLines,
            .columns = {placeColumn(kPlace), nameColumn(), countColumn(kLevel, -5, -5, "user_level"),
                        pointsColumn(kDamage, "damage")},
            .medals = true};
}

LineList ladderList() {
    return {.rows = kListedPlayers,
            .awaitsList = true,
            .height = kHundredLines,
            .columns = {placeColumn(kPlace), nameColumn(), countColumn(kWins, -5, -5, "win"),
                        countColumn(kLosses, 23, 22, "lose"), countColumn(kPoints, 70, 70, "rank_point")},
            .medals = true};
}

LineList emptyPage() {
    return {.height = kEmptyPage, .greenHeader = false};
}

LineList rewardList(std::string_view group) {
    // Three headings in a row: 2 for the place, 3 for the band and 4 for the payment. The subtitle
    // and the note follow at 5 and 6.
    const TextId caption{group, kFirstCaption};
    return {.rows = kRewardBands,
            .height = kTenLines,
            .columns = {placeColumn(caption), wordsColumn(caption + 1, -55, textsFrom({group, kFirstBand}), kCellGrey),
                        wordsColumn(caption + 2, 38, textsFrom({group, kFirstPayment}), kHeadingGrey)},
            .outlinedHeadings = true};
}

LineList paymentList(std::string_view group, std::function<std::string(int step)> payment) {
    const TextId caption{group, kFirstCaption};
    Column band = wordsColumn(caption + 1, -55, textsFrom({group, kFirstStepBand}), kCellGrey);
    // wordsColumn sets no width limit, so this board adds its own to the band and to the payment,
    // to keep the two from running into each other.
    band.fitWidth = kStepBandWidth;
    Column paid = wordsColumn(
        caption + 2, 38, [payment = std::move(payment)](const JsonReader&, int index) { return payment(index + 1); },
        kHeadingGrey);
    paid.fitWidth = kPaymentWidth;
    return {.rows = kDamageSteps,
            .height = kTwentyFiveLines,
            .columns = {placeColumn(caption), std::move(band), std::move(paid)},
            .outlinedHeadings = true};
}

void addNote(Sprite* board, const ui::Text& words) {
    ui::TextSize size = FontSize::Medium;
    // One point below Medium, and so half a point smaller than the words on the board's lines.
    size.points -= 1;
    size.scaleX = 1;
    ui::label(words, size).color(ui::kSkyBlue).outlined().anchor(ui::kLeft).onTop().at(kNoteAt).addTo(board);
}

}  // namespace rankings
