#include "game/screens/rankings/ranking_board.h"

#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/tutorial.h"

namespace rankings {
namespace {

constexpr const char* kPollKey = "rank list poll";

constexpr float kSubtitleY = -52;
constexpr float kStripY = -182;
constexpr Size kStripSize{230, 30};
constexpr int kStripOpacity = 100;
/// Captions above the strip's middle, values below it.
constexpr float kCaptionLift = 5;

constexpr Color kBlue{74, 180, 255};
constexpr Color kRed{255, 100, 100};
constexpr Color kViolet{180, 0, 255};
/// The two shares are narrowed to fit between their neighbours.
constexpr float kShareScaleX = 0.75f;
/// A caption of the hub's ranking longer than this many bytes is narrowed by kNarrowing.
constexpr std::size_t kLongestCaption = 9;
constexpr float kNarrowing = 0.15f;

constexpr TextId kNameCaption{"pop_ranking", 22};
constexpr TextId kWinsCaption{"pop_ranking", 23};
constexpr TextId kLossesCaption{"pop_ranking", 24};
constexpr TextId kWinRateCaption{"pop_ranking", 25};
constexpr TextId kPointsCaption{"pop_ranking", 26};
constexpr TextId kBestStreakCaption{"pop_ranking", 28};
constexpr TextId kRankCaption{"pop_ranking", 29};
constexpr TextId kRankShareCaption{"pop_ranking", 30};
constexpr TextId kLevelStandingTitle{"pop_ranking", 15};
constexpr TextId kBandCaption{"pop_ranking", 16};
constexpr TextId kLevelCaption{"pop_ranking", 17};
constexpr TextId kExpCaption{"pop_ranking", 18};
constexpr TextId kLevelRankCaption{"pop_ranking", 19};
constexpr TextId kLevelShareCaption{"pop_ranking", 20};

/// The hub's ranking has as many pages.
constexpr int kHubPages = 5;

/// Every 25 levels make a band; above the highest band the band is 0.
constexpr int kLevelsPerBand = 25;
constexpr int kLastBandLevel = 200;

/// Between the strip's left edge and the next column.
constexpr float kOwnNameWidth = 40;

StandingColumn ownNameColumn() {
    return {.caption = kNameCaption, .value = player().getUserName(), .x = -95, .fitWidth = kOwnNameWidth};
}

int bandOf(int level) {
    return level > kLastBandLevel ? 0 : std::max(1, (level + kLevelsPerBand - 1) / kLevelsPerBand);
}

}  // namespace

ui::LargeFrameParts addBoard(Custom_Pop* popup, const ui::Text& title, const ui::Text& subtitle) {
    // Opened from the hubs whose boards stand over the hub, it stands where they do.
    const auto parts = ui::addLargeFrame(
        popup, {.title = title, .help = NAMEINFO::kHelpRanking, .base = ui::centre(), .overHub = true});
    if (!subtitle.empty()) {
        ui::label(subtitle, FontSize::Huge).color(ui::kBeige).outlined().at(ui::top(0, kSubtitleY)).addTo(parts.board);
    }
    return parts;
}

void pollOnce(Node* owner, std::function<JsonReader()> held, std::string member,
              std::function<void(const JsonReader& list)> fill) {
    const std::string key = kPollKey + (" " + member);
    const auto poll = [owner, key, held = std::move(held), member = std::move(member), fill = std::move(fill)](float) {
        const JsonReader list = held()[member];
        if (!list.isArray()) return false;
        owner->unschedule(key);
        fill(list);
        return true;
    };
    // A list held already shows in the popup's first frame, and one that is asked for in the frame after its answer:
    // a popup is whole within two frames of its tap, where a poll once a second kept its rows empty for a second.
    if (!poll(0)) owner->schedule(key, [poll](float elapsed) { poll(elapsed); });
}

Sprite* addOwnStanding(Sprite* board, const ui::Text& title, const std::vector<StandingColumn>& columns) {
    Sprite* strip = ui::shade(kStripSize).opacity(kStripOpacity).at(ui::centre(0, kStripY)).onTop().addTo(board);
    ui::label(title, FontSize::Medium).outlined().at(ui::top()).addTo(strip);
    for (const StandingColumn& column : columns) {
        auto caption = ui::label(column.caption, FontSize::Small).color(column.captionColor.value_or(column.color));
        if (column.captionScaleX) caption.scaleX(*column.captionScaleX);
        caption.at(ui::centre(column.x, kCaptionLift)).addTo(strip);
        auto value = ui::label(column.value, column.valueSize).color(column.color).outlined();
        if (column.fitWidth > 0) value.fit(column.fitWidth);
        value.at(ui::centre(column.x, -kCaptionLift)).addTo(strip);
    }
    return strip;
}

std::vector<StandingColumn> ladderStanding(const LadderRecord& record, bool narrowLongCaptions) {
    std::vector<StandingColumn> columns{
        ownNameColumn(),
        {kWinsCaption, formatText("%d", record.wins.get()), kBlue, -70},
        {kLossesCaption, formatText("%d", record.losses.get()), kRed, -50},
        {kWinRateCaption, formatText("(%.1f%%)", record.winRate()), ui::kOrange, -30},
        {kPointsCaption, formatText("%d", record.points.get()), kBlue, 0},
        {kBestStreakCaption, formatText("%d", record.bestStreak.get()), kViolet, 30},
        {kRankCaption, formatText("%d", record.rank.get()), ui::kOrange, 60},
        {kRankShareCaption, formatText("(%.2f%%)", record.rankRate()), ui::kOrange, 95},
    };
    for (StandingColumn* share : {&columns[3], &columns[7]}) share->valueSize.scaleX = kShareScaleX;
    if (narrowLongCaptions) {
        for (StandingColumn& column : std::span(columns).last(3)) {
            if (column.caption.size() > kLongestCaption) {
                column.captionScaleX = ui::TextSize(FontSize::Small).scaleX - kNarrowing;
            }
        }
    }
    return columns;
}

Sprite* addLevelStanding(Sprite* board) {
    const int level = player().getLevel();
    return addOwnStanding(
        board, text(kLevelStandingTitle, player().getUserName()),
        {
            ownNameColumn(),
            {kBandCaption, formatText("%d", bandOf(level)), ui::kYellow, -65, FontSize::Large, {}, kWhite},
            {kLevelCaption, formatText("Lv.%d", level), kWhite, -35},
            {kExpCaption, withCommas(player().getTotalExp()) + "p", kGreen, 10},
            {kLevelRankCaption, formatText("%d", player().getMyLvRank()), ui::kOrange, 55},
            {kLevelShareCaption, formatText("(%.2f%%)", player().getMyLvRankRate()), ui::kOrange, 90},
        });
}

void askHubLists(Layer* layer) {
    gameServer().onPostRankListPvp(layer);
    gameServer().onPostRankListLevel(layer);
}

void askChosenRaidList(Layer* layer) {
    // The server counts the raids from 1.
    gameServer().onPostRankListRaid(layer, player().getRaidNum() + 1);
}

void offerGuide(int page) {
    if (page >= 0 && page < kHubPages) ui::showTutorialOnce(NAMEINFO::kTutorialRanking);
}

}  // namespace rankings
