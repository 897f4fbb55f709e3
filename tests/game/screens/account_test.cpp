#include "engine/host/plugins.h"
#include "game/screens/account/popup_block.h"
#include "game/screens/options/option_screens.h"
#include "game/screens/popup_player.h"

namespace {

// Fields and buttons are found by the picture that they are drawn with, so these names are the
// targets given to enter and press.
const std::string kField = "main_login.png";
const std::string kCodeField = "text_field.png";
const std::string kLongButton = "button_long_on.png";
const std::string kShortButton = "button_short_on.png";

// Keeps only the last text copied, which is how a test learns a code that the server made up.
struct HeldClipboard : Clipboard {
    void setText(const std::string& words) override { held = words; }
    std::string held;
};

struct HeldShare : Sharing {
    void share(const Share& content) override { text = content.text; }
    std::string text;
};

class AccountTest : public PopupPlayer<RealServerTest> {
protected:
    AccountTest() { openAccount(); }

    // A member is built before the constructor's body runs, so this clipboard is in place by the
    // time openAccount is called.
    ScopedService<Clipboard, HeldClipboard> clipboard;
};

TEST_F(AccountTest, ACodeMadeOnOneDeviceRestoresThePlayerOnAnother) {
    const std::string name = player().getUserName();
    player().setBackupCode("STALECODE1");
    // Gold of an odd amount makes the restored player easy to tell from a new one on the second
    // device.
    player().addGold(777, false);
    const double gold = player().getGold();
    open(E_POPUPLIST::Save);
    EXPECT_EQ(clipboard->held, "STALECODE1");
    press(kLongButton);
    letAnswer();
    const std::string code = clipboard->held;
    EXPECT_NE(code, "STALECODE1");
    // Typing over the code must not lose it: after the wait the popup has to show the code again.
    enter(kField, "scribble");
    wait(2);
    EXPECT_TRUE(sees(code));
    shot("account_backup_code");

    takeToasts();
    switchDevice();
    open(E_POPUPLIST::Backup);
    EXPECT_NE(input().textFocus(), nullptr);
    shot("account_restore");
    // Without its first character the code is too short. It must be refused on the device, hence
    // the check for pending requests right after the press and before any answer is let in.
    enter(kField, code.substr(1));
    press(kLongButton);
    EXPECT_TRUE(sees(TextId{"main", 186}));
    EXPECT_FALSE(HttpClient::instance().hasPendingRequests());

    enter(kField, code);
    press(kLongButton);
    settle();
    EXPECT_THAT(scenes, ElementsAre(SceneId::Start));
    restart();
    EXPECT_EQ(player().getUserName(), name);
    EXPECT_EQ(player().getGold(), gold);
}

/// A load stamped later than the server's clock, as one made before the clock was set back, rests until the clock has
/// passed it by a day, in days and hours; the stamp stays, and the clock that comes forward again finds the day's rest
/// where it was.
TEST_F(AccountTest, ALoadStampedAheadOfTheClockRestsADayFromItsStamp) {
    registerOptionScreens();
    const int now = player().getServerTime();
    const auto stamp = static_cast<unsigned>(now + 20 * 86400);
    player().setLoadTime(stamp);
    // The rest ends a day after the stamp, 21 days from now. An hour later 20 days and 23 hours
    // are left, and an hour past the stamp 23 hours, written as a clock because less than a day
    // remains.
    for (const auto& [clock, shown] :
         {std::pair{now, "21d 0h"}, {now + 3600, "20d 23h"}, {now + 20 * 86400 + 3600, "23:00:00"}}) {
        player().setServerTime(clock);
        const Weak options = open(E_POPUPLIST::Option);
        EXPECT_TRUE(sees(shown)) << clock;
        EXPECT_EQ(player().getLoadTime(), stamp);
        options->close();
    }
}

TEST_F(AccountTest, TheRenamePopupStaysUntilANameIsAccepted) {
    // A weak handle turns false once the popup is gone, which lets the test ask about it after it
    // may have closed itself.
    const Weak popup = open(E_POPUPLIST::ChangeNickName);
    shot("account_rename");
    enter(kField, "TheAdmin");
    press(kShortButton);
    letAnswer();
    EXPECT_TRUE(sees(TextId{"main", 145}));
    ASSERT_TRUE(popup);

    enter(kField, "Brave");
    enter(kField, "Four");
    press(kShortButton);
    letAnswer();
    EXPECT_EQ(player().getUserName(), "Brave") << "too short a name leaves the one before";
    EXPECT_FALSE(popup);
}

TEST_F(AccountTest, ACouponIsSentOnlyWhileTheLastEntryWasLongEnough) {
    open(E_POPUPLIST::Coupon);
    shot("account_coupon");
    enter(kCodeField, "welcome");
    // Unlike the rename popup, where a short name leaves the earlier one standing, a short coupon
    // cancels the "welcome" typed before it, so the press finds nothing to send.
    enter(kCodeField, "short");
    press(kShortButton);
    letAnswer();
    EXPECT_TRUE(sees(TextId{"main", 301}));
    EXPECT_FALSE(told(TextId{"main", 297}));

    enter(kCodeField, "welcome");
    // The same coupon is sent twice and the server's verdict changes, so the order of the two
    // numbers matters.
    for (const int verdict : {297, 296}) {
        press(kShortButton);
        letAnswer();
        EXPECT_TRUE(told(TextId{"main", verdict}));
    }
}

TEST_F(AccountTest, ASharedReferralCodeEarnsARewardThatTheCountsFollow) {
    const ScopedService<Sharing, HeldShare> shared;
    // Kept because the device switch makes another player current; putting both back later lets
    // the test reopen the popup as the host.
    const std::string host = player().getUserName(), hostUuid = player().getUUID();
    open(E_POPUPLIST::Recommend);
    shot("account_referral");
    press("Share");
    const std::string code = clipboard->held;
    EXPECT_TRUE(sees(code));
    EXPECT_THAT(shared->text, HasSubstr(code));

    takeToasts();
    switchDevice();
    openAccount();
    Custom_Pop* friendsPopup = open(E_POPUPLIST::Recommend);
    enter(kCodeField, code);
    press(kShortButton);
    letAnswer();
    friendsPopup->close();

    player().setUserName(host);
    player().setUUID(hostUuid);
    open(E_POPUPLIST::Recommend);
    // The first figure is what can still be claimed and the second the total: one friend gives 1
    // and 1, and the claim takes only the first down to 0.
    EXPECT_TRUE(sees(text({"pop_recommend", 7}, 1, 1)));
    press("Claim");
    letAnswer();
    EXPECT_TRUE(sees(text({"pop_recommend", 7}, 0, 1)));
}

using AccountFailureTest = PopupPlayer<CannedServerTest>;

/// All three are claims that the game keeps owed: the player reads that they are kept and sent again, not to try again.
TEST_F(AccountFailureTest, ARenameACouponOrAFriendsCodeThatTheServerFailsSaysItIsKeptAndKeepsItsPopup) {
    const Weak rename = open(E_POPUPLIST::ChangeNickName);
    enter(kField, "Rowan7");
    willFail(HttpResponse::Outcome::Failed);
    press(kShortButton);
    letAnswer();
    EXPECT_TRUE(sees(online::kClaimKeptText));
    EXPECT_TRUE(rename);
    EXPECT_EQ(player().getUserName(), "Ann");
    rename->close();

    open(E_POPUPLIST::Coupon);
    enter(kCodeField, "welcome");
    willFail(HttpResponse::Outcome::Failed);
    press(kShortButton);
    settle();
    wait(0.2f);
    EXPECT_FALSE(sees("Loading")) << "the wait ends with the failure";
    EXPECT_TRUE(sees(online::kClaimKeptText));
    shot("account_coupon_failed");

    // A page in place of the answer keeps it too, and says so again.
    wait(3);
    // The first failure's words must have gone by now, or the check after the next press could
    // pass on them.
    ASSERT_FALSE(told(online::kClaimKeptText));
    willReply("<html><body>Bad gateway</body></html>");
    press(kShortButton);
    letAnswer();
    EXPECT_TRUE(told(online::kClaimKeptText));
    popups().deleteAll();
    wait(3);

    // The friend's code pays its gift once the server's answer comes, at this opening or the next.
    const int potions = player().getVipPotionValue();
    const Weak referral = open(E_POPUPLIST::Recommend);
    enter(kCodeField, "ABCDEF");
    willFail(HttpResponse::Outcome::Failed);
    press(kShortButton);
    letAnswer();
    EXPECT_TRUE(sees(online::kClaimKeptText));
    shot("account_referral_kept");
    EXPECT_TRUE(referral);
    EXPECT_EQ(player().getVipPotionValue(), potions);
    // Counts the owed results by their mode, so the rename and the coupon that failed above do not
    // add to the one expected here.
    EXPECT_EQ(std::ranges::count(battle_in_play::resultsOwed(), battle_in_play::Mode::ReferralCode,
                                 &battle_in_play::OwedResult::mode),
              1);
}

using SanctionTest = PopupPlayer<CannedServerTest>;

TEST_F(SanctionTest, ASuspensionCountsDownAndOnlyQuittingEndsTheNotice) {
    player().setBlockType(BlockType::GameForATime);
    player().setGameBlockTime(1);
    open(E_POPUPLIST::Block);
    shot("account_suspended");
    // One second of suspension passes through three states, and the wait at the end of each pass
    // moves the countdown to the next: one second left, none left, then the words for a suspension
    // that is over.
    for (const std::string& shown :
         {text({"main", 156}, "00d 00:00:01"), text({"main", 156}, "00d 00:00:00"), text({"main", 158})}) {
        EXPECT_TRUE(sees(shown)) << shown;
        wait(1);
    }
    EXPECT_TRUE(player().getBackKeyLock());
    press(kLongButton);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SanctionTest, EachStateHasItsOwnWords) {
    for (const auto& [state, title, message] :
         {std::tuple{BlockType::Game, 154, 159}, {BlockType::OtherDevice, 222, 223}}) {
        player().setBlockType(state);
        Custom_Pop* notice = open(E_POPUPLIST::Block);
        wait(2);
        shot("account_sanction_" + std::to_string(state));
        EXPECT_TRUE(sees(TextId{"main", title}) && sees(TextId{"main", message})) << state;
        notice->close();
    }
    // The loop leaves the player in the OtherDevice state, which showed texts 222 and 223. The
    // popup class registered here shows title 154 all the same, so its words do not follow that
    // state.
    ui::registerPopup<PopupBlockDevice>(E_POPUPLIST::Block);
    open(E_POPUPLIST::Block);
    EXPECT_TRUE(sees(TextId{"main", 154}) && !sees(TextId{"main", 223}));
}

}  // namespace
