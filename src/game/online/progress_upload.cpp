// The summary of the player's progress, and the sanctions that come back for it.
#include <algorithm>

#include "game/core/build_settings.h"
#include "game/core/clipboard_helper.h"
#include "game/core/json_reader.h"
#include "game/core/static_class.h"
#include "game/online/replies.h"
#include "game/online/sanction.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/turns.h"

using namespace online;

namespace {

constexpr TextId kUploaded{"main", 172};
constexpr TextId kChatUnblocked{"main", 173};
constexpr TextId kChatBlocked{"main", 174};
constexpr TextId kPlayUnblocked{"main", 175};
constexpr TextId kPlayBlockedText{"main", 176};
constexpr TextId kAccountClosed{"main", 177};
constexpr TextId kSanctionUnknown{"main", 178};

// Kinds run from 1 to this number inclusive, so the last field sent is "grocery_25".
constexpr int kReportedMaterials = 25;
/// The sanction that closes the account for good, and the one that blocks play for a time.
constexpr std::string_view kClosed = "block_03";
constexpr std::string_view kPlayBlocked = "block_02";

// Adds to the caller's form in place, as addCounters does; progressForm goes on filling the same
// form afterwards.
void addHoldings(Form& form, C_DATA_MANAGER& state) {
    form.integer("user_level", state.getLevel())
        .real("user_exp", state.getTotalExp())
        .real("gold", state.getGold())
        .real("dia", state.getDia())
        .real("soul_stone", state.getSoulStone())
        .real("upgrade_roll", state.getEnhanceRoll())
        .real("upgrade_roll_h", state.getHighEnhanceRoll())
        .integer("blessing", state.getVipPotionValue())
        .integer("exp_potion", state.getExpPotionValue())
        .real("guild_coin", state.getGuildCoin());
}

void addCounters(Form& form, C_DATA_MANAGER& state) {
    form.integer("infinity_floor_max", state.getInfinityMax())
        .integer("reset_count", state.getCumulativeResetCount())
        .integer("varesh_stage_max", state.getVareshStageNum())
        .integer("free_gacha_count", state.getFreeGachaCount())
        .integer("purchase_point", state.getPurchasePoint())
        .integer("unityads_reward_count", state.getUnityAdsRewardCount())
        .integer("ticket_purchase_time", state.getGoldticketPurchaseTime())
        .integer("ticket_reward_get_count", state.getGoldticketGetCount())
        .integer("quest_daily_getreward_totalcount", state.getQuest_Daily_GetReward_TotalCount())
        .integer("dia_gacha_count", state.getDiaGachaCount())
        .integer("dia_gacha_count_grocery", state.getDiaGachaCountGrocery())
        .integer("vip_potion_purchase_count", state.getVipPotionCount())
        .integer("boss_enter_count", state.getBossEnterCount())
        .integer("now_position", state.getNowPosition())
        .integer("off_reward_count", state.getOffLineRewardCount())
        .integer("off_reward_admob_count", state.getOffLineReward_AdMobCount())
        .integer("roulette_total", state.getRouletteCountUseTotal())
        .integer("roulette_ads_total", state.getRouletteAdsCountTotal());
}

// Gathers the whole upload from the player's state at the moment of the call. The device and
// version fields are put into the form first and handed to playerForm, which adds the name and the
// uuid behind them.
Form progressForm() {
    C_DATA_MANAGER& state = player();
    Form form = playerForm(
        Form().text("device_info", ClipboardHelper::getDeviceInfo()).integer("now_version", state.getIsPaid()));
    form.text("lan_type", languageWord());
    addHoldings(form, state);
    addCounters(form, state);
    for (int kind = 0; kind < C_DATA_MANAGER::kStoneKindCount; ++kind) {
        // The state counts stone kinds from 0 and the field names count from 1: kind 0 goes out as
        // "stone_count_01".
        form.integer(formatText("stone_count_%02d", kind + 1), state.getStoneTotalCount(kind));
    }
    form.real("soul_coin", state.getSoulCoin()).integer("week_total_count", state.getBossWeekTotalEnterCount());
    // Unlike the stones, materials count from 1 in the state as well, so the kind is used
    // unchanged in both places and the loop includes its upper bound.
    for (int kind = 1; kind <= kReportedMaterials; ++kind) {
        form.real(formatText("grocery_%02d", kind), state.getGroceryValue(kind));
    }
    return form;
}

/// A sanction that stops play is heard by every request alike, as its reply arrives (playStopBy).
void applySanction(const std::string& result, int seconds, Layer* layer) {
    const auto announce = [&](TextId message) {
        toast(layer, text(message, C_STATIC_CLASS::intToTimeFormat2(seconds)), {.seconds = 5});
    };
    // Chat time defaults to 0, so every branch that goes through here without naming a time also
    // ends a running chat block; only "block_01" passes one.
    const auto block = [](BlockType::Kind type, int chatSeconds = 0) {
        player().setBlockType(type);
        player().setChatBlockTime(chatSeconds);
    };

    // A result that matches no branch leaves the block type and the times as they are. That
    // includes "block_02" and "block_03", which playStopBy recognises instead. This first branch
    // sets the type directly and not through block, so it leaves the chat time alone.
    if (result == "user_data_update_complete") {
        player().setBlockType(BlockType::None);
        if (buildSettings::isTestMode()) announce(kUploaded);
    } else if (result == "block_01_unlock") {
        block(BlockType::None);
        announce(kChatUnblocked);
    } else if (result == "block_01") {
        block(BlockType::Chat, seconds);
        announce(kChatBlocked);
    } else if (result == "block_02_unlock") {
        block(BlockType::None);
        announce(kPlayUnblocked);
    } else if (result == "block_error") {
        block(BlockType::Error);
        announce(kSanctionUnknown);
    } else if (result == kUnknownAccount) {
        // The block type is set even without a layer; only the popup needs one to open on.
        block(BlockType::OtherDevice);
        if (layer) ui::openOnceInTurn(E_POPUPLIST::Block, layer);
    }
}

}  // namespace

// Tells whether a reply is a sanction that stops play, and gives nullopt for anything else. It
// changes no state: tellPlayStopped does that. For example, {"Result":"block_02","Time_Scale":60}
// gives a stop that is not closed and lasts 60 seconds, while a negative time becomes 0.
std::optional<PlayStop> online::playStopBy(std::string_view reply) {
    // Every reply passes here; only a short document can be the sanction.
    constexpr std::size_t kLongestSanction = 128;
    // These two cheap tests spare long lists and bare words the parsing. A sanction must therefore
    // open with the brace itself, without leading blanks, and be no longer than the limit.
    if (reply.size() > kLongestSanction || !reply.starts_with('{')) return std::nullopt;
    const JsonReader sanction = JsonReader::parse(reply);
    const std::string result = sanction["Result"].asString();
    if (result == kClosed) return PlayStop{.closed = true};
    if (result == kPlayBlocked)
        return PlayStop{.closed = false, .seconds = std::max(sanction["Time_Scale"].asInt(), 0)};
    return std::nullopt;
}

// Covers just the two types that tellPlayStopped sets; a chat block, an error or another device
// does not count. tellNoAnswer and tellUnreadable ask this to stay silent while play is stopped.
bool online::playIsStopped() {
    return player().getBlockType() == BlockType::Game || player().getBlockType() == BlockType::GameForATime;
}

// Records the stop, announces it and asks for the block popup. Without a layer from the caller,
// the player's UI layer is used if it is running, and the hub's otherwise.
void online::tellPlayStopped(const PlayStop& stop, Layer* layer) {
    if (!layer)
        layer = player().getUILayer() && player().getUILayer()->isRunning() ? player().getUILayer() : hubLayer();
    // The requests that leave together, as the hub opens, are all refused: the first tells it.
    const BlockType::Kind type = stop.closed ? BlockType::Game : BlockType::GameForATime;
    // Must be read before the type is set on the next line, or every stop would look known and no
    // message would appear. The comparison is with the exact type, so going from a timed block to
    // a closed account is announced again.
    const bool known = player().getBlockType() == type;
    player().setBlockType(type);
    if (stop.closed) {
        player().setChatBlockTime(0);
        if (!known) toast(layer, kAccountClosed, {.seconds = 5});
    } else {
        // The time is stored at every hearing, even when the toast is skipped, so the latest reply
        // decides how long the block lasts.
        player().setGameBlockTime(stop.seconds);
        if (!known)
            toast(layer, text(kPlayBlockedText, C_STATIC_CLASS::intToTimeFormat2(stop.seconds)), {.seconds = 5});
    }
    ui::openOnceInTurn(E_POPUPLIST::Block, layer);
}

void C_SERVER_DATA_MANAGER::onPostUserDataUpdate(Layer* layer) {
    sendFor(layer, {.script = "user_data_update.php?",
                    .body = progressForm(),
                    .tag = "POST user data update",
                    .onReply = handler(&Self::onRequestUserDataUpdate)});
}

// An unreadable reply ends here, before applySanction, so it neither sets nor lifts a block. The
// fields below are read from the root only after readJson has accepted the reply.
void C_SERVER_DATA_MANAGER::onRequestUserDataUpdate(const std::string& reply) {
    if (!readJson(reply)) return tellUnreadable(reportingLayer());
    if (buildSettings::isTestMode()) toast(reportingLayer(), kUploaded, {.seconds = 1});
    // A negative time is raised to 0 before it is shown or stored as chat time.
    applySanction(getJsonRoot()["Result"].asString(), std::max(getJsonRoot()["Time_Scale"].asInt(), 0),
                  reportingLayer());
}
