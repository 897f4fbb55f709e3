#include "server/mailbox.h"

namespace server {

std::string payMail(Call& call, const Account& account, Mailbox box) {
    const int listNo = call.form.integer("list_no");
    const std::string& claim = call.requestName;
    const int boxNumber = static_cast<int>(box);
    {
        // Paid at this time, by which the duel tickets that it holds count; the write gives back the amount.
        auto paid = call.database.query(
            "UPDATE mail SET paid = max(?, 1), claimed_as = ? "
            "WHERE list_no = ? AND account = ? AND box = ? AND paid = 0 RETURNING gift_value",
            call.now, claim, listNo, account.id, boxNumber);
        if (paid.executeStep()) return std::to_string(paid.getColumn(0).getInt64());
    }
    // Paid before: by a claim of this name whose kept answer has gone, which is answered as the first time. A claim
    // that names nothing, as an older game's, is no such claim.
    if (claim.empty()) return "already_paid";
    auto paidBefore = call.database.query(
        "SELECT gift_value FROM mail WHERE list_no = ? AND account = ? AND box = ? AND paid != 0 AND claimed_as = ?",
        listNo, account.id, boxNumber, claim);
    return paidBefore.executeStep() ? std::to_string(paidBefore.getColumn(0).getInt64()) : "already_paid";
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
