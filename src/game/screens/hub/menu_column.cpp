/*
 * Builds the buttons from one table that gives each place its picture, caption and action, then
 * keeps badges and visibility in step with the player state through refresh. A tap goes straight
 * to the entry's member function, which checks level and existence where needed before it sends
 * requests or opens a popup. The video button works in two steps: the tap only makes the offer,
 * and the hub calls FreeDiamonds::take once the offer's result comes back.
 */
#include "game/screens/hub/menu_column.h"

#include "engine/actions/actions.h"
#include "engine/host/plugins.h"
#include "game/core/build_settings.h"
#include "game/core/chance.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/screens/hub/offers.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/platform.h"

namespace {

// Also the split between the sides: places 0 to 5 go left and 6 to 11 go right.
constexpr int kRowCount = 6;

// The hero levels from which things open
constexpr int kRankingLevel = 10;
constexpr int kPackageLevel = 10;
constexpr int kCommunityLevel = 15;
constexpr int kGuildLevel = 50;

constexpr TextId kRankingLocked{"main", 217};
constexpr TextId kNoMoreVideos{"main", 228};
constexpr TextId kGuildLocked{"main", 349};
constexpr TextId kGuildsClosed{"main", 350};
constexpr TextId kFirstTip{"tip_text", 1};
constexpr int kTipCount = 25;

// Row 0 lies at -82 and row 5 at -82 - 160 = -242, measured from the top.
ui::Spot spotOf(bool rightSide, int row) {
    return ui::top(rightSide ? 114 : -114, static_cast<float>(-82 - 32 * row));
}

}  // namespace

struct MenuColumn::Entry {
    const char* picture;
    TextId caption;
    void (MenuColumn::*action)();
    /// In place of the language's horizontal scale.
    std::optional<float> japaneseScaleX{};

    static const Entry kAll[kPlaceCount];
};

// The order must match Place, because the constructor pairs entry and button by index. The array's
// size is fixed by kPlaceCount, so a forgotten line still compiles and leaves a last entry with a
// null picture and action.
const MenuColumn::Entry MenuColumn::Entry::kAll[] = {
    {"main_middle_post.png", {"main", 1}, &MenuColumn::openMail, 0.6f},
    {"main_middle_rank.png", {"main", 2}, &MenuColumn::openRanking},
    {"main_middle_google.png", {"main", 3}, &MenuColumn::showLeaderboards},
    {"main_middle_quest.png", {"main", 4}, &MenuColumn::openQuests},
    {"main_top_event.png", {"main", 319}, &MenuColumn::openRoulette},
    {"main_top_cafe.png", {"main", 241}, &MenuColumn::openCommunity},
    {"main_top_ad.png", {"main", 6}, &MenuColumn::offerVideo},
    {"main_top_Attendance.png", {"main", 160}, &MenuColumn::openAttendance},
    {"main_middle_help.png", {"main", 8}, &MenuColumn::openHelp},
    {"main_top_shop.png", {"pop_secret_shop", 1}, &MenuColumn::openSecretShop, 0.5f},
    {"main_middle_guild.png", {"main", 9}, &MenuColumn::openGuild},
    {"main_middle_package.png", {"main", 7}, &MenuColumn::openPackage},
};

MenuColumn::MenuColumn(Hub* hub) : hub_(hub), packages_(hub) {
    // All buttons must exist before the lines below, which hand out or decorate single ones by
    // place.
    for (int place = 0; place < kPlaceCount; ++place) buttons_[place] = addButton(Entry::kAll[place], place);
    player().setPostBtnPointer(buttons_[kMail]);
    freeDiamonds_ = FreeDiamonds::addTo(buttons_[kVideo], hub);
    decoratePackageButton();
    if (buildSettings::isTestMode()) {
        const auto upload = [hub] { gameServer().onPostUserDataUpdate(hub); };
        // Row 6 is one below the last regular row, at -274, so this button covers none of the
        // others.
        ui::button("main_middle_help.png").at(spotOf(true, kRowCount)).onTap(upload).addTo(this);
    }
    refresh();
    schedule(&MenuColumn::notificationAutoRolling, 6);
}

C_Button* MenuColumn::addButton(const Entry& entry, int place) {
    const ui::Spot spot = spotOf(place >= kRowCount, place % kRowCount);
    C_Button* button = ui::button(entry.picture).at(spot).onTap(std::bind_front(entry.action, this)).addTo(this);
    auto caption = ui::label(entry.caption, FontSize::Large).outlined().at(ui::centre(0, -10));
    // The table's scale replaces the label's own only in Japanese; entries without one keep the
    // usual scale in each language.
    if (entry.japaneseScaleX && player().getLangType() == NAMEINFO::kJapanese) caption.scaleX(*entry.japaneseScaleX);
    caption.addTo(button);
    return button;
}

void MenuColumn::decoratePackageButton() {
    C_Button* button = buttons_[kPackage];
    // Swells to 1.1 and back within 0.1 seconds, then rests for 3, so the pulse returns about
    // every 3.1 seconds.
    button->runAction(
        act::repeatForever(act::sequence({act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 1), act::delay(3)})));
    ui::particles("images/effects/particle/particle_white.plist")
        .endless()
        .scale(0.1f)
        .onTop()
        .addUnlessSavingBattery(button);
}

// Works from the player state alone, so it can be repeated freely, and the hub does so from
// update. The mail badge is not touched here, as the player state holds a pointer to that button.
void MenuColumn::refresh() {
    buttons_[kEvent]->setIsNotify(player().getRouletteCountNow() > 0);
    buttons_[kQuest]->setIsNotify(player().getIsReward_Quest_Notify());
    buttons_[kCommunity]->setVisible(player().getLevel() >= kCommunityLevel);
    buttons_[kPackage]->setVisible(player().getLevel() >= kPackageLevel);
}

void MenuColumn::notificationAutoRolling() {
    // The draw is added to the first tip's id, so the tips must keep successive ids in the text
    // table.
    ui::toast(this, kFirstTip + chance().below(kTipCount),
              {.at = ui::bottom(0, 202), .box = {200, 15}, .stay = 4, .fontSize = 6});
}

void MenuColumn::openOnFirstTab(E_POPUPLIST id) {
    // A popup that does not exist comes back as null, with the player already told, so there is no
    // tab to set.
    if (Custom_Pop* popup = doors::open(id, hub_)) popup->setTab(0);
}

void MenuColumn::openMail() {
    openOnFirstTab(E_POPUPLIST::Post);
    buttons_[kMail]->setIsNotify(false);
}

void MenuColumn::openRanking() {
    if (player().getLevel() < kRankingLevel) return ui::toast(hub_, kRankingLocked, {.stay = 1.5f});
    openOnFirstTab(E_POPUPLIST::Ranking);
}

void MenuColumn::showLeaderboards() {
    // The score goes out before the boards open, so that they have a chance to show it.
    service<PlayServices>().submitScore("expRanking", static_cast<std::int64_t>(player().getTotalExp()));
    service<PlayServices>().showAllLeaderboards();
}

void MenuColumn::openQuests() {
    openOnFirstTab(E_POPUPLIST::Quest);
    // Lasts only until the next refresh, which lights the badge again if a reward is still
    // waiting.
    buttons_[kQuest]->setIsNotify(false);
}

void MenuColumn::openRoulette() {
    doors::open(E_POPUPLIST::Roulette, hub_);
}

void MenuColumn::openCommunity() {
    ui::openCommunityPage();
    player().countDaily(DailyQuest::CommunityPage);
}

void MenuColumn::offerVideo() {
    // The limit itself is already too many: the offer needs a count strictly below kMostDailyAds.
    if (player().getUnityAdsDailyCount() < family::AdRewards::kMostDailyAds) return offers::offerFreeDiamonds(hub_);
    ui::toast(hub_, kNoMoreVideos, {.stay = 1.5f});
    // A new day may have begun.
    gameServer().onPostWeekInfo();
    gameServer().onPostAttendance(hub_);
}

void MenuColumn::openAttendance() {
    doors::open(E_POPUPLIST::Attendance, hub_);
}

void MenuColumn::openHelp() {
    if (doors::leadsTo(E_POPUPLIST::Help, hub_)) ui::openHelp(NAMEINFO::kHelpHub);
}

void MenuColumn::openSecretShop() {
    // Asked separately from opening, so that no request is sent for a shop that does not exist.
    if (!doors::leadsTo(E_POPUPLIST::SecretShop, hub_)) return;
    gameServer().onPostPvpResetDate(hub_);
    ui::openPopup(E_POPUPLIST::SecretShop, hub_);
}

void MenuColumn::openGuild() {
    if (player().getLevel() < kGuildLevel) return ui::toast(hub_, kGuildLocked);
    if (!doors::leadsTo(E_POPUPLIST::Guild, hub_)) return;
    // The answer serves the next tap; this one goes by the answer before.
    gameServer().onPostGameSetting();
    if (!player().getIsGuildOpen()) return ui::toast(hub_, kGuildsClosed);

    gameServer().onPostPvpResetDate(hub_);
    guildServer().onPost_Guild_Member_Data_Update();
    // The popup is open and registered before the guild info is requested, so it is in place when
    // that answer arrives.
    popups().setCheckPopup(ui::openPopup(E_POPUPLIST::Guild, hub_));
    guildServer().onPost_Guild_Info();
}
