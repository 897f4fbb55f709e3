// The steps that reply handlers are made of: matching a token, telling the player, and checking what may be stored.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"
#include "game/core/text.h"
#include "game/online/form.h"
#include "game/player/battle_in_play.h"

namespace engine {
struct HttpResponse;
}

namespace online {

// Tokens that several scripts answer with.
inline constexpr std::string_view kNoData = "post_no_data";
inline constexpr std::string_view kInvalidName = "Your name is invalid.";
inline constexpr std::string_view kInvalidUuid = "Your uuid is invalid.";
inline constexpr std::string_view kUnknownAccount = "not_useing_name_uuid";
/// The key that a result or a claim carries is not the server's.
inline constexpr std::string_view kWrongKey = "Error(Not found key)";

// Texts that several handlers show.
inline constexpr TextId kNoAccountDataText{"main", 149};
inline constexpr TextId kNoAnswerText{"main", 193};
inline constexpr TextId kNoOpponentText{"pop_pvp", 12};
inline constexpr TextId kUnreadableText{"pop_pvp", 13};
/// For kInvalidName and kInvalidUuid.
inline constexpr TextId kUnknownNameText{"main", 194};
inline constexpr TextId kUnknownUuidText{"main", 195};
/// A guild boss's clear that the server refuses for good.
inline constexpr TextId kClearRefusedText{"battle", 22};
/// A claim that got no answer that counts: it stays owed, and the next opening sends it again.
inline constexpr TextId kClaimKeptText{"battle", 28};

/// What one reply text means.
struct Token {
    std::string_view reply;
    std::optional<TextId> message{};
    std::function<void()> effect{};
};

/// Acts on the token that equals the whole reply, if there is one: its effect, then its message, which `tell` tells.
bool actOnToken(const std::string& reply, std::span<const Token> tokens, const std::function<void(TextId)>& tell);
/// The same, its message a toast on `layer`.
bool actOnToken(const std::string& reply, Layer* layer, std::span<const Token> tokens);
inline bool actOnToken(const std::string& reply, Layer* layer, std::initializer_list<Token> tokens) {
    return actOnToken(reply, layer, std::span(tokens.begin(), tokens.size()));
}
/// As actOnToken, for a reply that must be one of the tokens: any other is unreadable, and told so on `layer`, or on
/// the hub when there is none.
bool readToken(const std::string& reply, Layer* layer, std::span<const Token> tokens);
inline bool readToken(const std::string& reply, Layer* layer, std::initializer_list<Token> tokens) {
    return readToken(reply, layer, std::span(tokens.begin(), tokens.size()));
}
/// What a battle's start heard.
enum class StartAnswer { GoAhead, Refused, Unreadable };
/// Whether a battle's start may go ahead: the reply is `goAhead`. A refusal that the start knows is told in its own
/// words, and any other reply, such as a web page, is unreadable.
StartAnswer readGoAhead(const std::string& reply, std::string_view goAhead, std::span<const Token> refusals,
                        Layer* layer = nullptr);

struct ToastStyle {
    float seconds = 2;
    float fontSize = 9;
    float delay = 0;
    /// Nobody asked for it: it waits while a popup is in sight.
    bool isNews = false;
};

/// A short message in the middle of the screen. Nothing is shown without a layer.
void toast(Layer* layer, const std::string& message, ToastStyle style = {});
void toast(Layer* layer, TextId message, ToastStyle style = {});
void messageBox(const std::string& title, const std::string& message);

Layer* hubLayer();
/// Whether the player still waits in the hub for a battle's go-ahead: an answer that comes once he has gone on into
/// another battle, or while a scene fades in, must neither spend his entry nor push its battle over the other.
bool hubAwaits();

/// Whether the reply can be a code or an identifier, and is not an error message or a web page.
bool isOneWord(std::string_view reply);
/// The number that the whole reply is, in decimal digits alone: the count, day, time or amount that a script answers
/// with. None for anything else, which no reader takes for a number: nothing, a sign, a space or a line end, a page
/// that begins with a number (a proxy's "502 Bad Gateway"), or a number beyond what the game holds.
std::optional<int> wholeNumber(std::string_view reply);
/// The same for a time of the server's (a clock, a day or a month), where it could be true: from 1 to `latest`, the
/// latest of its kind (`family::ServerStatus::kLatestClock`, `kLatestDay`, `kLatestMonth`). None for any other, which
/// reads as a failed reply.
std::optional<int> timeOf(std::string_view reply, int latest);
/// The same for a number that may have a decimal point, followed by digits, as a version.
std::optional<double> realNumber(std::string_view reply);

/// What a request that the player waits for says when it fails (no connection, no reply in time, an error status or a
/// cut reply): the one message for all of them, on `layer`, or on the hub when there is none.
void tellNoAnswer(Layer* layer = nullptr);
/// A failure handler that does so.
std::function<void(const HttpResponse&)> tellsFailure(Layer* layer = nullptr);
/// The same for a reply that is none of those that the request knows, such as a web page, or a document that lacks
/// what the request needs: the one message for all of them, never the reply itself.
void tellUnreadable(Layer* layer = nullptr, ToastStyle style = {});

/// Whether the server has refused the request as one that it will never carry out, such as a claim that its tables no
/// longer hold (status 400): sending it again cannot change that. A failure that may pass, such as no connection, a
/// time-out, a script that the server does not have yet (404), a busy or broken server (5xx) or a cut reply, is none.
bool isRefusalForGood(const HttpResponse& response);
/// Whether the server refuses the owed result or claim for good; if so it is owed no more, and the log says so: sent
/// again, it would be refused at every opening.
bool forgetRefusedForGood(const battle_in_play::OwedResult& owed, const HttpResponse& response);

/// A failure handler for the requests that the server clock depends on.
void dropConnection(const HttpResponse& response);

/// Appends the player's name and identifier.
Form playerForm(Form start = {});
/// "KR", "EN" and so on; `otherwise` for a language that has no word.
std::string_view languageWord(std::string_view otherwise = "EN");

}  // namespace online
