#pragma once

#include <string>

#include "server/accounts.h"
#include "server/call.h"
#include "server/catalog.h"

namespace server {

/// The two lists of claimable mail. The values are stored.
enum class Mailbox { Gifts = 0, Membership = 1 };

/// Posts one mail that reads exactly as the gift's text.
void sendMail(Call& call, const Account& to, Mailbox box, const std::string& title, const Gift& gift);

/// Pays the player's mail of that box that the request's list_no names, and answers with its amount, which the game
/// shows in its receipt; "already_paid" for a mail paid before. A mail keeps the name of the claim that paid it for as
/// long as it is kept: that claim, sent again once its kept answer has gone, is answered with the amount again.
std::string payMail(Call& call, const Account& account, Mailbox box);

/// Posts one mail a gift, with the amount after its text, since the game's mail row does not show amounts.
void sendGifts(Call& call, const Account& to, Mailbox box, const std::string& title, const Gifts& gifts);

}  // namespace server
