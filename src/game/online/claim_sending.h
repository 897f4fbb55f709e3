// How one kind of claim goes to the server and what its replies do, and the words in which they tell the player. Every
// claim is asked, owed, sent again and settled by the game server's client alone (C_SERVER_DATA_MANAGER::askClaim and
// sendClaim); a kind differs only in its sending.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "game/core/text.h"
#include "game/online/replies.h"
#include "game/online/server_client.h"
#include "game/player/battle_in_play.h"

/// Tells the player what came of a claim: in a box, with a title and a text, or in a toast on the hub. The claims that
/// one opening sends again tell each of their words once for them all, however far apart their answers come; those of
/// another opening, whose answers may still be on their way, tell theirs apart.
class ClaimWords {
public:
    /// For a claim that the player asks for: it tells every word.
    ClaimWords() = default;
    /// For the claims that an opening sends again: each of them holds what they have told, which goes with the last.
    static ClaimWords ofOneOpening() { return ClaimWords(std::make_shared<Told>()); }
    /// For a claim that a screen comes with, as the check-in board with the day's: its box, heard while that screen's
    /// scene fades in or the popup in front shows something arriving (`Custom_Pop::showsAnArrival`), comes once the
    /// scene is in front and the arrival over, over the screen, which takes no tap before.
    static ClaimWords overTheScreen() {
        ClaimWords words;
        words.overTheScreen_ = true;
        return words;
    }

    void box(const std::string& title, const std::string& message) const;
    void toast(TextId message) const;
    /// As online::actOnToken, its message a toast that these words tell.
    bool actOnToken(const std::string& reply, std::initializer_list<online::Token> tokens) const;
    /// What the server said of a claim that the one token `taken` takes, its tokens' words told as actOnToken tells
    /// them: Taken for that token, Refused for another of them, Unanswered for a reply that is none.
    battle_in_play::ResultHeard hear(const std::string& reply, std::string_view taken,
                                     std::initializer_list<online::Token> tokens) const;
    /// Whether these are the words of claims that an opening sends again.
    bool sentAgain() const { return told_ != nullptr; }

private:
    /// What one opening's claims have told: a box's title and text, or a toast's text under no title.
    struct Told {
        std::set<std::tuple<bool, std::string, std::string>> words;
    };

    explicit ClaimWords(std::shared_ptr<Told> told) : told_(std::move(told)) {}
    /// Whether the words are yet to be told, as they are from now on.
    bool firstTold(bool inBox, const std::string& title, const std::string& message) const;

    std::shared_ptr<Told> told_;
    bool overTheScreen_ = false;
};

struct ClaimSending {
    Exchange exchange;
    /// Reads a reply: pays what the claim asks or tells a refusal in its own words, all of them through `words`, and
    /// says what the server said of it; Unanswered for a reply that is none of the server's words. It runs in the write
    /// that owes the claim no more. It never sees an empty reply, which is no server's answer to any claim.
    std::function<battle_in_play::ResultHeard(const std::string& reply, const ClaimWords& words)> read;
    /// Under the loading popup.
    bool waits = false;
    /// Says nothing of a failure, nor of an answer that the game does not know, even to the player who asked: the daily
    /// gifts go out by themselves at a new day's opening.
    bool quiet = false;
    /// Sends the exchange by another client than the game server's, such as the guild's, whose wait it is.
    std::function<void(Exchange)> sendBy{};
};
