#include "game/screens/arena/duel_start.h"

#include "game/core/quest_names.h"
#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/ui/cool_down.h"
#include "game/ui/dialog.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/message.h"

using namespace ui;

namespace {

constexpr TextId kDuelTooHeavy{"main", 41};
constexpr TextId kTooFewDiamonds{"main", 43};
constexpr TextId kFight{"pop_pvp", 3};
constexpr TextId kSearch{"pop_pvp", 4};
constexpr TextId kCancel{"pop_pvp", 14};
constexpr TextId kSearchTitle{"pop_pvp", 15};
constexpr TextId kSearchQuestion{"pop_pvp", 16};
constexpr TextId kNoRefund{"pop_pvp", 17};
constexpr TextId kNoTickets{"pop_pvp", 18};
constexpr TextId kRefilled{"pop_pvp", 19};

constexpr int kSearchConfirmed = 0;
constexpr int kSearchCancelled = 1;
/// The duel quest counts the first five duels of a day.
constexpr int kQuestedDuels = 5;
/// The ladder's and the mirror's allowances are 50 and 10; the ladder's test is as loose as the game has always had it.
constexpr int kLadderTest = 99;
constexpr int kMirrorTest = 9;

constexpr MessageLook kRefusal{.stay = 2};
constexpr DialogStyle kSearchDialog{.titleSize = FontSize::Title, .message = kBeige, .note = {35, 209, 26}};

/// The start's refusals stand in the middle of the hub's screen, which the popup is about to leave.
void refuse(const TextId& words) {
    toast(player().getMainSceneLayer(), words, kRefusal);
}

}  // namespace

DuelStart::DuelStart(Custom_Pop* popup, Terms terms) : popup_(popup), terms_(std::move(terms)) {
    setContentSize({220, 40});
    setAnchorPoint(kCentre);
    addStart();
    addSearch();
    showTickets();
    startCountdown();
    // The day's answer refills the tickets whenever it comes.
    schedule(
        "tickets", [this](float) { showTickets(); }, 1);
}

void DuelStart::addStart() {
    auto start = button("main_middle_pvp.png").caption(kFight, FontSize::Large, -2).at(centre(-50));
    const auto act = [this] { this->start(); };
    (terms_.startsOnPress ? start.onPress(act) : start.onTap(act)).addTo(this);
    tickets_ = label("", FontSize::Medium).outlined().at(centre(-50, -18)).addTo(this);
    countdown_ = label("", FontSize::Small).outlined().at(centre(-50, terms_.countdownY)).addTo(this);
}

void DuelStart::addSearch() {
    button("main_middle_tower.png")
        .caption(kSearch, FontSize::Large, -2)
        .at(centre(50))
        .onTap([this] { askToSearch(); })
        .addTo(this);
    sprite("popup_top_diamond.png").scale(0.5f).at(centre(43, -18)).addTo(this);
    label(formatText("-%d", kSearchPrice), FontSize::Medium).outlined().at(centre(56, -18)).addTo(this);
}

void DuelStart::showTickets() {
    tickets_->setString(formatText("( %d / %d )", player().getPvpEnterCount(), kTickets));
}

void DuelStart::startCountdown() {
    const auto& state = player();
    const bool spent =
        state.getPvpEnterCount() < kTickets ||
        (terms_.countsForLadders && (state.getCompetitionCount(CompetitionMode::EndlessPvp) <= kLadderTest ||
                                     state.getCompetitionCount(CompetitionMode::Mirror) <= kMirrorTest));
    if (!spent || state.getPvpNextResetTime() == 0) return;
    // The refill comes the offset after the next reset that the server named: a wait begun there, which reads the
    // clock as every wait does, so that a refill that came while the game was in the background or under a battle is
    // there at once.
    countdown_->setString("");
    coolDown_ = CoolDown::addTo(this, {.seconds = kRefillOffset,
                                       .begunAt = [] { return player().getPvpNextResetTime(); },
                                       .onCount = [this](int left) { showCountdown(left); },
                                       .onOver = [this] { refill(true); }});
    if (coolDown_->secondsLeft() <= 0) {
        coolDown_->removeFromParent();
        coolDown_ = nullptr;
        return refill(terms_.refillsAtOnce);
    }
    showCountdown(coolDown_->secondsLeft());
}

int DuelStart::secondsLeft() const {
    return coolDown_ ? coolDown_->secondsLeft() : 0;
}

void DuelStart::showCountdown(int seconds) {
    countdown_->setString(C_STATIC_CLASS::timeLeft(seconds, C_STATIC_CLASS::Countdown::Hours));
}

void DuelStart::refill(bool givesTicketsBack) {
    gameServer().onPostPvpResetDate(popup_);
    if (givesTicketsBack) player().setPvpEnterCount(kTickets);
    countdown_->setString(text(kRefilled));
    showTickets();
    if (terms_.onRefill) terms_.onRefill();
}

void DuelStart::start() {
    if (!player().isBattleOk()) return refuse(kDuelTooHeavy);
    if (player().getPvpEnterCount() <= 0) return refuse(kNoTickets);
    Layer* hub = player().getMainSceneLayer();
    if (!doors::leadsTo(SceneId::PvpBattle, hub)) return;

    // The ticket is paid before the server's go-ahead, which may never come: the record tells the next opening.
    battle_in_play::begin({.mode = battle_in_play::Mode::Duel, .admitted = false}, [] {
        player().setPvpEnterCount(-1);
        return true;
    });
    inventory().removePvpItemAll();
    popup_->close();
    gameServer().onPostPvpStart(hub);
    if (player().getQuest_Daily_Value(DailyQuest::PvpBattle) < kQuestedDuels)
        player().setQuest_Daily_Value(DailyQuest::PvpBattle, 1);
}

void DuelStart::askToSearch() {
    if (player().getDia() < kSearchPrice) {
        return toast(popup_, kTooFewDiamonds, {.box = {200, 50}, .stay = 2, .fontSize = 9});
    }
    showDialog(popup_,
               {.title = kSearchTitle,
                .message = text(kSearchQuestion, kSearchPrice),
                .note = kNoRefund,
                .style = kSearchDialog},
               {{kGreenButton, kSearch, kSearchConfirmed}, {kRedButton, kCancel, kSearchCancelled}},
               [this](int result) {
                   if (result == kSearchConfirmed) search();
               });
}

void DuelStart::search() {
    gameServer().removePvpUserInfoJsonFile();
    inventory().removePvpItemAll();
    popup_->close();
    // Paid with the opponent that the server hands out, not before.
    gameServer().onPostPaidPvpUserInfo(player().getMainSceneLayer(), kSearchPrice);
}
