// Opening an account and changing its name.
#include <array>

#include "engine/host/device.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_text.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"
#include "online_settings.h"

using namespace online;

namespace {

constexpr TextId kNickMalformed{"main", 143};
constexpr TextId kNickTaken{"main", 144};
constexpr TextId kNickForbidden{"main", 145};
constexpr TextId kNameAccepted{"main", 146};
constexpr TextId kNameChanged{"main", 334};

std::string_view systemWord() {
    constexpr std::array<std::string_view, 12> kWords{"OS_WINDOWS",    "OS_LINUX", "OS_MAC",        "OS_ANDROID",
                                                      "OS_IPHONE",     "OS_IPAD",  "OS_BLACKBERRY", "OS_NACL",
                                                      "OS_EMSCRIPTEN", "OS_TIZEN", "OS_WINRT",      "OS_WP8"};
    const int platform = service<Device>().platformNumber();
    return platform >= 0 && platform < std::ssize(kWords) ? kWords[platform] : "UNKNOWN";
}

Form withInstallation(Form form) {
    return form.text("os_type", systemWord())
        .text("lan_type", languageWord())
        .integer("is_paid_version", player().getIsPaid());
}

void showNameVerdict(const std::string& reply, Layer* layer, TextId accepted, std::function<void()> onAccepted) {
    const bool known = actOnToken(reply, layer,
                                  {{"space_spacial", kNickMalformed},
                                   {"useing_name", kNickTaken},
                                   {"prohibit_name", kNickForbidden},
                                   {"possible_name", accepted, std::move(onAccepted)}});
    if (!known) tellUnreadable(layer, {.delay = 1});
}

void onRequestNameInsert(const std::string& reply) {
    if (isOneWord(reply)) player().setUUID(reply);
}

std::string textOf(const JsonReader& member) {
    return member.isString() && member.asString() != "no_result" ? member.asString() : "";
}

}  // namespace

void C_SERVER_DATA_MANAGER::onPostNameAndUuid() {
    // The button can be pressed again before the first reply.
    if (std::exchange(accountRequested_, true)) return;
    send({.script = "user_name_first.php?",
          .body = withInstallation(Form().text("secret_key", online_settings::kFirstRunKey)),
          .tag = "POST NAME INSERT",
          .namesCharset = true,
          .onReply = handler(&Self::onRequestNameAndUuid),
          .onFailure = [this](const HttpResponse&) {
              // Or the new player would press Accept again and again, and hear nothing.
              accountRequested_ = false;
              tellNoAnswer(player().getMainLoadingSceneLayer());
          }});
}

void C_SERVER_DATA_MANAGER::onRequestNameAndUuid(const std::string& reply) {
    readJsonFirst(reply);
    // The identifier is checked whole; the name is what the player will see.
    const std::string name = server_text::bounded(textOf(getJsonFirst()["name"]), server_text::kName);
    const std::string uuid = textOf(getJsonFirst()["uuid"]);
    if (name.empty() || !isOneWord(uuid)) {
        accountRequested_ = false;
        return tellUnreadable(player().getMainLoadingSceneLayer());
    }

    player().startSlowFreeDraws(player().stampTime());
    // The name last: it marks the account as opened.
    player().setUUID(uuid);
    player().setUserName(name);
    ui::replaceScene(SceneId::ShortLoading, {.seconds = 0.2f});
}

void C_SERVER_DATA_MANAGER::onPostNameCheck(Layer* layer, const std::string& name) {
    m_bName = false;
    sendFor(layer, {.script = "user_name_check.php?",
                    .body = Form().text("user_name", name),
                    .tag = "POST NAME CHECK",
                    .namesCharset = true,
                    .onReply = handler(&Self::onRequestNameCheck),
                    .onFailure = tellsFailure(layer)});
}

void C_SERVER_DATA_MANAGER::onRequestNameCheck(const std::string& reply) {
    showNameVerdict(reply, reportingLayer(), kNameAccepted, [this] { m_bName = true; });
}

void C_SERVER_DATA_MANAGER::onPostNameInsert(const std::string& name) {
    send({.script = "user_name_insert.php?",
          .body = withInstallation(Form().text("user_name", name)),
          .tag = "POST NAME INSERT",
          .namesCharset = true,
          .onReply = onRequestNameInsert});
}

void C_SERVER_DATA_MANAGER::onPostNameChange(Layer* layer, const std::string& name) {
    m_bName = false;
    // The server may have renamed the account however late its answer comes: the game, which holds the former name
    // until it hears it, sends the same rename again under its name until it does.
    askClaim({.mode = battle_in_play::Mode::Rename, .code = name}, layer);
}

ClaimSending C_SERVER_DATA_MANAGER::renameSending(const battle_in_play::OwedResult& rename) {
    const auto read = [this, name = rename.code](const std::string& reply, const ClaimWords& words) {
        using battle_in_play::ResultHeard;
        constexpr std::string_view kRenamedReply = "possible_name";
        // A sender whom the server does not know is renamed by no sending of it.
        const ResultHeard heard = words.hear(reply, kRenamedReply,
                                             {{"space_spacial", kNickMalformed},
                                              {"useing_name", kNickTaken},
                                              {"prohibit_name", kNickForbidden},
                                              {kInvalidName, kUnknownNameText},
                                              {kInvalidUuid, kUnknownUuidText},
                                              {kRenamedReply, kNameChanged}});
        if (heard != ResultHeard::Taken) return heard;
        // The ticket goes with the name that it bought, in the write that owes the rename no more.
        player().setUserName(name);
        player().setIsExchangePossibleUserName(false);
        onHttpPostUserDataAutoSave();
        m_bName = true;
        return heard;
    };
    return {.exchange = {.script = "user_name_change.php?",
                         .body = Form()
                                     .text("user_name", player().getUserName())
                                     .text("change_name", rename.code)
                                     .text("user_uuid", player().getUUID()),
                         .tag = "POST NAME CHECK",
                         .namesCharset = true},
            .read = read};
}
