// Ranked battles: finding an opponent, asking to start, and reporting the result.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/host/log.h"
#include "game/items/item_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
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
constexpr TextId kRaidRefused{"battle", 23};
constexpr TextId kTowerRefused{"battle", 24};

/// The report of one kind of result owed.
struct ResultReport {
    battle_in_play::Mode mode;
    std::string_view script, tag, taken;
    /// The server's answer that it does not count the result, which no sending again can change.
    std::string_view refused;
    /// What the player hears of that answer.
    TextId toldRefused;
    /// Whether that answer may mean the server took the result already, from a report whose answer the game never
    /// heard: a ladder's result awaits its start, which is gone once taken.
    bool refusalMaySettle = false;
};
/// The result awaits no start: the raid's is over, or the duel's taken already.
constexpr std::string_view kNothingToSettle = "no_battle_to_settle";
constexpr std::array kResultReports{
    ResultReport{battle_in_play::Mode::Duel, "pvp_battle_result.php?", "onPostPvpResultUpdate",
                 "pvp_battle_result_complete", kNothingToSettle, kWinRefused, true},
    ResultReport{battle_in_play::Mode::EndlessDuel, "pvp_infinity_battle_result.php?", "onPostPvpInfinityResultUpdate",
                 "pvp_infinity_battle_result_complete", kNothingToSettle, kWinRefused, true},
    ResultReport{battle_in_play::Mode::Mirror, "pvp_mirror_battle_result.php?", "onPostPvpMirrorResultUpdate",
                 "pvp_mirror_battle_result_complete", kNothingToSettle, kWinRefused, true},
    ResultReport{battle_in_play::Mode::Raid, "raid_battle_result.php?", "onPostRaidResultUpdate",
                 "raid_battle_result_complete", kNothingToSettle, kRaidRefused},
    // The day's tower results are all in.
    ResultReport{battle_in_play::Mode::Tower, "tower_battle_result.php?", "onPostTowerResultUpdate",
                 "tower_battle_result_complete", "no_entries_left", kTowerRefused},
};

/// What the server is told of a result owed.
Form resultBody(const battle_in_play::OwedResult& owed);

/// The win that the save owes on the ladder, with its key, as the duel's own write owed it.
battle_in_play::OwedResult winOwedOn(battle_in_play::Mode ladder) {
    const auto owed = battle_in_play::resultsOwed();
    const auto win = std::ranges::find(owed, ladder, &battle_in_play::OwedResult::mode);
    return win == owed.end() ? battle_in_play::OwedResult{.mode = ladder} : *win;
}

void enterBattle(SceneId scene) {
    ui::pushScene(scene, {.seconds = 1});
}

/// A ticket comes back: the duel's start has ended without its battle, which is in play no more, or it was sent again
/// while on its way, and the record stays for the ticket that its first sending spent, which a game closed meanwhile
/// gives back at its opening.
void returnPvpTicket(bool ends) {
    const C_JSON_MGR::OneWrite write;
    player().setPvpEnterCount(1);
    const auto asked = battle_in_play::read();
    if (ends && asked && asked->mode == battle_in_play::Mode::Duel && !asked->admitted) battle_in_play::end();
    saveStore().flush();
}

/// A win still owed on a ladder on which the server has now started another duel would win that one instead.
void forgetStaleWin(battle_in_play::Mode ladder) {
    if (!battle_in_play::forgetResult(ladder)) return;
    engine::log(fmt::format("dropped the unreported win of a {} that a new start has replaced",
                            battle_in_play::nameOf(ladder)));
}

StartAnswer onRequestPvpStart(const std::string& reply) {
    const StartAnswer answer = readGoAhead(reply, "pvp_battle_start", kStartRefusals);
    if (answer != StartAnswer::GoAhead) return answer;
    forgetStaleWin(battle_in_play::Mode::Duel);
    battle_in_play::admit(battle_in_play::Mode::Duel);
    enterBattle(SceneId::PvpBattle);
    return answer;
}

/// How the server knows a start again: by what it asks, never by the day or the opponent, so that a start asked again
/// the next day or after another opponent's search is the start that the server holds open.
std::string startOn(battle_in_play::Mode mode, int number = 0) {
    if (mode == battle_in_play::Mode::Raid) return fmt::format("battle start of raid {}", number + 1);
    return fmt::format("battle start of a {}", battle_in_play::nameOf(mode));
}

/// A battle whose entry is spent only when the server admits it.
struct LadderStart {
    std::string_view script, tag, goAhead;
    CompetitionMode::Kind mode;
    battle_in_play::Mode inPlay;
    SceneId scene;
};

C_SERVER_DATA_MANAGER::BattleStart startOf(LadderStart ladder) {
    const auto heed = [ladder](const std::string& reply) {
        const StartAnswer answer = readGoAhead(reply, ladder.goAhead, kStartRefusals);
        if (answer != StartAnswer::GoAhead) return answer;
        forgetStaleWin(ladder.inPlay);
        battle_in_play::begin({.mode = ladder.inPlay}, [&ladder] {
            player().setCompetitionCount(ladder.mode, 1);
            return true;
        });
        enterBattle(ladder.scene);
        return answer;
    };
    return {.what = startOn(ladder.inPlay),
            .exchange = {.script = ladder.script,
                         .body = playerForm()
                                     .integer("user_level", player().getLevel())
                                     .real("attack_power", player().getAttackPower())
                                     .real("attack_power_max", player().getAttackPowerMax()),
                         .tag = std::string(ladder.tag),
                         .onFailure = tellsFailure()},
            .heed = heed};
}

Form resultForm(std::string_view key) {
    return playerForm().text("result_key", key);
}

Form resultBody(const battle_in_play::OwedResult& owed) {
    using battle_in_play::Mode;
    Form body;
    switch (owed.mode) {
        case Mode::Raid:
            body = resultForm(online_settings::kRaidResultKey)
                       .integer("raid_type", owed.number + 1)
                       .integer("raid_mon_id", owed.token)
                       .real("damage", owed.damage);
            break;
        case Mode::Tower:
            body = resultForm(online_settings::kTowerResultKey)
                       .integer("tower_type", owed.number + 1)
                       .real("damage", owed.damage);
            break;
        default: body = resultForm(online_settings::kPvpResultKey);
    }
    // Only a duel's win owed by an earlier game has none.
    return owed.key.empty() ? body : body.text(online_settings::kRequestIdField, owed.key);
}

}  // namespace

void C_SERVER_DATA_MANAGER::sendBattleStart(Layer* layer, BattleStart start) {
    // A start sent again while the first was slow bears its name, and the server answers both alike: one battle is
    // played, for one entry, on the latest answer.
    const int sent = ++battleStartsSent_;
    const std::string what = std::move(start.what);
    // Sent again while it is on its way, it is the same start, which its first sending has paid for.
    const bool paidBefore = !what.empty() && starts_.onItsWay(what) > 0;
    const std::string name = what.empty() ? std::string() : starts_.sending(what);
    if (!name.empty()) start.exchange.body.text(online_settings::kRequestIdField, name);
    if (paidBefore && start.giveBack) start.giveBack(false);
    // Until a go-ahead or a refusal is heeded, the name stays, and the next start of its kind hears the server's first
    // answer again: a battle that the server has admitted is fought on its one charge. What the player paid comes
    // back once, as the start ends without a battle: at a refusal, or as its last sending on its way ends unanswered.
    const auto ended = [this, what, name, giveBack = std::move(start.giveBack)](StartAnswer answer) {
        if (name.empty()) return;
        // Another sending of the start has answered it: entered its battle, or given back its price.
        const bool settled = !starts_.keeps(what, name);
        if (answer == StartAnswer::Unreadable) {
            starts_.unanswered(what);
        } else {
            starts_.answered(what, name);
        }
        if (answer == StartAnswer::GoAhead || settled || !giveBack) return;
        if (answer == StartAnswer::Refused || starts_.onItsWay(what) == 0) giveBack(true);
    };
    start.exchange.onReply = [this, sent, ended, heed = std::move(start.heed)](const std::string& reply) {
        // A go-ahead unheeded, as the player has left the hub or a later sending has overtaken it, is no answer.
        if (sent != battleStartsSent_ || !hubAwaits()) return ended(StartAnswer::Unreadable);
        // What the go-ahead spends and the end of its name reach the save in one write.
        const C_JSON_MGR::OneWrite write;
        ended(heed(reply));
    };
    start.exchange.onFailure = [ended, failed = std::move(start.exchange.onFailure)](const HttpResponse& response) {
        // Refused for good, the start was counted by nobody: the next is asked anew.
        ended(isRefusalForGood(response) ? StartAnswer::Refused : StartAnswer::Unreadable);
        if (failed) failed(response);
    };
    sendAndWait(layer, std::move(start.exchange));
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
    sendBattleStart(layer, {.exchange = {.script = "get_pvp_infinity_user_info.php?",
                                         .body = playerForm().text("pvp_user_name", ""),
                                         .tag = "onPostPvpInfinityUserInfo",
                                         .onFailure = tellsFailure()},
                            .heed = [this](const std::string& reply) {
                                onRequestPvpInfinityUserInfo(reply);
                                // Its answer has no name to end, nor anything to give back.
                                return StartAnswer::GoAhead;
                            }});
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityUserInfo(const std::string& reply) {
    if (reply == kNoData) return toast(hubLayer(), kNoOpponentText);
    if (endlessOpponent_.empty() && !endlessOpponent_.read(reply, kOpponentNeeds)) return tellUnreadable();
    onPostPvpInfinityStart(hubLayer());
}

void C_SERVER_DATA_MANAGER::onPostPvpStart(Layer* layer) {
    sendBattleStart(layer, {.what = startOn(battle_in_play::Mode::Duel),
                            .exchange = {.script = "pvp_battle_start.php?",
                                         .body = playerForm(),
                                         .tag = "onPostPvpStart",
                                         .onFailure = tellsFailure()},
                            .heed = onRequestPvpStart,
                            .giveBack = returnPvpTicket});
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
    sendBattleStart(layer, {.what = startOn(battle_in_play::Mode::Raid, raid),
                            .exchange = {.script = "get_raid_monster_info.php?",
                                         .body = playerForm().integer("raid_mon_type", raid + 1),
                                         .tag = "onPostRaidStart",
                                         .onFailure = tellsFailure()},
                            .heed = handler(&Self::onRequestRaidStart, raid)});
}

StartAnswer C_SERVER_DATA_MANAGER::onRequestRaidStart(int raid, const std::string& reply) {
    if (actOnToken(reply, hubLayer(),
                   {{"battle_all_raid_monster", kAllRaidBossesBeaten},
                    {kNoData, kNoRaidBoss},
                    {kUnknownAccount, kNoAccountDataText}}))
        return StartAnswer::Refused;
    if (!readJsonRaid(reply, kRaidBossNeeds)) {
        tellUnreadable();
        return StartAnswer::Unreadable;
    }
    // The entry and what the battle saves as it is set up reach the file in one write, before its first frame.
    const C_JSON_MGR::OneWrite write;
    // From here the raid pays at its end, or at the next opening of a game closed before it.
    battle_in_play::begin({.mode = battle_in_play::Mode::Raid, .number = raid, .token = player().getRaidMonID()},
                          [raid] {
                              player().setRaidCount(raid, 1);
                              return true;
                          });
    enterBattle(SceneId::RaidBattle);
    return StartAnswer::GoAhead;
}

bool C_SERVER_DATA_MANAGER::readJsonRaid(std::string_view text, std::span<const Needed> needs) {
    if (!raidBoss_.read(text, needs)) return false;
    player().setRaidMonID(getJsonRaidCopy()["mon_id"].asInt());
    return true;
}

void C_SERVER_DATA_MANAGER::onPostPvpResultUpdate(Layer* layer) {
    reportResult(winOwedOn(battle_in_play::Mode::Duel), layer);
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityResultUpdate(Layer* layer) {
    reportResult(winOwedOn(battle_in_play::Mode::EndlessDuel), layer);
}

void C_SERVER_DATA_MANAGER::onPostPvpMirrorResultUpdate(Layer* layer) {
    reportResult(winOwedOn(battle_in_play::Mode::Mirror), layer);
}

void C_SERVER_DATA_MANAGER::reportResult(const battle_in_play::OwedResult& owed, Layer* layer,
                                         std::function<void(ResultHeard)> heard) {
    if (owed.mode == battle_in_play::Mode::GuildBoss) return guildServer().onPost_Guild_BossClear(owed, heard);
    const auto report = std::ranges::find(kResultReports, owed.mode, &ResultReport::mode);
    if (report == kResultReports.end()) return;
    // Unless the caller tells of it, a refusal is told here.
    if (!heard) {
        heard = [told = report->toldRefused](ResultHeard outcome) {
            if (outcome == ResultHeard::Settled || outcome == ResultHeard::Refused) toast(hubLayer(), told);
        };
    }
    const auto onReply = [owed, report = *report, heard](const std::string& reply) {
        if (reply == report.taken) {
            battle_in_play::forgetResult(owed);
            return heard(ResultHeard::Taken);
        }
        const bool unknownAccount = reply == kUnknownAccount;
        const bool refused = reply == report.refused;
        if (!unknownAccount && !refused && reply != kWrongKey) {
            // Such as a web page in place of the server: the result is sent again at the next opening.
            engine::log(fmt::format("a {}'s result had an answer that the game does not know: {}",
                                    battle_in_play::nameOf(owed.mode), engine::excerpt(reply)));
            return heard(ResultHeard::Unanswered);
        }
        battle_in_play::forgetResult(owed);
        if (unknownAccount) toast(hubLayer(), kNoAccountDataText);
        heard(refused && report.refusalMaySettle ? ResultHeard::Settled : ResultHeard::Refused);
    };
    sendFor(layer, {.script = report->script,
                    .body = resultBody(owed),
                    .tag = std::string(report->tag),
                    .onReply = onReply,
                    .onFailure = [owed, heard](const HttpResponse& response) {
                        heard(forgetRefusedForGood(owed, response) ? ResultHeard::Refused : ResultHeard::Unanswered);
                    }});
}

void C_SERVER_DATA_MANAGER::reportOwed(
    Layer* hub, const std::function<void(const battle_in_play::OwedResult&, ResultHeard)>& heard) {
    const ClaimWords words = ClaimWords::ofOneOpening();
    for (const battle_in_play::OwedResult& owed : battle_in_play::resultsOwed()) {
        auto heardOf = [heard, owed](ResultHeard said) { heard(owed, said); };
        if (battle_in_play::isClaim(owed.mode)) {
            sendClaim(owed, hub, std::move(heardOf), words);
        } else {
            reportResult(owed, hub, std::move(heardOf));
        }
    }
}

TextId C_SERVER_DATA_MANAGER::refusalOf(battle_in_play::Mode mode) {
    const auto report = std::ranges::find(kResultReports, mode, &ResultReport::mode);
    return report == kResultReports.end() ? kWinRefused : report->toldRefused;
}

battle_in_play::OwedResult C_SERVER_DATA_MANAGER::oweRaidResult() {
    return battle_in_play::oweResult({.mode = battle_in_play::Mode::Raid,
                                      .number = player().getRaidNum(),
                                      .token = player().getRaidMonID(),
                                      .damage = player().getRaidDamage()});
}

battle_in_play::OwedResult C_SERVER_DATA_MANAGER::oweTowerResult() {
    return battle_in_play::oweResult(
        {.mode = battle_in_play::Mode::Tower, .number = player().getTowerNum(), .damage = player().getTowerDamage()});
}

void C_SERVER_DATA_MANAGER::reportOnceKept(battle_in_play::OwedResult (*owe)(), Layer* layer,
                                           const std::function<void()>& settle) {
    battle_in_play::OwedResult owed;
    {
        // What the battle's end writes and the result that it owes reach the save together, before the report
        // leaves: a game closed meanwhile sends it again at its next opening, and pays nothing twice.
        const C_JSON_MGR::OneWrite write;
        if (settle) settle();
        owed = owe();
        saveStore().flush();
    }
    reportResult(owed, layer);
}

void C_SERVER_DATA_MANAGER::onPostRaidResultUpdate(Layer* layer, const std::function<void()>& settle) {
    reportOnceKept(&Self::oweRaidResult, layer, settle);
}

void C_SERVER_DATA_MANAGER::onPostTowerResultUpdate(Layer* layer, const std::function<void()>& settle) {
    reportOnceKept(&Self::oweTowerResult, layer, settle);
}
