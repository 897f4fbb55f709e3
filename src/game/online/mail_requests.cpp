// The three lists of the mail box, claiming a mail, and the check that lights the hub's mail button.
#include <fmt/format.h>

#include "engine/host/log.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/ui/button.h"
#include "game/ui/style.h"
#include "online_settings.h"

using namespace online;

namespace {

constexpr TextId kAlreadyPaid{"main", 64};
constexpr TextId kNewMail{"main", 170};
constexpr TextId kNoGifts{"pop_post", 59};
constexpr TextId kNoMemberGifts{"pop_post", 60};

constexpr std::string_view kUuidError = "uuid error";

Form uuidForm() {
    return Form().text("user_uuid", player().getUUID());
}

/// The notices know one more language than the other scripts, and have no default.
std::string_view noticeLanguage() {
    constexpr int kOtherLanguage = 10;
    return languageWord(player().getLangType() == kOtherLanguage ? "ETC" : "");
}

void setMailBadge(bool on) {
    if (C_Button* button = player().getPostBtnPointer()) button->setIsNotify(on);
}

/// The claim names the gift that the list showed, which its answer pays: the server's paying of a mail takes it from
/// the list, so a kill before the answer, whose claim the next opening sends again, still knows what it pays.
battle_in_play::OwedResult mailClaim(Mailbox box, const MailGift& gift) {
    return {.mode = battle_in_play::Mode::MailGift,
            .number = gift.listNo,
            .box = static_cast<int>(box),
            .giftType = static_cast<int>(gift.type),
            .amount = gift.value};
}

std::function<void(battle_in_play::ResultHeard)> whenPaid(std::function<void()> onPaid) {
    return [onPaid = std::move(onPaid)](battle_in_play::ResultHeard said) {
        if (said == battle_in_play::ResultHeard::Taken && onPaid) onPaid();
    };
}

}  // namespace

JsonReader C_SERVER_DATA_MANAGER::getJsonPostCopy(int list) const {
    return list >= 0 && list < kPostListCount ? postLists_[list].document() : JsonReader();
}

bool C_SERVER_DATA_MANAGER::readJsonPost(std::string_view text, int list) {
    if (list >= 0 && list < kPostListCount) return postLists_[list].read(text);
    engine::log("parser failed!!!");
    return false;
}

void C_SERVER_DATA_MANAGER::onPostNoticeList(Layer* layer, ListEnded onEnded) {
    Exchange request{.script = "notice_get_list.php?",
                     .body = playerForm().text("language_type", noticeLanguage()),
                     .tag = "notice_get_list"};
    sendFor(layer, listExchange(kNoticeList, std::move(request), std::move(onEnded)));
}

void C_SERVER_DATA_MANAGER::onPostGiftBoxList(Layer* layer, ListEnded onEnded) {
    Exchange request{.script = "post_get_list.php?", .body = uuidForm(), .tag = "gift_get_list"};
    sendFor(layer, listExchange(kGiftBoxList, std::move(request), std::move(onEnded)));
}

void C_SERVER_DATA_MANAGER::onPostMembershipList(Layer* layer, ListEnded onEnded) {
    Exchange request{.script = "membership_get_list.php?", .body = uuidForm(), .tag = "membership_get_list"};
    sendAndWait(layer, listExchange(kMembershipList, std::move(request), std::move(onEnded)));
}

Exchange C_SERVER_DATA_MANAGER::listExchange(PostList list, Exchange request, ListEnded onEnded) {
    if (!onEnded) onEnded = [](bool) {};
    request.namesCharset = true;
    // A mail box may be long: its list is read off the main thread, and only taken on here.
    const auto document = std::make_shared<JsonReader>();
    request.onArrival = [document](const std::string& reply) { *document = JsonReader::parse(reply); };
    request.onReply = [this, list, onEnded, document](const std::string& reply) {
        onEnded(onRequestPostList(list, reply, *document));
    };
    request.onFailure = [onEnded](const HttpResponse&) { onEnded(false); };
    return request;
}

bool C_SERVER_DATA_MANAGER::onRequestPostList(PostList list, const std::string& reply, const JsonReader& document) {
    if (postLists_[list].adopt(document)) return true;
    if (list == kNoticeList) return actOnToken(reply, hubLayer(), {{"notice_no_data", kNoAccountDataText}});
    if (list == kGiftBoxList) {
        return actOnToken(reply, hubLayer(), {{kNoData, kNoGifts}, {kUuidError, kNoAccountDataText}});
    }
    if (reply != kNoData && reply != kUuidError) return false;
    // Waits for the gift box's message, which stands in the same place.
    toast(hubLayer(), reply == kNoData ? kNoMemberGifts : kNoAccountDataText,
          {.fontSize = ui::TextSize(FontSize::Large).points, .delay = 2.5f});
    return true;
}

void C_SERVER_DATA_MANAGER::onPostGiftBoxReward(Layer* layer, MailGift gift, std::function<void()> onPaid) {
    askClaim(mailClaim(Mailbox::Gifts, gift), layer, whenPaid(std::move(onPaid)));
}

void C_SERVER_DATA_MANAGER::onPostMembershipReward(Layer* layer, MailGift gift, std::function<void()> onPaid) {
    askClaim(mailClaim(Mailbox::Membership, gift), layer, whenPaid(std::move(onPaid)));
}

ClaimSending C_SERVER_DATA_MANAGER::mailClaimSending(const battle_in_play::OwedResult& claim) {
    const auto box = Mailbox(claim.box);
    const MailGift gift{.listNo = claim.number, .type = GiftType(claim.giftType), .value = claim.amount};
    const bool isGiftBox = box == Mailbox::Gifts;
    const auto read = [box, gift](const std::string& reply, const ClaimWords& words) {
        if (words.actOnToken(reply, {{"already_paid", kAlreadyPaid}, {kUuidError, kNoAccountDataText}})) {
            return ResultHeard::Refused;
        }
        // The server answers a mail that it pays, of either box, with the amount, which the receipt shows. Anything
        // else, such as a page in its place, may not come from a server that paid the mail: it pays nothing, and the
        // claim is sent again.
        if (!wholeNumber(reply)) return ResultHeard::Unanswered;
        grantGift(box, gift, reply);
        return ResultHeard::Taken;
    };
    return {.exchange = {.script = isGiftBox ? "post_get_reward.php?" : "membership_get_reward.php?",
                         .body = uuidForm().integer("list_no", gift.listNo),
                         .tag = isGiftBox ? "gift_get_reward" : "membership_get_reward",
                         .namesCharset = true},
            .read = read};
}

void C_SERVER_DATA_MANAGER::onPostPostCountCheck(Layer* layer) {
    sendFor(layer, {.script = "post_count_check?",
                    .body = playerForm(),
                    .tag = "post_count_check",
                    .namesCharset = true,
                    .onReply = handler(&Self::onRequestPostCountCheck)});
}

void C_SERVER_DATA_MANAGER::onRequestPostCountCheck(const std::string& reply) {
    if (reply == kNoData) {
        setGift(false);
        setMailBadge(false);
    } else if (reply == "post_data" && !isGift()) {
        setGift(true);
        setMailBadge(true);
        // Nobody asked: it waits for the panels to close, and a panel opened meanwhile ends it.
        toast(hubLayer(), kNewMail, {.isNews = true});
    }
}
