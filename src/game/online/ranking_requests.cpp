// The rank lists, and the player's own standing in each.
#include "game/core/json_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"

using namespace online;

namespace {

void storeStanding(LadderRecord& record, const JsonReader& standing) {
    record.points.set(standing["rank_point"].asInt());
    record.wins.set(standing["win"].asInt());
    record.losses.set(standing["lose"].asInt());
    record.grade.set(standing["rank_grade"].asInt());
    record.streak.set(standing["suc_win"].asInt());
    record.bestStreak.set(standing["suc_win_max"].asInt());
    record.players.set(standing["total_pvp_count"].asInt());
    record.rank.set(standing["my_pvp_rank"].asInt());
    // The standing comes after the duel has saved and gone; a game closed then would show the old one.
    saveStore().flush();
}

Exchange ownStanding(std::string_view script, std::string_view tag, Ladder ladder, HeldReply& holder) {
    const auto onReply = [ladder, &holder](const std::string& reply) {
        if (reply != kNoData && holder.read(reply)) storeStanding(player().ladder(ladder), holder.document());
    };
    return {.script = script, .body = playerForm(), .tag = std::string(tag), .onReply = onReply};
}

/// Holds the list that the reply brings under `member`. Any other reply is told, and leaves none held, so that the
/// board shows no lines: an account that the server does not know, or a reply that cannot be read.
void readRankList(HeldReply& holder, const std::string& reply, std::string_view member) {
    if (reply == kNoData) {
        holder.clear();
        return toast(hubLayer(), kNoAccountDataText);
    }
    const Needed list{member, Needed::Kind::List};
    if (!holder.read(reply, std::span(&list, 1))) tellUnreadable();
}

Exchange rankList(std::string_view script, std::string_view tag, HeldReply& holder, std::string_view member,
                  Form body = playerForm()) {
    return {.script = script,
            .body = std::move(body),
            .tag = std::string(tag),
            .onReply = [&holder, member](const std::string& reply) { readRankList(holder, reply, member); },
            .onFailure = tellsFailure()};
}

/// A list that is asked for afresh at every opening: one raid's or tower's of several, or a ladder's. A reply to an
/// earlier request, for another raid or tower or slower than this one, is dropped unread, and until this one's comes
/// none is held, so that the popup, which shows a list as soon as one is held, never shows the one before.
Exchange newestRankList(std::string_view script, std::string_view tag, HeldReply& holder, std::string_view member,
                        Form body) {
    Exchange exchange = rankList(script, tag, holder, member, std::move(body));
    exchange.onReply = [&holder, member, ticket = holder.awaitNewest()](const std::string& reply) {
        if (holder.isNewest(ticket)) readRankList(holder, reply, member);
    };
    return exchange;
}

Exchange rankUpdate(std::string_view script, std::string_view tag, E_PVP_RESULT result) {
    return {.script = script,
            .body = playerForm().integer("pvp_result", static_cast<int>(result)),
            .tag = std::string(tag)};
}

}  // namespace

void C_SERVER_DATA_MANAGER::onPostRankListLevel(Layer* layer) {
    sendAndWait(layer, rankList("rank_list_level.php?", "getPostPvpRankList", levelRanks_, "level_rank"));
}

void C_SERVER_DATA_MANAGER::onPostRankListPvp(Layer* layer) {
    sendAndWait(layer, rankList("rank_list_pvp.php?", "getPostPvpRankList", pvpRanks_, "pvp_rank"));
}

void C_SERVER_DATA_MANAGER::onPostRankListPvpInfinity(Layer* layer) {
    sendAndWait(layer, newestRankList("rank_list_pvp_infinity.php?", "getPostPvpInfinityRankList", endlessRanks_,
                                      "pvp_infinity_rank", playerForm()));
}

void C_SERVER_DATA_MANAGER::onPostRankListPvpMirror(Layer* layer) {
    sendAndWait(layer, newestRankList("rank_list_pvp_mirror.php?", "onPostRankListPvpMirror", mirrorRanks_,
                                      "pvp_mirror_rank", playerForm()));
}

void C_SERVER_DATA_MANAGER::onPostRankListRaid(Layer* layer, int raidType) {
    const Form body = playerForm().integer("raid_mon_type", raidType);
    sendAndWait(layer, newestRankList("rank_list_raid.php?", "onPostRankListRaid", raidRanks_, "raid_rank", body));
}

void C_SERVER_DATA_MANAGER::onPostRankListTower(Layer* layer, int towerType) {
    const Form body = playerForm().integer("tower_type", towerType);
    sendAndWait(layer, newestRankList("rank_list_tower.php?", "onPostRankListTower", towerRanks_, "tower_rank", body));
}

void C_SERVER_DATA_MANAGER::onPostMyPvpRankingInfo(Layer* layer) {
    sendFor(layer, ownStanding("my_pvp_ranking_info.php?", "onPostMyPvpRankingInfo", Ladder::Pvp, generic_));
}

void C_SERVER_DATA_MANAGER::onPostMyPvpInfinityRankingInfo(Layer* layer) {
    sendFor(layer, ownStanding("my_pvp_infinity_ranking_info.php?", "onPostMyPvpInfinityRankingInfo", Ladder::Endless,
                               ownEndlessRanking_));
}

void C_SERVER_DATA_MANAGER::onPostMyPvpMirrorRankingInfo(Layer* layer) {
    sendFor(layer, ownStanding("my_pvp_mirror_ranking_info.php?", "onPostMyPvpMirrorRankingInfo", Ladder::Mirror,
                               ownMirrorRanking_));
}

void C_SERVER_DATA_MANAGER::onPostMyLevelRankingInfo(Layer* layer) {
    sendAndWait(layer, {.script = "my_level_ranking_info.php?",
                        .body = playerForm().integer("user_level", player().getLevel()),
                        .tag = "onPostMyLevelRankingInfo",
                        .onReply = handler(&Self::onRequestMyLevelRankingInfo),
                        .onFailure = tellsFailure()});
}

void C_SERVER_DATA_MANAGER::onRequestMyLevelRankingInfo(const std::string& reply) {
    if (reply == kNoData) return toast(hubLayer(), kNoAccountDataText);
    if (!generic_.read(reply, {{"my_level_rank", Needed::Kind::Count}})) return tellUnreadable();
    if (const int players = getJsonRoot()["total_user"].asInt()) player().setTotalUser(players);
    player().setMyLvRank(getJsonRoot()["my_level_rank"].asInt());
}

void C_SERVER_DATA_MANAGER::onPostPvpRank(E_PVP_RESULT result) {
    send(rankUpdate("pvp_rank_update.php?", "PostPvpRank", result));
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityRank(E_PVP_RESULT result) {
    send(rankUpdate("pvp_infinity_rank_update.php?", "PostPvpinfinityRank", result));
}
