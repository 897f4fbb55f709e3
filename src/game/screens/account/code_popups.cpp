/*
 * Runs the coupon and referral popups, which share a frame with a code field and a button. The
 * shared part builds that line from a layout and passes a code that is not empty to sendCode,
 * where each popup makes its own server request. The referral popup adds a reward line and the
 * player's own code, both read from the server's JSON: the code is polled until it arrives, the
 * counts are refreshed on every draw.
 */
#include "game/screens/account/code_popups.h"

#include "engine/host/plugins.h"
#include "game/core/clipboard_helper.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kCoupon{"main", 298};
constexpr TextId kCouponPrompt{"main", 299};
constexpr TextId kCouponAdvice{"main", 300};
constexpr TextId kCouponTooShort{"main", 301};

constexpr TextId kReferralTitle{"pop_recommend", 1};
constexpr TextId kReferralPrompt{"pop_recommend", 2};
constexpr TextId kReferralPlaceholder{"pop_recommend", 3};
constexpr TextId kEnter{"pop_recommend", 4};
constexpr TextId kEntryAdvice{"pop_recommend", 5};
constexpr TextId kRewardHeading{"pop_recommend", 6};
constexpr TextId kCounts{"pop_recommend", 7};
constexpr TextId kClaim{"pop_recommend", 8};
constexpr TextId kRewardAdvice{"pop_recommend", 9};
constexpr TextId kOwnCodeHeading{"pop_recommend", 10};
constexpr TextId kShare{"pop_recommend", 11};
constexpr TextId kShareAdvice{"pop_recommend", 12};
constexpr TextId kReferralTooShort{"pop_recommend", 13};
constexpr TextId kCodeCopied{"pop_recommend", 14};

constexpr TextId kShareTitle{"main", 242};
constexpr TextId kShareMessage{"main", 243};
constexpr TextId kShareLink{"main", 244};

// Also the longest referral code, so a referral code has exactly 6 characters, while a coupon may
// have 6 to 12.
constexpr std::size_t kShortestCode = 6;
// Stands in while the server's JSON holds no code of the player's own. PopupRecommend::update1
// compares against it to tell whether the code has arrived.
constexpr std::string_view kNoCode = "no_code";

// Each line has a field at the left and a button at the right.
constexpr float kFieldX = -30;
constexpr float kButtonX = 54;

constexpr Color kCream{216, 211, 189};
constexpr Color kCyan{10, 255, 255};
constexpr Color kGreen{0, 255, 0};

// Returns the label so that a caller can adjust it further, as the heading of the own code does
// with its z order.
Label* addNote(Sprite* board, TextId words, FontSize size, Color color, float y) {
    return ui::label(words, size).centred().color(color).outlined().at(ui::centre(0, y)).addTo(board);
}

void addLineButton(Sprite* board, const char* picture, TextId caption, float y, std::function<void()> onTap) {
    ui::button(picture)
        .caption(caption, FontSize::Medium)
        .at(ui::centre(kButtonX, y))
        .onTap(std::move(onTap))
        .addTo(board);
}

std::string ownCode() {
    // Read afresh on each call instead of being stored, so a code that arrives later is picked up
    // without any further step.
    return gameServer().getJsonRoot()["my_recommend_code"].asString(kNoCode);
}

void shareOwnCode() {
    // The invitation's text already contains the code; the copy that follows lets the player paste
    // the bare code elsewhere.
    shareInvitation(text(kShareLink));
    ClipboardHelper::copyStr(ownCode());
    ui::toast(player().getMainSceneLayer(), kCodeCopied, {.at = ui::centre(0, -100), .fontSize = 7});
}

}  // namespace

void shareInvitation(const std::string& link) {
    service<Sharing>().share({.title = text(kShareTitle), .text = text(kShareMessage, ownCode()), .link = link});
}

Sprite* CodePopup::addCodeFrame(const Layout& layout) {
    // The user data is requested before the frame is built, and its answer is not awaited here.
    // What depends on the server has to be filled in later, as PopupRecommend does by polling.
    gameServer().onPostUserData(this, player().getUserName());

    const TextEntry::Look look{"text_field.png", {106, 20}, 9, ui::kGold, layout.placeholder};
    // The shortest length is the same for both popups and only the longest comes from the layout.
    // A refused entry is also cleared.
    const TextEntry::Rules rules{.maxCharacters = layout.longestCode,
                                 .minBytes = kShortestCode,
                                 .refusal = layout.refusal,
                                 .refusalClears = true};
    auto* board = ui::addSmallFrame(this, {.title = layout.title,
                                           .picture = layout.picture,
                                           .titleSize = FontSize::Title,
                                           .cross = ui::topRight(-24, -16)});
    // The prompt follows the field: a layout with the field at 10 puts it at 28, and one with the
    // field at 46 puts it at 64.
    addNote(board, layout.prompt, FontSize::Large, kCream, layout.fieldY + 18);
    field_ = ui::textEntry(look, rules).at(ui::centre(kFieldX, layout.fieldY)).addTo(board);
    addLineButton(board, ui::kAmberButton, layout.button, layout.fieldY, [this] { setInsertFriendCode(); });
    return board;
}

void CodePopup::setInsertFriendCode() {
    // An empty field sends nothing. Otherwise the call goes to the popup's own sendCode, so one
    // button handler serves coupons and referrals.
    if (!field_->entered().empty()) sendCode(field_->entered());
}

void PopupCoupon::onInit() {
    auto* board = addCodeFrame({.picture = "popup_small_b.png",
                                .title = kCoupon,
                                .prompt = kCouponPrompt,
                                .placeholder = kCouponPrompt,
                                .button = kCoupon,
                                .refusal = kCouponTooShort,
                                .fieldY = 10,
                                .longestCode = 12});
    addNote(board, kCouponAdvice, FontSize::Medium, ui::kGold, -25);
}

void PopupCoupon::sendCode(const std::string& code) {
    gameServer().onPostCouponResult(this, code);
}

void PopupRecommend::onInit() {
    auto* board = addCodeFrame({.picture = "popup_middle.png",
                                .title = kReferralTitle,
                                .prompt = kReferralPrompt,
                                .placeholder = kReferralPlaceholder,
                                .button = kEnter,
                                .refusal = kReferralTooShort,
                                .fieldY = 46,
                                .longestCode = kShortestCode});
    addNote(board, kEntryAdvice, FontSize::Medium, ui::kGold, 28);
    addRewardLine(board);
    addOwnCodeLine(board);
    // Started last, because update1 writes into ownCode_, which addOwnCodeLine has only just
    // created.
    schedule(&PopupRecommend::update1, 0.1f);
}

void PopupRecommend::addRewardLine(Sprite* board) {
    const auto claim = [this] { gameServer().onPostRecommendCode_GetReward(this); };
    addNote(board, kRewardHeading, FontSize::Large, kCream, 11);
    auto* field = ui::sprite("text_field_white.png").color(kCyan).at(ui::centre(kFieldX, -6)).addTo(board);
    // Starts empty, since draw() writes the counts. It hangs on the field's sprite instead of the
    // board, so it moves with that field.
    counts_ = ui::label("", FontSize::Medium).color({0, 255, 255}).outlined().addTo(field);
    addLineButton(board, ui::kBlueButton, kClaim, -6, claim);
    addNote(board, kRewardAdvice, FontSize::Medium, kCyan, -24);
}

void PopupRecommend::addOwnCodeLine(Sprite* board) {
    // Raised to the top z so that nothing else on the board covers the heading.
    addNote(board, kOwnCodeHeading, FontSize::Large, ui::kParchment, -40)->setLocalZOrder(kTopZ);
    ownCode_ = ui::textEntry({"text_field_white.png", {106, 19}, 9, kGreen}, {.maxCharacters = kShortestCode})
                   .color(kGreen)
                   .at(ui::centre(kFieldX, -56))
                   .addTo(board);
    // A text entry is used here only to show the code in the same style; with touch off the player
    // cannot edit it.
    ownCode_->setTouchEnabled(false);
    addLineButton(board, ui::kGreyButton, kShare, -56, shareOwnCode);
    addNote(board, kShareAdvice, FontSize::Medium, ui::kLime, -74);
}

void PopupRecommend::sendCode(const std::string& code) {
    gameServer().onPostRecommendCode_Insert(this, player().getUserName(), code);
}

void PopupRecommend::update1() {
    // Until the code has arrived this returns and tries again 0.1 seconds later. Once it is shown
    // the polling stops, so a later change of the code would not reach the field.
    if (ownCode() == kNoCode) return;
    ownCode_->setText(ownCode());
    unschedule(&PopupRecommend::update1);
}

void PopupRecommend::draw() {
    // Reads the JSON on every draw, so the counts follow a claimed reward as soon as the server's
    // data changes. It relies on onInit having created counts_.
    const JsonReader record = gameServer().getJsonRoot();
    counts_->setString(
        text(kCounts, record["recommend_code_reward_count"].asInt(), record["recommend_code_total_count"].asInt()));
}
