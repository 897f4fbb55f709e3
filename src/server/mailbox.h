#pragma once

#include "server/accounts.h"

namespace server {

/// The two lists of claimable mail. The values are stored.
enum class Mailbox { Gifts = 0, Membership = 1 };

/// Posts one mail that reads exactly as the gift's text.
void sendMail(Call& call, const Account& to, Mailbox box, const std::string& title, const Gift& gift);

/// Posts one mail a gift, with the amount after its text, since the game's mail row does not show amounts.
void sendGifts(Call& call, const Account& to, Mailbox box, const std::string& title, const Gifts& gifts);

}  // namespace server
