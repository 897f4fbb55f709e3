#include "server/mailbox.h"

namespace server {

void sendMail(Call& call, const Account& to, Mailbox box, const std::string& title, const Gift& gift) {
    call.database.change(
        "INSERT INTO mail (account, box, title, description, gift_type, gift_value) VALUES (?, ?, ?, ?, ?, ?)", to.id,
        static_cast<int>(box), title, gift.text, gift.type, gift.amount);
}

void sendGifts(Call& call, const Account& to, Mailbox box, const std::string& title, const Gifts& gifts) {
    for (Gift gift : gifts) {
        gift.text += " x" + std::to_string(gift.amount);
        sendMail(call, to, box, title, gift);
    }
}

}  // namespace server
