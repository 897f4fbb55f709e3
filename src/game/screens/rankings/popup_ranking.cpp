#include "game/screens/rankings/popup_ranking.h"

#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/rankings/boards.h"
#include "game/screens/rankings/ranking_board.h"
#include "game/ui/cool_down.h"

namespace {

constexpr TextId kTitle{"pop_ranking", 1};
constexpr TextId kFirstTab{"pop_ranking", 2};
constexpr TextId kDuelStanding{"pop_ranking", 21};
constexpr TextId kCountdown{"pop_ranking", 31};
constexpr TextId kNotYet{"pop_ranking", 32};

enum PageNumber { kLevelPage, kDuelPage };
constexpr int kPageCount = 5;
/// The tabs after the first two only say that their pages are to come.
constexpr int kOpenPages = 2;

constexpr const char* kLevelMember = "level_rank";
constexpr const char* kDuelMember = "pvp_rank";

constexpr float kTabsY = -56;
/// In the title's band, left of the title: in the narrow gap under the band it ran into the band's edge and ornament.
constexpr float kCountdownX = 14;
constexpr float kCountdownY = -22;
constexpr float kCountdownWidth = 80;

}  // namespace

struct PopupRanking::Page {
    std::unique_ptr<rankings::RankLines> lines;
    Sprite* strip = nullptr;
};

PopupRanking::~PopupRanking() = default;

void PopupRanking::onInit() {
    askForMissingLists();
    const auto frame = rankings::addBoard(this, kTitle);
    addPages(frame);
    const auto poll = [this](PageNumber page, JsonReader (C_SERVER_DATA_MANAGER::*held)() const, const char* member) {
        rankings::pollOnce(
            this, [held] { return (gameServer().*held)(); }, member,
            [lines = pages_[page].lines.get()](const JsonReader& list) { lines->fill(list); });
    };
    poll(kLevelPage, &C_SERVER_DATA_MANAGER::getJsonRankListLevelCopy, kLevelMember);
    poll(kDuelPage, &C_SERVER_DATA_MANAGER::getJsonRankListPvpCopy, kDuelMember);
    // After the polls, so that a list about to expire is still shown in the second that it expires.
    startCountdown(frame.board);
}

void PopupRanking::askForMissingLists() {
    C_SERVER_DATA_MANAGER& server = gameServer();
    if (!server.getJsonRankListLevelCopy()[kLevelMember].isArray()) {
        server.onPostMyLevelRankingInfo(this);
        server.onPostRankListLevel(this);
    }
    if (!server.getJsonRankListPvpCopy()[kDuelMember].isArray()) server.onPostRankListPvp(this);
}

void PopupRanking::addPages(const ui::LargeFrameParts& frame) {
    std::vector<Tab> tabs;
    for (int page = 0; page < kPageCount; ++page) {
        Tab tab{.caption = kFirstTab + page, .tutorial = NAMEINFO::kTutorialRanking};
        if (page >= kOpenPages) tab.gate = {.fromLevel = kNever, .refusal = kNotYet};
        tabs.push_back(std::move(tab));
    }
    addTabs(frame, std::move(tabs), {.stripY = kTabsY, .reserved = rankings::kListRoom});

    for (int page = 0; page < kPageCount; ++page) {
        // Every list's header is green, the duels' too.
        const rankings::LineList shape = page == kLevelPage  ? rankings::levelList()
                                         : page == kDuelPage ? rankings::ladderList()
                                                             : rankings::emptyPage();
        Page& added = pages_.emplace_back();
        added.lines = std::make_unique<rankings::RankLines>(list(page), frame.board, shape);
        added.strip = page == kLevelPage ? rankings::addLevelStanding(frame.board)
                      : page == kDuelPage
                          ? rankings::addOwnStanding(frame.board, kDuelStanding,
                                                     rankings::ladderStanding(player().ladder(Ladder::Pvp), true))
                          : rankings::addOwnStanding(frame.board, {}, {});
    }
    setTab(kLevelPage);
}

void PopupRanking::getList(Node*) {
    rankings::askHubLists(this);
}

void PopupRanking::setTab(int tab) {
    TabbedPopup::setTab(tab);
    for (int page = 0; Page & each : pages_) {
        each.lines->setVisible(page == tab);
        each.strip->setVisible(page == tab);
        ++page;
    }
}

void PopupRanking::startCountdown(Sprite* board) {
    countdown_ = ui::label(text(kCountdown, C_STATIC_CLASS::intToTimeFormat1(0)), FontSize::Medium)
                     .outlined()
                     .fit(kCountdownWidth)
                     .onTop()
                     .anchor(ui::kLeft)
                     .at(ui::topLeft(kCountdownX, kCountdownY))
                     .addTo(board);
    // The wait reads the clock, as every wait does: by the clock last told without one, so that lists that the game
    // held in the background are dropped as their period ends, and a clock set back keeps them until it has passed the
    // last drop by the whole period.
    CoolDown::addTo(this, {.seconds = kRefreshSeconds,
                           .begunAt = [] { return player().getRankResetTime(); },
                           .onCount = [this](int left) { showCountdown(left); },
                           .onOver = [this] { dropLists(); }});
}

void PopupRanking::showCountdown(int secondsLeft) {
    countdown_->setVisible(true);
    countdown_->setString(text(kCountdown, C_STATIC_CLASS::timeLeft(secondsLeft, C_STATIC_CLASS::Countdown::Hours)));
}

void PopupRanking::dropLists() {
    countdown_->setVisible(false);
    // The rows stay as they are; the next opening asks again.
    gameServer().removeJsonRankListLevel();
    gameServer().removeJsonRankListPvp();
    player().setRankResetTime(static_cast<unsigned>(player().stampTime()));
}
