// The guild hub's five pages: the members and the applications, which the list manager fills as the server's lists
// come; the guild bosses; the guild ranking; and the guild shop.
#include "engine/actions/actions.h"
#include "game/online/server_guild_manager.h"
#include "game/screens/guild/guild_boss_rows.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_shop_rows.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/guild/popup_guild.h"
#include "game/screens/rankings/rank_lines.h"

using namespace guild::words;

namespace {

/// The members' and the applications' lists are at least this tall, ten rows of the member's background.
constexpr float kListLeastHeight = 490;
constexpr float kBossPageHeight = 276;
constexpr float kShopPageHeight = 300;
constexpr int kRankedPlaces = 20;
constexpr float kRankingHeight = 409.2f;
/// On the board, under the tabs.
constexpr float kRankingHeaderY = 92;
constexpr Color kRankingHeaderTint{181, 127, 23};
constexpr const char* kRankingMember = "guild_rank";
constexpr float kRankingPollSeconds = 1;
constexpr float kBossCountDelay = 1;

rankings::Column rankingColumn(int column, float x, rankings::CellText cell, std::string waiting) {
    return {.heading = kFirstRankHeading + column,
            .headingX = x,
            .cellX = x,
            .cell = std::move(cell),
            .waiting = std::move(waiting)};
}

rankings::LineList guildRanking() {
    using guild::readRanked;
    rankings::Column mark = rankingColumn(
        1, -65, [](const JsonReader& entry, int) { return guild::markPicture(readRanked(entry).mark); },
        guild::kPlainMark);
    mark.picture = true;
    mark.pictureScale = 0.75f;
    rankings::Column name = rankingColumn(
        2, -20,
        [](const JsonReader& entry, int) {
            const guild::RankedGuild ranked = readRanked(entry);
            return formatText("%s\n[%s]", ranked.name, ranked.master);
        },
        text(kRankWaiting));
    name.size = FontSize::Small;
    name.fitWidth = 60;
    return {.rows = kRankedPlaces,
            .height = kRankingHeight,
            .columns = {rankings::placeColumn(kFirstRankHeading), mark, name,
                        rankingColumn(
                            3, 30, [](const JsonReader& entry, int) { return std::to_string(readRanked(entry).level); },
                            "0"),
                        rankingColumn(
                            4, 80,
                            [](const JsonReader& entry, int) { return std::to_string(readRanked(entry).contribution); },
                            "0")},
            .medals = true,
            .headerColor = kRankingHeaderTint,
            .headerY = kRankingHeaderY};
}

}  // namespace

void PopupGuild::initList() {
    // Every page leaves the room of the members' count and order free above it. Beneath it, it leaves the margin of
    // every other list: the 25 points of old left an empty band under the rows.
    constexpr float kPageFoot = 10;
    constexpr float kPageRoom = 35;
    for (int tab = 0; tab < kTabCount; ++tab) {
        RowList* view = page(tab);
        view->setPositionY(kPageFoot);
        view->setContentSize({view->getContentSize().width, base_->getContentSize().height - kPageRoom});
        view->layOut();
    }
    guildLists().setGuildMemberScrollView(page(kMembersTab));
    RowList* applications = page(kApplicationsTab);
    for (RowList* list : {page(kMembersTab), applications}) list->setLeastHeight(kListLeastHeight);
    guildLists().setGuildRecommendScrollView(applications);
    guildLists().setGuildJoinScrollView(applications);
    guildLists().setGuildJoinConfirmScrollView(applications);

    // The guild bosses' banners are twice as tall as their background, and the first stands at the page's top: the
    // 20 points that a 40-high background left above it would lift ours, 45 high, out of the page.
    page(kBossTab)->setDoubleRows();
    page(kBossTab)->setInnerHeight(kBossPageHeight);
    bossRows_ = page(kBossTab)->fill<C_Boss_Guild_Slot>(this, C_Boss_Guild_Slot::kBossCount);
    page(kShopTab)->setInnerHeight(kShopPageHeight);
    page(kShopTab)->fill<C_Guild_Shop_Slot_01>(this, C_Guild_Shop_Slot_01::kPackCount);
    addRanking();
    // Once, a second after opening, when the entries refilled at the day's turn have come.
    runAction(act::after(kBossCountDelay, [this] { updateTime(); }));
}

void PopupGuild::updateTime() {
    for (C_Boss_Guild_Slot* row : bossRows_) row->setEnterCountText();
}

void PopupGuild::addRanking() {
    ranking_ = std::make_unique<rankings::RankLines>(page(kRankingTab), board_, guildRanking());
    ranking_->setVisible(false);
    // The lines are filled once, by the first ranking held, the one of an earlier visit too.
    schedule(&PopupGuild::updateRankListLevel, kRankingPollSeconds);
}

void PopupGuild::updateRankListLevel() {
    const JsonReader ranking = guildServer().getJsonGuildRankListRootCopy()[kRankingMember];
    if (ranking.isNull()) return;
    unschedule(&PopupGuild::updateRankListLevel);
    // A ranking that is no list shows every place empty.
    ranking_->fill(ranking.isArray() ? ranking : JsonReader());
}
