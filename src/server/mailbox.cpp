#include "server/mailbox.h"

namespace server {

std::string payMail(Call& call, const Account& account, Mailbox box) {
    const int listNo = call.form.integer("list_no");
    const std::string& claim = call.requestName;
    // Paid at this time, by which the duel tickets that it holds count.
    const int paid = call.database.change(
        "UPDATE mail SET paid = max(?, 1), claimed_as = ? WHERE list_no = ? AND account = ? AND box = ? AND paid = 0",
        call.now, claim, listNo, account.id, static_cast<int>(box));
    if (paid == 0) return "already_paid";
    return std::to_string(call.database.number("SELECT gift_value FROM mail WHERE list_no = ?", listNo));
}

NameKept paidUnderItsName(Mailbox box) {
    return {[box](Call& call, const Account& account) -> std::optional<std::string> {
        auto paidBefore = call.database.query(
            "SELECT gift_value FROM mail WHERE list_no = ? AND account = ? AND box = ? AND paid != 0 AND claimed_as = "
            "?",
            call.form.integer("list_no"), account.id, static_cast<int>(box), call.requestName);
        if (!paidBefore.executeStep()) return std::nullopt;
        return std::to_string(paidBefore.getColumn(0).getInt64());
    }};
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
