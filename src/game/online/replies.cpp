/*
 * Turns the raw text of server replies into answers the requests can act on, and tells the player
 * when that fails. A reply is matched against known words or read strictly as a number, and one
 * that fits neither is reported as unreadable. Messages go to the caller's layer or fall back to
 * the hub's, and the notices of a failed or unreadable exchange stay silent while play is stopped.
 * The rest decides what a failed response means for owed results and the connection, and builds
 * the fields that name the player.
 */
#include "game/online/replies.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/host/device.h"
#include "engine/host/log.h"
#include "engine/net/http_message.h"
#include "engine/scene/director.h"
#include "engine/scene/weak.h"
#include "game/online/sanction.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace online {

// The whole reply must equal a token, and the first match wins. Its effect runs before its message
// is told. A token with neither still returns true: the reply counts as understood.
bool actOnToken(const std::string& reply, std::span<const Token> tokens, const std::function<void(TextId)>& tell) {
    const auto token = std::ranges::find(tokens, reply, &Token::reply);
    if (token == tokens.end()) return false;
    if (token->effect) token->effect();
    if (token->message) tell(*token->message);
    return true;
}

bool actOnToken(const std::string& reply, Layer* layer, std::span<const Token> tokens) {
    return actOnToken(reply, tokens, [layer](TextId message) { toast(layer, message); });
}

// On false the player has already been told, so the caller should not report the reply again.
bool readToken(const std::string& reply, Layer* layer, std::span<const Token> tokens) {
    if (actOnToken(reply, layer ? layer : hubLayer(), tokens)) return true;
    tellUnreadable(layer);
    return false;
}

// The go-ahead is compared first and says nothing to the player; both other answers have already
// been told by readToken.
StartAnswer readGoAhead(const std::string& reply, std::string_view goAhead, std::span<const Token> refusals,
                        Layer* layer) {
    if (reply == goAhead) return StartAnswer::GoAhead;
    return readToken(reply, layer, refusals) ? StartAnswer::Refused : StartAnswer::Unreadable;
}

// Without a layer the message is dropped silently, as happens when there is no hub to fall back
// to.
void toast(Layer* layer, const std::string& message, ToastStyle style) {
    if (!layer) return;
    ui::toast(layer, message,
              {.stay = style.seconds, .fontSize = style.fontSize, .delay = style.delay, .isNews = style.isNews});
}

void toast(Layer* layer, TextId message, ToastStyle style) {
    toast(layer, text(message), style);
}

void messageBox(const std::string& title, const std::string& message) {
    service<MessageBoxes>().show(title, message);
}

Layer* hubLayer() {
    return player().getMainSceneLayer();
}

bool hubAwaits() {
    const Layer* hub = hubLayer();
    return hub && hub->isRunning() && !director().isFading();
}

// Accepts 1 to 128 bytes of visible ASCII. Blanks, quotes and brackets are refused, so a page, a
// JSON document or a sentence is no word, while "post_data" is one.
bool isOneWord(std::string_view reply) {
    constexpr std::size_t kLongestWord = 128;
    const auto belongs = [](char byte) {
        return byte > ' ' && byte <= '~' && std::string_view("<>{}[]\"").find(byte) == std::string_view::npos;
    };
    return !reply.empty() && reply.size() <= kLongestWord && std::ranges::all_of(reply, belongs);
}

namespace {

// Needed before from_chars, which would also take a minus sign and, for a double, forms such as
// "1e5" or "inf".
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The number that the whole of `digits` is, if it fits.
template <typename Number>
std::optional<Number> numberOf(std::string_view digits) {
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits alone may still not fit: "3000000000" as an int ends in an error and gives nullopt,
    // not a wrapped value.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

// "007" gives 7; an empty reply, "-5" or "12 " gives nothing.
std::optional<int> wholeNumber(std::string_view reply) {
    return isDigits(reply) ? numberOf<int>(reply) : std::nullopt;
}

std::optional<int> timeOf(std::string_view reply, int latest) {
    const std::optional<int> time = wholeNumber(reply);
    return time && family::ServerStatus::couldBeTrue(*time, latest) ? time : std::nullopt;
}

// A point needs digits on both sides: "12" and "12.5" are read, while ".5", "5." and "1.2.3" are
// not.
std::optional<double> realNumber(std::string_view reply) {
    const std::size_t point = reply.find('.');
    const bool written =
        point == reply.npos ? isDigits(reply) : isDigits(reply.substr(0, point)) && isDigits(reply.substr(point + 1));
    return written ? numberOf<double>(reply) : std::nullopt;
}

void tellNoAnswer(Layer* layer) {
    if (playIsStopped()) return;
    toast(layer ? layer : hubLayer(), kNoAnswerText);
}

// The failure may arrive after the layer has gone, so it is held weakly; the hub takes the message
// if get() gives null.
std::function<void(const HttpResponse&)> tellsFailure(Layer* layer) {
    return [layer = Weak(layer)](const HttpResponse&) { tellNoAnswer(layer.get()); };
}

void tellUnreadable(Layer* layer, ToastStyle style) {
    if (playIsStopped()) return;
    toast(layer ? layer : hubLayer(), kUnreadableText, style);
}

// Only status 400 on a failed exchange is final; any other failure leaves the result owed.
bool isRefusalForGood(const HttpResponse& response) {
    constexpr int kBadRequest = 400;
    return response.outcome == HttpResponse::Outcome::Failed && response.status == kBadRequest;
}

// True means that the result is no longer owed; on false nothing has changed.
bool forgetRefusedForGood(const battle_in_play::OwedResult& owed, const HttpResponse& response) {
    if (!isRefusalForGood(response)) return false;
    engine::log(fmt::format("dropped an owed {} that the server refuses with status {}",
                            battle_in_play::nameOf(owed.mode), response.status));
    battle_in_play::forgetResult(owed);
    return true;
}

// When no response came at all, the server time and the connected state stay as they were; any
// other outcome resets both.
void dropConnection(const HttpResponse& response) {
    if (response.outcome == HttpResponse::Outcome::NoResponse) return;
    player().setServerTime(0);
    player().setIsServerConnect(false);
}

Form playerForm(Form start) {
    return start.text("user_name", player().getUserName()).text("user_uuid", player().getUUID());
}

// Language types count from 1 and the array from 0: type 1 gives "KR", 9 gives "FR", and 0 or 10
// gives `otherwise`.
std::string_view languageWord(std::string_view otherwise) {
    constexpr std::array<std::string_view, 9> kWords{"KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR"};
    const int language = player().getLangType();
    return language >= 1 && language <= std::ssize(kWords) ? kWords[language - 1] : otherwise;
}

}  // namespace online
