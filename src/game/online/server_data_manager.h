// The client of the game server. Each onPost... sends one request; its reply changes the player state, shows a message
// or a popup, or is held for the screens, which poll isNetWork() and then read it.
//
// A `layer` argument may be null. It becomes the calling layer, which all requests share and some replies report on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/weak.h"
#include "game/core/request_id.h"
#include "game/core/singleton.h"
#include "game/core/text.h"
#include "game/online/claim_sending.h"
#include "game/online/held_reply.h"
#include "game/online/mail_gift.h"
#include "game/online/server_client.h"
#include "game/player/battle_in_play.h"

namespace engine {
class Downloader;
class Layer;
}  // namespace engine

enum class E_PVP_RESULT { Lose = 0, Win = 1 };

class C_SERVER_DATA_MANAGER final : public ServerClient, public Singleton<C_SERVER_DATA_MANAGER> {
public:
    /// The lists of the mail box, as getJsonPostCopy numbers them.
    enum PostList { kNoticeList, kGiftBoxList, kMembershipList, kPostListCount };
    /// Hears that a list request has ended, and whether the held list is its answer: false when the request failed or
    /// its reply was none that the list knows.
    using ListEnded = std::function<void(bool answered)>;

    C_SERVER_DATA_MANAGER();
    ~C_SERVER_DATA_MANAGER();

    // Clock, version and switches
    /// The clock probe: sets the server time and the connected flag.
    void onHttpPost();
    /// As the game comes back from the background, where its clock stood still: the clock tells nothing until the
    /// server tells it again, which is asked.
    void onComeBack();
    void onPostCheckVersion(Layer* layer);
    void onPostEventInfo();
    void onPostGameSetting();

    // The account
    void onPostNameAndUuid();
    void onPostNameCheck(Layer* layer, const std::string& name);
    void onPostNameInsert(const std::string& name);
    void onPostNameChange(Layer* layer, const std::string& name);
    /// Whether the last name check or change was accepted.
    bool isName() const { return m_bName; }
    /// Uploads a summary of the progress; the reply tells of sanctions.
    void onPostUserDataUpdate(Layer* layer);

    // Backup and restore
    void onHttpPostUserDataAutoSave();
    void onHttpPostUserDataSave(Layer* layer) { uploadSave(layer, {}); }
    /// The same; `onKept` runs on the server's word that it has kept the save.
    void uploadSave(Layer* layer, std::function<void()> onKept);
    void onPostGetBackupKey(Layer* layer);
    /// Restores the save that the code stands for: download, import, new identifier, restart at the loading scene.
    void onPostUserDataBackup(Layer* layer, const std::string& code);
    void startDownload();
    void cancelDownload();
    bool isDownloading() const { return m_pDownloader != nullptr; }
    void onPostUuidReset(Layer* layer);

    // The server's calendar
    void onPostAttendanceMonthly(Layer* layer);
    void onPostAttendance(Layer* layer);
    /// Asks for the day again once a clock is told, if a new day came while none could be.
    void askDayThatWaitedForTheClock();
    void onPostWeekInfo();
    void onPostPvpResetDate(Layer* layer);
    /// Claims the time banked away since the last check, which the reward for it pays.
    void onPostOfflineTimeCheck(Layer* layer);

    // Rewards that arrive as mail. Each claim is owed from the write that keeps it asked, and sent again under its
    // name at each opening until the server answers it.
    /// Asks for the board's gift of that day, counted from 1, in the write that takes the day: its answer counts the
    /// gift sent, and sends the server the new counts.
    void onPostAttendanceReward(Layer* layer, int day);
    void onPostAttendanceUpdate(Layer* layer);
    void onPostAttendanceDaily(Layer* layer);
    void onPostThanksPointReward(Layer* layer, int index);
    void onPostLevelAchievementReward(Layer* layer, int index);
    void onPostCouponResult(Layer* layer, const std::string& code);

    // Mail. A claim is paid even if its row has gone by then; `onPaid` runs afterwards.
    void onPostNoticeList(Layer* layer, ListEnded onEnded = {});
    void onPostGiftBoxList(Layer* layer, ListEnded onEnded = {});
    void onPostMembershipList(Layer* layer, ListEnded onEnded = {});
    void onPostGiftBoxReward(Layer* layer, MailGift gift, std::function<void()> onPaid = {});
    void onPostMembershipReward(Layer* layer, MailGift gift, std::function<void()> onPaid = {});
    void onPostPostCountCheck(Layer* layer);
    /// Whether the server reports unclaimed mail.
    bool isGift() const { return m_bGift; }
    void setGift(bool waiting) { m_bGift = waiting; }

    // Referrals
    /// Fetches the player's own code and its counts into the generic holder.
    void onPostUserData(Layer* layer, const std::string& userName);
    /// Enters a friend's referral code, which pays the player his gift on the server's word, however late it comes.
    /// Each sending, at this opening or a later one, goes under the player's name as it is then.
    void onPostRecommendCode_Insert(Layer* layer, const std::string& userName, const std::string& code);
    /// Claims the potions of the friends who have entered the player's code since his last collection.
    void onPostRecommendCode_GetReward(Layer* layer);

    // Opponents. One that is held outlives newer replies until it is removed.
    void onPostMyPvpInfo(Layer* layer);
    void onPostPvpUserInfoInit(Layer* layer);
    void onPostPvpUserInfo(Layer* layer) { onPostPaidPvpUserInfo(layer, 0); }
    /// A new opponent for `price` in diamonds, paid with the opponent that the server hands out and in the write that
    /// names him the latest, or with the server's word that it has none to give: no failed or unread answer, nor a kill
    /// before it, costs anything.
    void onPostPaidPvpUserInfo(Layer* layer, double price);
    void onPostPvpInfinityUserInfo(Layer* layer);
    /// Rebuilds the held opponent's equipment in the item manager.
    void setPvpItem();

    // Ranked battles. A start that the server admits pushes the battle scene.
    /// A battle that starts on the server's go-ahead.
    struct BattleStart {
        /// What the start asks, by which the server knows it when it comes again: its ladder, or the raid. None for
        /// a request that only leads to a start, as the ladder's opponent does.
        std::string what;
        /// Its request, whose answer goes to `heed`.
        Exchange exchange;
        /// Acts on the latest answer while the player still waits in the hub: the go-ahead enters the battle, a
        /// refusal in words that the start knows or an answer that cannot be read is told.
        std::function<online::StartAnswer(const std::string&)> heed;
        /// Gives back what the player paid before asking, once for the start when it ends without a battle; `ends`
        /// then. A sending of the start while another is on its way gives back its own price at once, not `ends`.
        std::function<void(bool ends)> giveBack{};
    };
    /// The caller has spent the ticket; it is given back unless the battle starts.
    void onPostPvpStart(Layer* layer);
    void onPostPvpInfinityStart(Layer* layer);
    void onPostPvpMirrorStart(Layer* layer);
    void onPostRaidStart(Layer* layer);
    void onPostPvpResultUpdate(Layer* layer);
    void onPostPvpInfinityResultUpdate(Layer* layer);
    void onPostPvpMirrorResultUpdate(Layer* layer);
    using ResultHeard = battle_in_play::ResultHeard;
    /// Reports a result that the save owes until the server answers: a refusal owes it no more, and is told here
    /// unless `heard` is given; no answer, or one that the game does not know, leaves it owed. Claims go through
    /// sendClaim.
    void reportResult(const battle_in_play::OwedResult& owed, Layer* layer,
                      std::function<void(ResultHeard)> heard = {});
    /// Sends again every result and claim that the save owes, as each opening does, and hears what came of each. The
    /// results go through reportResult, the claims through sendClaim with one set of words for them all (ClaimWords),
    /// which tells each word once: one opening's own, and none that an earlier opening's claims, whose answers may
    /// still be on their way, have told.
    void reportOwed(Layer* hub, const std::function<void(const battle_in_play::OwedResult&, ResultHeard)>& heard);
    /// Asks for a claim: it is owed in a write of its own before it leaves, under the name of the one owed already that
    /// asks the same, so that a kill after the server counted it sends it again under that name at the next opening.
    void askClaim(battle_in_play::OwedResult claim, Layer* layer, std::function<void(ResultHeard)> heard = {},
                  ClaimWords words = {});
    /// Sends a claim that the save owes. Its answers are told in its own words, through `words`; a failure, or an
    /// answer that the game does not know, leaves it owed, and is told to the player who asked, not of one that an
    /// opening sends again (ClaimWords::sentAgain). A refusal for good, which no sending again can change, owes it no
    /// more and is told through `words` as well. Of a claim sent twice, the first answer heard is the claim's, and the
    /// other sending hears that it is Settled.
    void sendClaim(const battle_in_play::OwedResult& claim, Layer* layer, std::function<void(ResultHeard)> heard,
                   const ClaimWords& words);
    /// What the player hears of a result that the server refuses.
    static TextId refusalOf(battle_in_play::Mode mode);
    /// The raid's or the climb's result as the player state holds it, owed from the next write of the save.
    static battle_in_play::OwedResult oweRaidResult();
    static battle_in_play::OwedResult oweTowerResult();
    /// Owes the result of the raid or the climb that has just ended and reports it, once the save holds it with what
    /// `settle` writes of the battle's end, its payment and the end of its record, in the same write.
    void onPostRaidResultUpdate(Layer* layer, const std::function<void()>& settle);
    void onPostTowerResultUpdate(Layer* layer, const std::function<void()>& settle);

    // Rankings. Raid and tower types count from 1.
    void onPostRankListLevel(Layer* layer);
    void onPostRankListPvp(Layer* layer);
    void onPostRankListPvpInfinity(Layer* layer);
    void onPostRankListPvpMirror(Layer* layer);
    void onPostRankListRaid(Layer* layer, int raidType);
    void onPostRankListTower(Layer* layer, int towerType);
    void onPostMyLevelRankingInfo(Layer* layer);
    void onPostMyPvpRankingInfo(Layer* layer);
    void onPostMyPvpInfinityRankingInfo(Layer* layer);
    void onPostMyPvpMirrorRankingInfo(Layer* layer);
    void onPostPvpRank(E_PVP_RESULT result);
    void onPostPvpInfinityRank(E_PVP_RESULT result);

    // Held replies: reading. A JsonReader never changes, so a root and its copy are the same thing.
    JsonReader getJsonRoot() const { return generic_.document(); }
    JsonReader getJsonRootCopy() const { return getJsonRoot(); }
    JsonReader getJsonFirst() const { return firstRun_.document(); }
    JsonReader getJsonFirstCopy() const { return getJsonFirst(); }
    JsonReader getJsonMyInfinityRoot() const { return ownEndlessRanking_.document(); }
    JsonReader getJsonMyInfinityRootCopy() const { return getJsonMyInfinityRoot(); }
    JsonReader getJsonMyMirrorRoot() const { return ownMirrorRanking_.document(); }
    JsonReader getJsonMyMirrorRootCopy() const { return getJsonMyMirrorRoot(); }
    JsonReader getJsonPostCopy(int list) const;
    JsonReader getJsonPvpCopy() const { return opponent_.document(); }
    JsonReader getJsonPvpInfinityCopy() const { return endlessOpponent_.document(); }
    JsonReader getJsonRaidCopy() const { return raidBoss_.document(); }
    JsonReader getJsonRankListLevelCopy() const { return levelRanks_.document(); }
    JsonReader getJsonRankListPvpCopy() const { return pvpRanks_.document(); }
    JsonReader getJsonRankListPvpInfinityCopy() const { return endlessRanks_.document(); }
    JsonReader getJsonRankListPvpMirrorCopy() const { return mirrorRanks_.document(); }
    JsonReader getJsonRankListRaidCopy() const { return raidRanks_.document(); }
    JsonReader getJsonRankListTowerCopy() const { return towerRanks_.document(); }

    // Held replies: filling. Each tells whether the text was a JSON object; the starts of battles also ask that it
    // holds what the battle needs.
    bool readJson(std::string_view text) { return generic_.read(text); }
    bool readJsonFirst(std::string_view text) { return firstRun_.read(text); }
    bool readJsonMyInfinity(std::string_view text) { return ownEndlessRanking_.read(text); }
    bool readJsonMyMirror(std::string_view text) { return ownMirrorRanking_.read(text); }
    bool readJsonPost(std::string_view text, int list);
    bool readJsonPvp(std::string_view text) { return opponent_.read(text); }
    bool readJsonPvpInfinity(std::string_view text) { return endlessOpponent_.read(text); }
    bool readJsonRaid(std::string_view text, std::span<const Needed> needs = {});
    bool readJsonRankListLevel(std::string_view text) { return levelRanks_.read(text); }
    bool readJsonRankListPvp(std::string_view text) { return pvpRanks_.read(text); }
    bool readJsonRankListPvpInfinity(std::string_view text) { return endlessRanks_.read(text); }
    bool readJsonRankListPvpMirror(std::string_view text) { return mirrorRanks_.read(text); }
    bool readJsonRankListRaid(std::string_view text) { return raidRanks_.read(text); }
    bool readJsonRankListTower(std::string_view text) { return towerRanks_.read(text); }
    bool readJsonEventInfo(std::string_view text) { return events_.read(text); }
    bool readJsonGameSetting(std::string_view text) { return gameSetting_.read(text); }

    // Held replies: emptying
    void removePvpUserInfoJsonFile() { opponent_.clear(); }
    void removePvpInfinityUserInfoJsonFile() { endlessOpponent_.clear(); }
    void removeJsonRankListLevel() { levelRanks_.clear(); }
    void removeJsonRankListPvp() { pvpRanks_.clear(); }
    void removeJsonRankListPvpInfinity() { endlessRanks_.clear(); }
    void removeJsonRankListPvpMirror() { mirrorRanks_.clear(); }
    void removeJsonRankListRaid() { raidRanks_.clear(); }
    void removeJsonRankListTower() { towerRanks_.clear(); }

private:
    using Self = C_SERVER_DATA_MANAGER;

    /// Sends, and makes `layer` the calling layer.
    void sendFor(Layer* layer, Exchange exchange);
    /// As sendFor, under the loading popup.
    void sendAndWait(Layer* layer, Exchange exchange);
    /// As sendAndWait, for a battle that starts on the server's answer, named for what it asks (`starts_`). Only the
    /// latest start's answer is heeded, and only while the player still waits in the hub. The name stays for the next
    /// start of its kind until a go-ahead or a refusal heeded has answered it, so that the server's first answer comes
    /// again: a failure, an answer that cannot be read and one that is not heeded leave it.
    void sendBattleStart(Layer* layer, BattleStart start);
    /// Owes a result by `owe` in one write with `settle`, and reports it once the save holds them.
    void reportOnceKept(battle_in_play::OwedResult (*owe)(), Layer* layer, const std::function<void()>& settle);
    /// A reply handler of this object; `carried` are the request's own values, which come before the reply.
    template <class Member, class... Values>
    auto handler(Member member, Values... carried) {
        return std::bind_front(member, this, std::move(carried)...);
    }

    Exchange listExchange(PostList list, Exchange request, ListEnded onEnded);
    /// Where a reply tells the player: the calling layer, or the hub's once that has closed, as a popup does that a
    /// later request named while an earlier reply was under way.
    Layer* reportingLayer() const;

    void onRequestCheckVersion(const std::string& reply);
    void onRequestEventInfo(const std::string& reply);
    void onRequestGameSetting(const std::string& reply);
    void onRequestNameAndUuid(const std::string& reply);
    void onRequestNameCheck(const std::string& reply);
    void onRequestUserDataUpdate(const std::string& reply);
    void onHttpRequestUserDataSaveCompleted(const std::string& reply, const std::function<void()>& onKept);
    void onRequestGetBackupKey(const std::string& reply);
    void onRequestUserDataBackup(const std::string& reply);
    void onDownloaded(const std::string& archivePath, const std::string& member);
    void onRequestUuidReset(const std::string& reply);
    void onRequestAttendanceMonthly(const std::string& reply);
    void onRequestAttendance(const std::string& reply);
    battle_in_play::ResultHeard onRequestOfflineTimeCheck(const std::string& reply);
    ResultHeard onRequestThanksPointReward(int index, const std::string& reply, const ClaimWords& words);
    /// How a claim of its kind is sent, and what its replies do; nothing to send for a mode that is no claim.
    ClaimSending claimSending(const battle_in_play::OwedResult& claim);
    static ClaimSending mailClaimSending(const battle_in_play::OwedResult& claim);
    ClaimSending timeAwaySending();
    ClaimSending renameSending(const battle_in_play::OwedResult& rename);
    /// Whether the reply was a list, or a token that the list knows.
    bool onRequestPostList(PostList list, const std::string& reply, const JsonReader& document);
    void onRequestPostCountCheck(const std::string& reply);
    void onRequestPvpUserInfoInit(const std::string& reply);
    void onRequestPvpUserInfo(const std::string& reply) { onRequestPvpUserInfoFor(0, reply); }
    void onRequestPvpUserInfoFor(double price, const std::string& reply);
    void onRequestPvpInfinityUserInfo(const std::string& reply);
    online::StartAnswer onRequestRaidStart(int raid, const std::string& reply);
    void onRequestMyLevelRankingInfo(const std::string& reply);

    /// How often the game has come back from the background: a clock asked before the latest is not heeded.
    int comeBacks_ = 0;
    HeldReply generic_, firstRun_, events_, gameSetting_;
    std::array<HeldReply, kPostListCount> postLists_;
    HeldReply opponent_, endlessOpponent_, raidBoss_;
    int battleStartsSent_ = 0;
    /// Of the starts whose answers have not been heard and heeded, each by what it asks.
    RequestNames starts_{"battle start", RequestNames::Outdated::None};
    HeldReply ownEndlessRanking_, ownMirrorRanking_;
    HeldReply levelRanks_, pvpRanks_, endlessRanks_, mirrorRanks_, raidRanks_, towerRanks_;

    Weak<Layer> m_pLayer;
    std::unique_ptr<Downloader> m_pDownloader;
    bool m_bName = false;
    bool m_bGift = false;
    bool accountRequested_ = false;
    /// A new day was named while no clock could be told, or may have turned while the game was in the background, and
    /// waits for a clock.
    bool dayWaitsForClock_ = false;
    bool attendanceOnItsWay_ = false;
};

inline C_SERVER_DATA_MANAGER& gameServer() {
    return C_SERVER_DATA_MANAGER::instance();
}
