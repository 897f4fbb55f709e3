// Notices, the gift box and the members' box.

#include <string>
#include <vector>

#include "server/calendar.h"
#include "server/json_text.h"
#include "server/mailbox.h"
#include "server/scripts.h"

namespace server {
namespace {

std::string listNotices(Call& call, const Account&) {
    if (call.catalog.notices.empty()) return "notice_no_data";
    Json::Value reply;
    for (const Notice& notice : call.catalog.notices) {
        Json::Value entry;
        entry["list_no"] = reply["notice"].size() + 1;
        entry["notice_title"] = notice.title;
        entry["notice_short_desc"] = notice.summary;
        entry["notice_long_desc"] = notice.text;
        entry["create_time"] = notice.date;
        reply["notice"].append(entry);
    }
    return toText(reply);
}

/// Built after the request, outside the lock: a box holds all that its player has not claimed, a few gifts a day.
/// The mails' texts are kept in one piece and the list is written a mail at a time: a value for every mail and a
/// string for every text left some millions of small pieces of memory behind, and tidying them at a later allocation
/// took up to 60 ms, during which every other request's allocations waited.
std::string listMail(Call& call, const Account& account, Mailbox box) {
    call.answerAfterwards = [account = account.id, box](Database& database) {
        struct Mail {
            int listNo;
            std::size_t titleEnd, descriptionEnd;  // In the texts, each after the one before.
            int giftType, giftValue;
        };
        std::vector<Mail> mails;
        std::string texts;
        auto rows = database.query(
            "SELECT list_no, title, description, gift_type, gift_value FROM mail "
            "WHERE account = ? AND box = ? AND paid = 0 ORDER BY list_no",
            account, static_cast<int>(box));
        const auto take = [&rows, &texts](int column) {
            const SQLite::Column text = rows.getColumn(column);
            // The bytes after the pointer, as the database asks, and as a text column is read elsewhere.
            const char* bytes = static_cast<const char*>(text.getBlob());
            if (bytes) texts.append(bytes, static_cast<std::size_t>(text.getBytes()));
            return texts.size();
        };
        while (rows.executeStep()) {
            Mail& mail = mails.emplace_back();
            mail.listNo = rows.getColumn(0).getInt();
            mail.titleEnd = take(1);
            mail.descriptionEnd = take(2);
            mail.giftType = rows.getColumn(3).getInt();
            mail.giftValue = rows.getColumn(4).getInt();
        }
        return [mails = std::move(mails), texts = std::move(texts)]() -> std::string {
            if (mails.empty()) return replies::kNoData;
            return toTextAsList("post", mails.size(), [&](std::size_t index, Json::Value& entry) {
                const Mail& mail = mails[index];
                const std::size_t titleStart = index == 0 ? 0 : mails[index - 1].descriptionEnd;
                const char* at = texts.data();
                entry["list_no"] = mail.listNo;
                entry["post_title"] = Json::Value(at + titleStart, at + mail.titleEnd);
                entry["post_desc"] = Json::Value(at + mail.titleEnd, at + mail.descriptionEnd);
                entry["gift_type"] = mail.giftType;
                entry["gift_value"] = mail.giftValue;
            });
        };
    };
    return {};
}

void sendTodaysMemberGifts(Call& call, const Account& account) {
    if (!call.database.number("SELECT is_member FROM account WHERE id = ?", account.id)) return;
    if (!claimOnce(call, account, "membership", std::to_string(calendar::dayNumber(call.playerTime)))) return;
    sendGifts(call, account, Mailbox::Membership, call.catalog.membershipTitle, call.catalog.membershipDaily);
}

std::string checkForMail(Call& call, const Account& account) {
    sendTodaysMemberGifts(call, account);
    const bool waiting = call.database.exists("SELECT 1 FROM mail WHERE account = ? AND paid = 0", account.id);
    return waiting ? "post_data" : replies::kNoData;
}

}  // namespace

void addMailScripts(ScriptTable& scripts) {
    scripts.forPlayer("notice_get_list.php", "notice_no_data", listNotices);
    scripts.forPlayer("post_count_check", replies::kNoData, checkForMail);

    scripts.forUuid("post_get_list.php", "uuid error",
                    [](Call& call, const Account& account) { return listMail(call, account, Mailbox::Gifts); });
    scripts.forUuidOnce("post_get_reward.php", "uuid error",
                        [](Call& call, const Account& account) { return payMail(call, account, Mailbox::Gifts); });
    scripts.forUuid("membership_get_list.php", "uuid error", [](Call& call, const Account& account) {
        sendTodaysMemberGifts(call, account);
        return listMail(call, account, Mailbox::Membership);
    });
    scripts.forUuidOnce("membership_get_reward.php", "uuid error",
                        [](Call& call, const Account& account) { return payMail(call, account, Mailbox::Membership); });
}

}  // namespace server
