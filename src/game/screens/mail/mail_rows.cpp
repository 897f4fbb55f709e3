#include "game/screens/mail/mail_rows.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_text.h"
#include "game/screens/mail/gift_kinds.h"
#include "game/screens/mail/gift_lists.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kNotice{"pop_post", 2};
constexpr TextId kClaim{"pop_post", 7};
constexpr TextId kGiftNote{"pop_post", 42};
constexpr TextId kNoticeNote{"pop_post", 62};
constexpr TextId kRead{"pop_post", 63};
constexpr TextId kNoticeHeading{"pop_post", 64};
constexpr TextId kOk{"main", 51};
constexpr TextId kNoRoom{"pop_gacha", 45};

constexpr float kLinesX = -58;
/// Up to the button.
constexpr float kLinesWidth = 112;

bool hasRoom(GiftRoom needed) {
    return itemManager().hasRoomFor(needed.items) && stoneManager().hasRoomFor(needed.stones);
}

/// Each claim's request owns a share of this until it has ended, be it paid, refused or lost. The mail box may have
/// been closed and opened again by then.
std::weak_ptr<const void> unansweredClaims;

std::shared_ptr<const void> countAsUnanswered() {
    std::shared_ptr<const void> share = unansweredClaims.lock();
    if (!share) unansweredClaims = share = std::make_shared<bool>();
    return share;
}

/// Selects the row in its list, and returns what takes it out once its gift has been paid.
template <class List, class RowType>
std::function<void()> selectUntilPaid(RowType* row) {
    List::instance().setSelectSlot(row);
    // The row may have left the screen, and been dropped, by the time its gift is paid: its entry goes all the same.
    return [claimed = Weak(row), view = Weak(List::instance().scrollView()), entry = row->index(),
            unanswered = countAsUnanswered()] {
        List::instance().deleteSlot(claimed);
        if (view) view->removeEntry(entry);
        List::instance().resetPosition();
    };
}

}  // namespace

Sprite* MailRow::addPicture(const std::string& picture, float scale) {
    ui::sprite(picture).scale(scale).at(ui::left(24)).addTo(background_);
    return addNameBar();
}

void MailRow::addLines(const Lines& lines) {
    ui::label(lines.title, FontSize::Large)
        .fit(kLinesWidth)
        .anchor(ui::kLeft)
        .at(ui::centre(kLinesX, 11))
        .addTo(background_);
    ui::label(lines.description, FontSize::Medium)
        .color(ui::kBeige)
        .fit(kLinesWidth)
        .anchor(ui::kTopLeft)
        .at(ui::centre(kLinesX, 4))
        .addTo(background_);
    addNote(lines.note);
}

void MailRow::addAction(TextId caption, std::function<void()> onTap) {
    ui::button(ui::kRowPlumButton).caption(caption).at(ui::centre(81)).onTap(std::move(onTap)).addTo(background_);
}

void C_Notice_Slot::setMail(const JsonReader& entry) {
    summary_ = server_text::read(entry["notice_short_desc"], server_text::kLine, "no_desc");
    fullText_ = server_text::read(entry["notice_long_desc"], server_text::kLetter, "no_desc");
    created_ = server_text::read(entry["create_time"], server_text::kTime, "no data");
}

void C_Notice_Slot::build() {
    ui::label(kNotice, FontSize::Medium).outlined().addTo(addPicture("gm_notice.png", 1));
    addLines({.title = kNoticeHeading, .description = summary_, .note = kNoticeNote});
    addAction(kRead, [this] { showFullText(); });
}

void C_Notice_Slot::showFullText() {
    const ui::DialogStyle style{.message = ui::kLightBeige, .note = {200, 200, 200}};
    PopupOk* dialog =
        ui::showDialog(layer(), {.title = kNotice, .message = fullText_, .note = created_, .style = style},
                       {{ui::kYesButton, kOk, 1}});
    dialog->setFontSize_Msg(static_cast<int>(ui::TextSize(FontSize::Medium).points));
    // A notice is as long as its writer made it: between the title's rule and the date and the button, 100 to either
    // side of the middle, its lines wrap and scroll.
    const Size board = dialog->getBackgroundImage()->getContentSize();
    dialog->setMessageBox({board.width / 2 - 100, board.height / 2 - 41, 200, 90});
    dialog->setPosition_Msg1(dialog->getMessageString1()->getPosition() + Vec2{70, -20});
}

void GiftRow::setMail(const JsonReader& entry) {
    gift_ = giftOf(entry);
    heading_ = server_text::read(entry["post_title"], server_text::kLine, "no_title");
    summary_ = server_text::read(entry["post_desc"], server_text::kLine, "no_desc");
}

void GiftRow::build() {
    constexpr std::size_t kLongName = 10;
    const GiftLook look = lookOf(box_, gift_.type);
    const std::string name = look.name ? text(*look.name) : "?";
    ui::TextSize nameSize = FontSize::Small;
    if (name.size() >= kLongName) nameSize.scaleX -= 0.2f;

    ui::label(name, nameSize).outlined().at(ui::centre(0, -1)).addTo(addPicture(look.picture, look.scale));
    addLines({.title = heading_, .description = summary_, .note = kGiftNote});
    addAction(kClaim, [this] { claim(); });
}

void GiftRow::claim() {
    const GiftRoom needed = roomNeededBy(box_, gift_.type);
    // A gift that is still on its way may take the room that is free now.
    if (needed != GiftRoom{} && !unansweredClaims.expired()) return;
    if (!hasRoom(needed)) return ui::toast(layer(), kNoRoom, {.fontSize = 9});
    sendClaim(gift_);
}

void C_Post_Slot::sendClaim(const MailGift& gift) {
    gameServer().onPostGiftBoxReward(dynamic_cast<Layer*>(layer()), gift, selectUntilPaid<C_POST_MGR>(this));
}

void C_Membership_Slot::sendClaim(const MailGift& gift) {
    gameServer().onPostMembershipReward(dynamic_cast<Layer*>(layer()), gift, selectUntilPaid<C_MEMBERSHIP_MGR>(this));
}
