// How one kind of claim goes to the server and what its replies do. Every claim is asked, owed, sent again and settled
// by the game server's client alone (C_SERVER_DATA_MANAGER::askClaim and sendClaim); a kind differs only in this.
#pragma once

#include <functional>
#include <string>

#include "game/online/server_client.h"
#include "game/player/battle_in_play.h"

/// Shows a box with a claim's answer. The claims that an opening sends again together show each box's words once.
using ShowBox = std::function<void(const std::string& title, const std::string& message)>;

struct ClaimSending {
    Exchange exchange;
    /// Reads a reply: pays what the claim asks or tells a refusal in its own words, its boxes through `show`, and says
    /// what the server said of it; Unanswered for a reply that is none of the server's words. It runs in the write that
    /// owes the claim no more.
    std::function<battle_in_play::ResultHeard(const std::string& reply, const ShowBox& show)> read;
    /// An empty reply is the server's own answer, which `read` reads: a membership mail's claim, which it pays. For the
    /// other kinds it is no server's, and the claim is sent again.
    bool emptyAnswers = false;
    /// Under the loading popup.
    bool waits = false;
    /// Says nothing of a failure, nor of an answer that the game does not know, even to the player who asked: the daily
    /// gifts go out by themselves at a new day's opening.
    bool quiet = false;
    /// Tells the player who asked that the claim got no answer, in the words of its screens; tellNoAnswer otherwise.
    std::function<void()> tellNoAnswer{};
    /// Sends the exchange by another client than the game server's, such as the guild's, whose wait it is.
    std::function<void(Exchange)> sendBy{};
};
