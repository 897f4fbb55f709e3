/*
 * Runs the boss hub from its opening to the start of a battle. onInit() builds the tabs, their
 * rows and the controls around them, then a one-second schedule keeps the counts fresh. A row's
 * entry box reports to onEntryResult(), which closes the box and sends the result to one of three
 * enter methods. Each of these reads the chosen boss from the player state, checks whether he may
 * be fought, closes the hub and only then starts the battle or asks the server for it. The flag
 * leaving_ lets one start through.
 */
#include "game/screens/bosses/popup_boss.h"

#include "engine/actions/actions.h"
#include "game/battle/modes/boss_scene.h"
#include "game/battle/modes/boss_week_scene.h"
#include "game/core/build_settings.h"
#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/bosses/entry_popups.h"
#include "game/screens/hub/doors.h"
#include "game/ui/cool_down.h"
#include "game/ui/currency_bar.h"
#include "game/ui/message.h"
#include "game/ui/scenes.h"

using namespace ui;

namespace {

constexpr TextId kTitle{"pop_boss", 1};
// The captions of the tabs follow one another from here: tab 0 takes id 2, tab 4 takes id 6.
constexpr TextId kFirstTab{"pop_boss", 2};
constexpr TextId kRefilled{"boss_stage", 57};
constexpr TextId kInfinityResets{"infinity_stage", 94};
constexpr TextId kTooHeavy{"main", 41};
constexpr TextId kNotOpenYet{"main", 101};
constexpr TextId kNoEntriesLeft{"main", 115};
constexpr TextId kLevelNeeded{"main", 124};
constexpr TextId kWeeklyFromLevel25{"main", 171};
constexpr TextId kSwingOn{"main", 196};
constexpr TextId kSwingOff{"main", 197};
constexpr TextId kNoSuchWeeklyBoss{"pop_week", 17};

constexpr int kTabCount = 5;

constexpr float kTopBarY = -50;
constexpr MessageLook kSwingMessage{.stay = 1.5f};

/// The start's refusals stand in the middle of the hub's screen.
void refuse(const ui::Text& words) {
    toast(player().getMainSceneLayer(), words);
}

}  // namespace

// Test mode ignores the weekday and offers all five, so each weekly boss can be reached on any
// day.
std::vector<int> PopupBoss::weeklyBossesOf(int weekday) {
    if (buildSettings::isTestMode()) return {0, 1, 2, 3, 4};
    return weeklyBossesOpenOn(weekday);
}

// setTab() uses swing_ and difficultyBox_, which are null until the add methods below have run, so
// no tab may be lit through it before then.
void PopupBoss::onInit() {
    const auto frame = addLargeFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpBoss, .overHub = true});
    std::vector<Tab> tabs;
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs.push_back({.caption = kFirstTab + tab,
                        .tutorial = tab == kRaidsTab ? NAMEINFO::kTutorialRaid : NAMEINFO::kTutorialBoss});
    }
    tabs[kWeeklyTab].gate = {.fromLevel = kWeeklyTabLevel, .refusal = kWeeklyFromLevel25};
    // These two tabs have captions but no rows: fillLists() fills only the first three kinds, and
    // the gate answers a tap with a refusal.
    tabs[3].gate = tabs[4].gate = {.fromLevel = kNever, .refusal = kNotOpenYet};
    addTabs(frame, std::move(tabs));
    fillLists();
    animateOpening(frame.board);

    addTopBar(frame.board);
    addCountdown(frame.board);
    addSwingButton(frame.board);
    addDifficulty(frame.board);
    // Once at the opening, so that the counts do not wait a second for the first scheduled tick.
    updateTime();
    schedule(&PopupBoss::updateTime, 1);
}

void PopupBoss::fillLists() {
    list(kStagesTab)->fill<C_Boss_Slot>(this, kBossStageCount);
    // Three double rows fall a little short of the list's foot.
    list(kRaidsTab)->setDoubleRows();
    list(kRaidsTab)->spreadOverView();
    list(kRaidsTab)->fill<C_Boss_Raid_Slot>(this, kRaidCount);
    list(kWeeklyTab)->setDoubleRows();
    list(kWeeklyTab)->spreadOverView();
    // The row's index is the boss's own number, not his place in the list: if a day offers bosses
    // 1 and 3, the second row is built with 3.
    for (const int boss : weeklyBossesOf(player().getWeekInfo())) list(kWeeklyTab)->add<C_Boss_Week_Slot>(this, boss);
}

void PopupBoss::addTopBar(Node* board) {
    currencyBar(kEnhanceRollBar).at(top(-85, kTopBarY)).addTo(board);
    currencyBar(kSoulStoneBar).at(top(0, kTopBarY)).addTo(board);
}

void PopupBoss::addCountdown(Node* board) {
    auto* box = sprite("popup_top_diamond_bg.png").at(top(83, kTopBarY)).addTo(board);
    sprite("popup_time.png").at(left(2)).addTo(box);
    countdown_ = label("", FontSize::Medium).outlined().at(centre(4)).addTo(box);
    if (buildSettings::isTestMode()) {
        button("popup_slide.png").at(right(-6)).onTap([this] { resetForTesting(); }).addTo(box);
    }
    // After a refill no period is running, so no countdown is added and coolDown_ stays null.
    if (player().getBossIsReset()) return showRefilled();
    // The start of the period lives in the player state and is read through begunAt, so the count
    // goes on from there when the hub is opened again.
    coolDown_ = CoolDown::addTo(this, {.seconds = kResetPeriod,
                                       .begunAt = [] { return player().getBossResetTime(); },
                                       .store = [](int now) { player().setBossResetTime(static_cast<unsigned>(now)); },
                                       .onCount = [this](int left) { showTimeLeft(left); },
                                       .onOver = [this] { refill(); },
                                       .countsAtOnce = true});
}

void PopupBoss::addSwingButton(Node* board) {
    // The switch is read from the player state at each tap, not remembered here, so the picture
    // and the message follow the stored value.
    swing_ = button(player().getSwingModeOn() ? "swing_btn_on.png" : "swing_btn_off.png")
                 .at(centre(0, -205))
                 .onTap([this] {
                     const bool on = !player().getSwingModeOn();
                     player().setSwingModeOn(on);
                     swing_->setPicture(on ? "swing_btn_on.png" : "swing_btn_off.png");
                     toast(this, on ? kSwingOn : kSwingOff, kSwingMessage);
                 })
                 .addTo(board);
}

void PopupBoss::addDifficulty(Node* board) {
    difficultyBox_ = sprite("popup_top_diamond_bg.png").at(centre(80, -196)).addTo(board);
    // Its foot, not its middle, 2 points above the box: centred there, its lower half would lie across the box's rim.
    label(text(kInfinityResets, player().getCumulativeResetCount()), FontSize::Medium)
        .outlined()
        .at(top(0, 2))
        .anchor(kBottom)
        .addTo(difficultyBox_);
    // A save that has never chosen one holds 0, which the setter turns into 1.
    if (player().getBossDifficulty() < 1) player().setBossDifficulty(0);
    difficulty_ = label("", FontSize::Large).outlined().at(centre(0, -1)).addTo(difficultyBox_);
    // Reads the number back after a step, so that the label shows what the setter stored even if
    // that differs from the step asked for.
    const auto show = [this] { difficulty_->setString(formatText("%d", player().getBossDifficulty())); };
    button("skip.png")
        .scale(0.75f)
        .at(centre(22))
        .onTap([show] {
            player().setBossDifficulty(+1);
            show();
        })
        .addTo(difficultyBox_);
    button("skip_reverse.png")
        .scale(0.75f)
        .at(centre(-22))
        .onTap([show] {
            // The lowest difficulty is 1; without this a tap there would ask the setter for a step
            // below it.
            if (player().getBossDifficulty() <= 1) return;
            player().setBossDifficulty(-1);
            show();
        })
        .addTo(difficultyBox_);
    show();
}

void PopupBoss::setTab(int tab) {
    TabbedPopup::setTab(tab);
    swing_->setVisible(tab == kStagesTab);
    difficultyBox_->setVisible(tab == kStagesTab);
}

void PopupBoss::showTimeLeft(int seconds) {
    // A refill for testing leaves the count running behind it.
    if (!player().getBossIsReset())
        countdown_->setString(C_STATIC_CLASS::timeLeft(seconds, C_STATIC_CLASS::Countdown::Hours));
}

void PopupBoss::showRefilled() {
    countdown_->setString(text(kRefilled));
}

// Setting the flag also stops showTimeLeft() from writing over the label, so the zero time written
// here stays until the delayed call replaces it. updateTime() at the end shows the refilled
// entries at once.
void PopupBoss::refill() {
    for (int boss = 0; boss < kBossStageCount; ++boss) player().resetBossCount(boss);
    player().setBossIsReset(true);
    // The tick that refills still shows the count at its end; the word comes with the next.
    countdown_->setString(C_STATIC_CLASS::intToTimeFormat1(0));
    runAction(act::after(1, [this] { showRefilled(); }));
    updateTime();
}

// refill() must come last: it sets the flag that is cleared here, and redraws the rows once the
// other counts are reset.
void PopupBoss::resetForTesting() {
    player().setBossResetTime(0);
    player().setBossIsReset(false);
    for (int boss = 0; boss < kWeeklyBossCount; ++boss) player().resetBossWeekCount(boss);
    player().refillDailyEntries();
    player().resetRouletteAdsCount();
    player().resetSecretShopAdsCount();
    refill();
}

void PopupBoss::updateTime() {
    for (const int tab : {kStagesTab, kRaidsTab}) {
        for (BannerRow* row : list(tab)->rows<BannerRow>()) row->tick();
    }
}

void PopupBoss::onEntryResult(Custom_Pop* entry) {
    // Taken while the box is still open, because the box is closed before the result is acted on.
    const int result = entry->getResult();
    entry->close();
    // A second start in the frame of the first, before the hub has gone, would pay for a second battle.
    if (leaving_) return;
    switch (result) {
        case kStartBossStage: return enterBossStage();
        case kStartWeeklyBoss: return enterWeeklyBoss();
        case kStartRaid: return enterRaid();
        default: return;
    }
}

// Shows the first refusal that applies and stops there, so a player who is both overloaded and out
// of entries hears only about the load.
bool PopupBoss::mayStart(int entriesLeft) const {
    if (!player().isBattleOk()) {
        refuse(kTooHeavy);
        return false;
    }
    if (entriesLeft < 1) {
        refuse(kNoEntriesLeft);
        return false;
    }
    return true;
}

void PopupBoss::enterBossStage() {
    const int boss = player().getBossNum();
    if (!mayStart(player().getBossCount(boss))) return;
    if (bossStageRefusal(boss) == BossStageRefusal::Locked) {
        return refuse(text(kLevelNeeded, bossStageLevel(boss)));
    }
    // Asked before leave(), so that the hub stays open if the battle cannot be reached.
    if (!doors::leadsTo(SceneId::BossBattle, player().getMainSceneLayer())) return;
    // From here on no member is used: the hub is closed, and the arguments below come from a local
    // and from the player state.
    leave();
    ::startBossStage(boss, player().getBossDifficulty(), player().getSwingModeOn());
}

void PopupBoss::enterWeeklyBoss() {
    const int boss = player().getBossWeekNum();
    // The weekly rules give one combined verdict, so mayStart() is not asked; no words means that
    // the battle may start.
    if (const auto words = refusalWords(weeklyBossRefusal(boss), kNoSuchWeeklyBoss, kNoEntriesLeft)) {
        return refuse(*words);
    }
    if (!doors::leadsTo(SceneId::WeeklyBossBattle, player().getMainSceneLayer())) return;
    leave();
    ::startWeeklyBoss(boss);
}

void PopupBoss::leave() {
    leaving_ = true;
    close();
}

void PopupBoss::enterRaid() {
    if (!mayStart(player().getRaidCount(player().getRaidNum()))) return;
    if (!doors::leadsTo(SceneId::RaidBattle, player().getMainSceneLayer())) return;
    // The first raid after a refill starts the next period: it stamps the time and clears the
    // flag. Later raids find the flag cleared and leave the stamp alone, so they do not push the
    // next refill back. The flush writes this down before the server is asked.
    if (player().getRaidIsReset()) {
        player().setRaidResetTime(player().stampTime());
        player().setRaidIsReset(false);
        saveStore().flush();
    }
    leave();
    // The server's answer spends the entry as it brings the boss; a refusal or no answer spends nothing.
    gameServer().onPostRaidStart(player().getMainSceneLayer());
}
