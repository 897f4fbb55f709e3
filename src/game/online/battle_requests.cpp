// Ranked battles: finding an opponent, asking to start, and reporting the result.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/host/log.h"
#include "game/items/item_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"
#include "online_settings.h"

using namespace online;

namespace {

constexpr TextId kAllRaidBossesBeaten{"pop_raid", 23};
constexpr TextId kNoRaidBoss{"pop_raid", 24};
constexpr TextId kWinRefused{"battle", 15};
constexpr TextId kNoTicketsLeft{"pop_pvp", 18};
constexpr TextId kFindOpponentFirst{"pop_pvp", 27};
constexpr TextId kNoEntriesToday{"pop_pvp", 28};
constexpr TextId kNotYourself{"pop_pvp", 29};

/// What the server may answer a duel's start instead of its go-ahead. Its words are the game's own, never the reply's.
const std::array kStartRefusals{
    Token{kUnknownAccount, kNoAccountDataText},
    Token{"Find an opponent first.", kFindOpponentFirst},
    Token{"No entries are left today.", kNoEntriesToday},
    Token{"You cannot fight yourself.", kNotYourself},
    Token{"You have no duel tickets left.", kNoTicketsLeft},
};

/// What a duel needs of its opponent's sheet: a hero with a name, a level and hit points.
constexpr std::array kOpponentNeeds{Needed{"user_name", Needed::Kind::Text}, Needed{"user_level", Needed::Kind::Count},
                                    Needed{"hp", Needed::Kind::Positive}};
/// What a raid needs of its boss: the boss that the result names, his kind and his hit points.
constexpr std::array kRaidBossNeeds{Needed{"mon_id", Needed::Kind::Count}, Needed{"raid_mon_type", Needed::Kind::Count},
                                    Needed{"hp", Needed::Kind::Positive}, Needed{"hp_max", Needed::Kind::Positive}};

/// A won duel's report on one ladder.
struct WinReport {
    battle_in_play::Mode ladder;
    std::string_view script, tag, taken;
};
constexpr std::array kWinReports{
    WinReport{battle_in_play::Mode::Duel, "pvp_battle_result.php?", "onPostPvpResultUpdate",
              "pvp_battle_result_complete"},
    WinReport{battle_in_play::Mode::EndlessDuel, "pvp_infinity_battle_result.php?", "onPostPvpInfinityResultUpdate",
              "pvp_infinity_battle_result_complete"},
    WinReport{battle_in_play::Mode::Mirror, "pvp_mirror_battle_result.php?", "onPostPvpMirrorResultUpdate",
              "pvp_mirror_battle_result_complete"},
};
// The server's answers that no sending again can change. An unknown account is told apart, as the game always tells
// it.
/// The win awaits no start: the server has taken it already, from a report whose answer the game never heard.
constexpr std::string_view kNothingToSettle = "no_battle_to_settle";
/// The key is not the server's.
constexpr std::string_view kWrongResultKey = "Error(Not found key)";

void enterBattle(SceneId scene) {
    ui::pushScene(scene, {.seconds = 1});
}

/// Tells the reason unless the reply is the go-ahead.
bool isAdmitted(const std::string& reply, std::string_view goAhead) {
    return readGoAhead(reply, goAhead, kStartRefusals);
}

/// The duel that the server did not let begin gives its ticket back, and is no longer in play.
void returnPvpTicket() {
    const C_JSON_MGR::OneWrite write;
    player().setPvpEnterCount(1);
    const auto asked = battle_in_play::read();
    if (asked && asked->mode == battle_in_play::Mode::Duel && !asked->admitted) battle_in_play::end();
    saveStore().flush();
}

/// A win still owed on a ladder on which the server has now started another duel would win that one instead.
void forgetStaleWin(battle_in_play::Mode ladder) {
    if (!battle_in_play::forgetResult(ladder)) return;
    engine::log(fmt::format("dropped the unreported win of a {} that a new start has replaced",
                            battle_in_play::nameOf(ladder)));
}

void onRequestPvpStart(const std::string& reply) {
    if (!isAdmitted(reply, "pvp_battle_start")) return returnPvpTicket();
    forgetStaleWin(battle_in_play::Mode::Duel);
    battle_in_play::admit(battle_in_play::Mode::Duel);
    enterBattle(SceneId::PvpBattle);
}

/// A battle whose entry is spent only when the server admits it.
struct LadderStart {
    std::string_view script, tag, goAhead;
    CompetitionMode::Kind mode;
    battle_in_play::Mode inPlay;
    SceneId scene;
};

Exchange startOf(LadderStart ladder) {
    const auto onReply = [ladder](const std::string& reply) {
        if (!isAdmitted(reply, ladder.goAhead)) return;
        forgetStaleWin(ladder.inPlay);
        battle_in_play::begin({.mode = ladder.inPlay}, [&ladder] {
            player().setCompetitionCount(ladder.mode, 1);
            return true;
        });
        enterBattle(ladder.scene);
    };
    return {.script = ladder.script,
            .body = playerForm()
                        .integer("user_level", player().getLevel())
                        .real("attack_power", player().getAttackPower())
                        .real("attack_power_max", player().getAttackPowerMax()),
            .tag = std::string(ladder.tag),
            .onReply = onReply,
            .onFailure = tellsFailure()};
}

Form resultForm(std::string_view key = online_settings::kPvpResultKey) {
    return playerForm().text("result_key", key);
}

Exchange resultOf(std::string_view script, std::string_view tag, Form body = resultForm()) {
    const auto onReply = [](const std::string& reply) {
        actOnToken(reply, hubLayer(), {{kUnknownAccount, kNoAccountDataText}});
    };
    return {.script = script, .body = std::move(body), .tag = std::string(tag), .onReply = onReply};
}

}  // namespace

void C_SERVER_DATA_MANAGER::sendBattleStart(Layer* layer, Exchange exchange, std::function<void()> onUnheeded) {
    // A start sent again while the first was slow is answered twice; one battle is played, for one entry.
    const int start = ++battleStartsSent_;
    exchange.onReply = [this, start, heed = std::move(exchange.onReply),
                        onUnheeded = std::move(onUnheeded)](const std::string& reply) {
        if (start == battleStartsSent_ && hubAwaits()) return heed(reply);
        if (onUnheeded) onUnheeded();
    };
    sendAndWait(layer, std::move(exchange));
}

void C_SERVER_DATA_MANAGER::onPostPvpUserInfoInit(Layer* layer) {
    sendAndWait(layer, {.script = "get_pvp_user_info_init.php?",
                        .body = playerForm().text("pvp_backup_user_name", player().getLatestPvpUserName()),
                        .tag = "onPostPvpUserInfoInit",
                        .onReply = handler(&Self::onRequestPvpUserInfoInit),
                        .onFailure = tellsFailure()});
}

void C_SERVER_DATA_MANAGER::onRequestPvpUserInfoInit(const std::string& reply) {
    if (reply != kNoData || m_pLayer) onRequestPvpUserInfo(reply);
}

void C_SERVER_DATA_MANAGER::onPostPaidPvpUserInfo(Layer* layer, double price) {
    sendFor(layer, {.script = "get_pvp_user_info.php?",
                    .body = playerForm().text("pvp_user_name", player().getLatestPvpUserName()),
                    .tag = "onPostPvpUserInfo",
                    .onReply = handler(&Self::onRequestPvpUserInfoFor, price),
                    .onFailure = tellsFailure()});
    ui::openPopup(E_POPUPLIST::Loading, hubLayer());
}

void C_SERVER_DATA_MANAGER::onRequestPvpUserInfoFor(double price, const std::string& reply) {
    // A search that the server answers, but with no opponent to give, is spent all the same; one that failed or could
    // not be read costs nothing.
    if (reply == kNoData) {
        if (price > 0) player().buy(Currency::Dia, price, [] {});
        return toast(hubLayer(), kNoOpponentText);
    }
    if (opponent_.empty() && !opponent_.read(reply, kOpponentNeeds)) {
        itemManager().removePvpItemAll();
        return tellUnreadable();
    }
    // The arena names the new opponent the latest as it opens, and that write carries the price.
    player().buy(Currency::Dia, price, [this] {
        setPvpItem();
        ui::openPopup(E_POPUPLIST::Competition, hubLayer());
    });
}

void C_SERVER_DATA_MANAGER::setPvpItem() {
    itemManager().removePvpItemAll();
    const Snapshot opponent = Snapshot::read(getJsonPvpCopy());
    for (int part = 0; part < std::ssize(opponent.items); ++part) {
        if (!opponent.items[part]) continue;
        const auto& [row, grade, enhance, options] = *opponent.items[part];
        itemManager().createPvpItem(ITEM::E_ITEM_TYPE(part), row, grade, enhance, options[0], options[1], options[2],
                                    options[3], options[4], options[5]);
    }
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityUserInfo(Layer* layer) {
    // The opponent's answer goes on to the start, so it is heeded as the start's own.
    sendBattleStart(layer, {.script = "get_pvp_infinity_user_info.php?",
                            .body = playerForm().text("pvp_user_name", ""),
                            .tag = "onPostPvpInfinityUserInfo",
                            .onReply = handler(&Self::onRequestPvpInfinityUserInfo),
                            .onFailure = tellsFailure()});
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityUserInfo(const std::string& reply) {
    if (reply == kNoData) return toast(hubLayer(), kNoOpponentText);
    if (endlessOpponent_.empty() && !endlessOpponent_.read(reply, kOpponentNeeds)) return tellUnreadable();
    onPostPvpInfinityStart(hubLayer());
}

void C_SERVER_DATA_MANAGER::onPostPvpStart(Layer* layer) {
    sendBattleStart(layer,
                    {.script = "pvp_battle_start.php?",
                     .body = playerForm(),
                     .tag = "onPostPvpStart",
                     .onReply = onRequestPvpStart,
                     .onFailure =
                         [](const HttpResponse& response) {
                             returnPvpTicket();
                             tellsFailure()(response);
                         }},
                    returnPvpTicket);
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityStart(Layer* layer) {
    sendBattleStart(layer, startOf({.script = "pvp_infinity_battle_start.php?",
                                    .tag = "onPostPvpInfinityStart",
                                    .goAhead = "pvp_infinity_battle_start",
                                    .mode = CompetitionMode::EndlessPvp,
                                    .inPlay = battle_in_play::Mode::EndlessDuel,
                                    .scene = SceneId::EndlessPvpBattle}));
}

void C_SERVER_DATA_MANAGER::onPostPvpMirrorStart(Layer* layer) {
    sendBattleStart(layer, startOf({.script = "pvp_mirror_battle_start.php?",
                                    .tag = "onPostPvpMirrorStart",
                                    .goAhead = "pvp_mirror_battle_start",
                                    .mode = CompetitionMode::Mirror,
                                    .inPlay = battle_in_play::Mode::Mirror,
                                    .scene = SceneId::MirrorBattle}));
}

void C_SERVER_DATA_MANAGER::onPostRaidStart(Layer* layer) {
    const int raid = player().getRaidNum();
    sendBattleStart(layer, {.script = "get_raid_monster_info.php?",
                            .body = playerForm().integer("raid_mon_type", raid + 1),
                            .tag = "onPostRaidStart",
                            .onReply = handler(&Self::onRequestRaidStart, raid),
                            .onFailure = tellsFailure()});
}

void C_SERVER_DATA_MANAGER::onRequestRaidStart(int raid, const std::string& reply) {
    if (actOnToken(reply, hubLayer(),
                   {{"battle_all_raid_monster", kAllRaidBossesBeaten},
                    {kNoData, kNoRaidBoss},
                    {kUnknownAccount, kNoAccountDataText}}))
        return;
    if (!readJsonRaid(reply, kRaidBossNeeds)) return tellUnreadable();
    // The entry and what the battle saves as it is set up reach the file in one write, before its first frame.
    const C_JSON_MGR::OneWrite write;
    // From here the raid pays at its end, or at the next opening of a game closed before it.
    battle_in_play::begin({.mode = battle_in_play::Mode::Raid, .number = raid, .token = player().getRaidMonID()},
                          [raid] {
                              player().setRaidCount(raid, 1);
                              return true;
                          });
    enterBattle(SceneId::RaidBattle);
}

bool C_SERVER_DATA_MANAGER::readJsonRaid(std::string_view text, std::span<const Needed> needs) {
    if (!raidBoss_.read(text, needs)) return false;
    player().setRaidMonID(getJsonRaidCopy()["mon_id"].asInt());
    return true;
}

void C_SERVER_DATA_MANAGER::onPostPvpResultUpdate(Layer* layer) {
    reportDuelWin(battle_in_play::Mode::Duel, layer);
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityResultUpdate(Layer* layer) {
    reportDuelWin(battle_in_play::Mode::EndlessDuel, layer);
}

void C_SERVER_DATA_MANAGER::onPostPvpMirrorResultUpdate(Layer* layer) {
    reportDuelWin(battle_in_play::Mode::Mirror, layer);
}

void C_SERVER_DATA_MANAGER::reportDuelWin(battle_in_play::Mode ladder, Layer* layer,
                                          std::function<void(ResultHeard)> heard) {
    const auto report = std::ranges::find(kWinReports, ladder, &WinReport::ladder);
    if (report == kWinReports.end()) return;
    // Unless the caller tells of it, a refusal is told here.
    if (!heard) {
        heard = [](ResultHeard outcome) {
            if (outcome == ResultHeard::Settled || outcome == ResultHeard::Refused) toast(hubLayer(), kWinRefused);
        };
    }
    const auto onReply = [ladder, taken = report->taken, heard](const std::string& reply) {
        if (reply == taken) {
            battle_in_play::forgetResult(ladder);
            return heard(ResultHeard::Taken);
        }
        const bool unknownAccount = reply == kUnknownAccount;
        const bool settled = reply == kNothingToSettle;
        if (!unknownAccount && !settled && reply != kWrongResultKey) {
            // Such as a web page in place of the server: the win is sent again at the next opening.
            engine::log(fmt::format("a duel's win had an answer that the game does not know: {}", excerpt(reply)));
            return heard(ResultHeard::Unanswered);
        }
        battle_in_play::forgetResult(ladder);
        if (unknownAccount) toast(hubLayer(), kNoAccountDataText);
        heard(settled ? ResultHeard::Settled : ResultHeard::Refused);
    };
    sendFor(layer, {.script = report->script,
                    .body = resultForm(),
                    .tag = std::string(report->tag),
                    .onReply = onReply,
                    .onFailure = [heard](const HttpResponse&) { heard(ResultHeard::Unanswered); }});
}

void C_SERVER_DATA_MANAGER::onPostRaidResultUpdate(Layer* layer) {
    sendFor(layer, resultOf("raid_battle_result.php?", "onPostRaidResultUpdate",
                            resultForm(online_settings::kRaidResultKey)
                                .integer("raid_type", player().getRaidNum() + 1)
                                .integer("raid_mon_id", player().getRaidMonID())
                                .real("damage", player().getRaidDamage())));
}

void C_SERVER_DATA_MANAGER::onPostTowerResultUpdate(Layer* layer) {
    sendFor(layer, resultOf("tower_battle_result.php?", "onPostTowerResultUpdate",
                            resultForm(online_settings::kTowerResultKey)
                                .integer("tower_type", player().getTowerNum() + 1)
                                .real("damage", player().getTowerDamage())));
}
