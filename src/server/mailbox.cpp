#include "server/mailbox.h"

namespace server {

std::string payMail(Call& call, const Account& account, Mailbox box) {
    const int listNo = call.form.integer("list_no");
    const std::string& claim = call.requestName;
    std::string amount;
    {
        auto mail = call.database.query(
            "SELECT gift_value, paid != 0, claimed_as FROM mail WHERE list_no = ? AND account = ? AND box = ?", listNo,
            account.id, static_cast<int>(box));
        if (!mail.executeStep()) return "already_paid";
        amount = std::to_string(mail.getColumn(0).getInt64());
        if (mail.getColumn(1).getInt() != 0) {
            // Paid by a claim of this name whose kept answer has gone, it is answered as the first time. A claim that
            // names nothing, as an older game's, is no such claim.
            const bool paidUnderThisName = !claim.empty() && mail.getColumn(2).getString() == claim;
            return paidUnderThisName ? amount : "already_paid";
        }
    }
    // Paid at this time, by which the duel tickets that it holds count.
    call.database.change("UPDATE mail SET paid = max(?, 1), claimed_as = ? WHERE list_no = ? AND paid = 0",
                         call.playerTime, claim, listNo);
    return amount;
}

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
