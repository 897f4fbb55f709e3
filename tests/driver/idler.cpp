#include "driver/idler.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <ranges>
#include <sstream>
#include <typeinfo>

#include "driver/screen.h"
#include "driver/script.h"
#include "engine/scene/director.h"
#include "game/battle/rules/varesh_energy.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/growth/princess_dialogues.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

namespace driver {
namespace {

using namespace NAMEINFO;

constexpr double kLongestBattle = 1800;
constexpr int kResetsNeededColumn = 2;
constexpr int kStartTries = 3;
constexpr const char* kCheckInThanks = "Thank you for coming by!";
/// Where the arrow of a princess's words stands.
constexpr Vec2 kNextLine{247, 90};
/// How long a battle's start may take to spend its entry, the versus intro included.
constexpr double kLongestStart = 10;
constexpr const char* kWinTexts = "Victory|Stage Clear|stage_clear.png";
/// The buttons that leave a battle's result, or a screen on the way back to the hub.
constexpr std::array kWayBack{"OK", "To Bosses", "To Camp", "To Raids", "To Guild", "popup_button_x.png"};
constexpr int kMostStepsBack = 12;

/// The name of the popup in front, or "none".
std::string popupInFront() {
    const Custom_Pop* popup = popups().getLastPopup();
    return popup ? typeid(*popup).name() : "none";
}

/// What was on the screen at a Start tap that began no battle, and what is there now, so that the cause can be read
/// from a long run.
void reportLostStart(const Game& game, const Sight& tapped, const std::string& frontAtTap, std::uint64_t frameAtTap) {
    std::cerr << "The road's Start began no battle: tapped \"" << tapped.text << "\" at (" << tapped.box.centre().x
              << ", " << tapped.box.centre().y << ")" << (tapped.covered ? ", covered" : "") << " on frame "
              << frameAtTap << " (clock " << game.now() << "), with " << frontAtTap << " in front; now "
              << popupInFront() << " is in front of " << popups().getPopupNowCount() << " popups, the hub is "
              << (ui::hub()->isRunning() ? "running" : "not running") << (director().isFading() ? ", fading" : "")
              << ", frame " << director().frameCount() << ". In reach:\n"
              << describe(inReach()) << std::endl;
}

void waitOutFade(Game& game) {
    game.step();
    game.until([] { return !director().isFading(); }, 10, "the end of the fade");
}

/// Tries the item on, so that the game's own attack power can judge it.
double powerWearing(ITEM::E_ITEM_TYPE part, int uniqueNumber) {
    for (C_ITEM* item : itemManager().getItemArrary()) {
        if (item->eType != part) continue;
        item->isEquipment = item->nUniqueNum == uniqueNumber;
        item->saveItem(kNoFlush);
    }
    player().setStateAll();
    return player().getAttackPower();
}

void wearBest(ITEM::E_ITEM_TYPE part) {
    std::vector<int> owned;
    for (const C_ITEM* item : itemManager().getItemArrary()) {
        if (item->eType == part) owned.push_back(item->nUniqueNum);
    }
    if (owned.empty()) return;
    powerWearing(part, std::ranges::max(owned, {}, [part](int number) { return powerWearing(part, number); }));
}

void sellSpares() {
    player().addGold(itemManager().getSellItemGroupPrice(ITEM::kMaxLevel, ITEM::kTopGrade), false);
    itemManager().removeSellItemGroup(ITEM::kMaxLevel, ITEM::kTopGrade);
}

struct Offer {
    double price;
    std::function<void()> deliver;
};
using Offers = std::vector<Offer>;

void offer(Offers& offers, int level, double price, std::function<void()> deliver) {
    if (level < kTopUpgradeLevel) offers.push_back({price, std::move(deliver)});
}

Offers forGold() {
    C_DATA_MANAGER& state = player();
    Offers offers;
    for (int costume = 0; costume < kTrackEntryCount; ++costume) {
        if (state.getLevel() < state.getCostumeUnlockLv(costume)) continue;
        offer(offers, state.getCostumeLv(costume), state.getCostumeUpgradeCost(costume),
              [costume] { player().upgradeCostumeLv(costume, 1); });
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        if (!state.getSkillSelectBtn(skill)) continue;
        offer(offers, state.getSkillLv(skill), state.getSkillUpgradeCost(skill), [skill] {
            player().upgradeSkillLv(skill, 1);
            player().addSkillNowLv(skill, 1);
        });
    }
    for (int potion = 0; potion < kPotionCount; ++potion) {
        offer(offers, state.getPotionLv(potion), state.getPotionUpgradeCost(potion),
              [potion] { player().upgradePotionLv(potion, 1); });
    }
    return offers;
}

Offers forSoulStones() {
    Offers offers;
    for (int entry = 0; entry < kTrackEntryCount; ++entry) {
        const int resetsNeeded = cellInt(Table::ArtifactInfo, entry + 1, kResetsNeededColumn);
        if (!player().getIsArtifactGet(entry) || player().getCumulativeResetCount() < resetsNeeded) continue;
        offer(offers, player().getArtifactLevel(entry), player().getArtifactUpgradeCost(entry),
              [entry] { player().upgradeArtiLevel(entry, 1, kNoFlush); });
    }
    return offers;
}

Offers forDiamonds() {
    Offers offers;
    for (int upgrade = 0; upgrade <= InfinityUpgrade::MonsterReward; ++upgrade) {
        offer(offers, player().getInfinityUpgradeLevel(upgrade), player().getInfinityUpgradeCost(upgrade),
              [upgrade] { player().setInfinityUpgradeLevel(upgrade, 1); });
    }
    return offers;
}

void buyCheapestFirst(Currency currency, Offers (*list)()) {
    for (Offers offers = list(); !offers.empty(); offers = list()) {
        const Offer& cheapest = *std::ranges::min_element(offers, {}, &Offer::price);
        if (cheapest.price > player().balance(currency)) return;
        player().pay(currency, cheapest.price);
        cheapest.deliver();
    }
}

}  // namespace

bool Idler::fightOnce() {
    enter();
    const bool won = watchBattle();
    leave();
    return won;
}

void Idler::fightFor(double seconds) {
    const double end = secondsPlayed() + seconds;
    enter();
    while (secondsPlayed() < end) watchBattle();
    leave();
}

void Idler::shop() {
    itemManager().loadItemData(ITEM::kAllItems);
    for (int part = 0; part < ITEM::kPartCount; ++part) wearBest(ITEM::E_ITEM_TYPE{part});
    sellSpares();
    buyCheapestFirst(Currency::Gold, forGold);
    buyCheapestFirst(Currency::SoulStone, forSoulStones);
    buyCheapestFirst(Currency::Dia, forDiamonds);
    player().setStateAll();
    player().saveDataAll();
}

void Idler::reset() {
    openRoadPanel();
    game_.tap("Reset");
    game_.wait(1);
    game_.tap("button_short_on_blue.png");
    game_.wait(5);
    if (player().getCumulativeResetCount() != ++diary_.resets) throw Failure("the reset was refused");
    diary_.defeatsInARow = 0;
}

void Idler::playCampaign() {
    while (VareshEnergy::coversAStage() && player().getVareshStageNum() < kTopVareshStage) {
        if (!fightCampaignStage()) return;
    }
}

/// From the hub, by its map, to the marked stage, and back to the hub.
bool Idler::fightCampaignStage() {
    clearHub();
    game_.tap("Varesh");
    game_.wait(2.5);
    game_.tap("main_ab_emark.png");
    game_.wait(0.5);
    game_.tap("Start");
    waitOutFade(game_);
    if (!units().getHero()) throw Failure("the campaign's Start began no battle");

    const int stage = player().getSelectVareshStageNum();
    const auto isOver = [&] {
        return game_.sees("Stage Clear") || game_.sees("Defeated") ||
               dynamic_cast<PopupPrincessGet*>(popups().getLastPopup());
    };
    game_.until(isOver, kLongestBattle, "the end of the campaign's stage");
    if (dynamic_cast<PopupPrincessGet*>(popups().getLastPopup())) {
        game_.tapUntil(kNextLine, "Close", 30);
        game_.tap("Close");
        game_.until("Stage Clear", 2);
    }
    const bool won = game_.sees("Stage Clear");
    ++(won ? diary_.campaignClears : diary_.campaignDefeats);
    if (won && stage % kVareshStagesPerMap == 0) {
        diary_.mapsCleared.try_emplace(stage / kVareshStagesPerMap, secondsPlayed());
    }
    game_.tap("To Camp");
    game_.until([] { return ui::hub()->isRunning(); }, 5, "the hub");
    game_.wait(2);
    // The map is open again over the hub.
    game_.tap("popup_button_x.png");
    game_.wait(0.5);
    return won;
}

bool Idler::tryScript(std::string_view script) {
    clearHub();
    std::ostringstream ignored;
    bool done = true;
    try {
        runScript(game_, std::string(script), ignored);
    } catch (const Failure&) {
        done = false;
    }
    backToHub();
    return done;
}

Outcome Idler::play(const BattleEntry& battle) {
    clearHub();
    const auto entries = [&] { return saveStore().getIntegerForKey(std::string(battle.entryKey)); };
    const int before = entries();
    std::ostringstream ignored;
    try {
        runScript(game_, std::string(battle.entry), ignored);
        // The weekly boss's entries are counted per day, and its member in the table is that of one day: a battle
        // that replaces the hub has begun too. Entries that the opening of a mode's screen refills are no start.
        const auto started = [&] { return entries() < before || !ui::hub()->isRunning(); };
        game_.until(started, kLongestStart, "the battle's start");
    } catch (const Failure&) {
        backToHub();
        return Outcome::NotStarted;
    }
    game_.until(std::string(battle.resultTexts), kLongestBattle);
    const bool won = std::ranges::any_of(std::string_view(kWinTexts) | std::views::split('|'), [&](const auto& text) {
        return game_.sees(std::string(text.begin(), text.end()));
    });
    backToHub();
    return won ? Outcome::Won : Outcome::Lost;
}

/// From wherever a battle or a mode's screen has left the game, by its own buttons or the back key.
void Idler::backToHub() {
    const auto inHub = [this] {
        return ui::hub()->isRunning() && !popups().getLastPopup() && game_.sees("main_start_btn.png");
    };
    for (int steps = 0; !inHub(); ++steps) {
        if (steps == kMostStepsBack) throw Failure("there was no way back to the hub");
        const auto* way = std::ranges::find_if(kWayBack, [this](const char* text) { return game_.sees(text); });
        if (way != kWayBack.end()) {
            game_.tap(*way);
        } else {
            game_.back();
        }
        game_.wait(1.5);
    }
}

void Idler::clearHub() {
    // Whatever the hub offers is turned down. A new day's check-in gift is announced in a dialog of its own.
    popups().resetPopup();
    if (game_.sees(kCheckInThanks)) game_.tap("OK");
    // And a panel of the tab bar, which popups are not: the campaign's map opens again as one after its battle, and
    // stays when the day's box that came in front of it took the tap that would have closed it.
    ui::hub()->viewPopupDefault();
}

void Idler::openRoadPanel() {
    clearHub();
    game_.tap("main_start_btn.png");
    game_.wait(1);
}

void Idler::enter() {
    for (int tries = 1;; ++tries) {
        openRoadPanel();
        const auto sights = look();
        const auto start = std::ranges::find(sights | std::views::reverse, std::string("Start"), &Sight::text);
        const std::string front = popupInFront();
        const std::uint64_t frame = director().frameCount();
        game_.tap("Start");
        waitOutFade(game_);
        if (units().getHero()) return;
        if (start.base() != sights.begin()) reportLostStart(game_, *start, front, frame);
        // Once in some 200 hours of play the tap is lost, and the road's panel stays open; it is opened anew.
        if (tries == kStartTries) throw Failure("the road's Start began no battle");
    }
}

/// From the start of a battle to the start of the next.
bool Idler::watchBattle() {
    const Weak<C_UNIT> hero = units().getHero();
    if (!hero) throw Failure("the battle has no hero");
    diary_.leastHp = 1;
    const auto isOver = [&] {
        diary_.leastHp = std::min(diary_.leastHp, std::max(hero->getHp(), 0.0) / hero->getMaxHp());
        if (!diary_.firstDrop && player().getQuest_Story_Value(StoryQuest::ItemsDropped) > 0) {
            diary_.firstDrop = secondsPlayed();
        }
        return director().isFading();
    };
    game_.until(isOver, kLongestBattle, "the end of the battle");

    const bool won = !hero->isDie();
    ++(won ? diary_.clears : diary_.defeats);
    diary_.defeatsInARow = won ? 0 : diary_.defeatsInARow + 1;
    if (!won && !diary_.firstDefeat) diary_.firstDefeat = secondsPlayed();
    if (!diary_.resetOpen && player().getStageInfinityNum() >= C_DATA_MANAGER::kEarliestReset) {
        diary_.resetOpen = secondsPlayed();
    }
    waitOutFade(game_);
    return won;
}

void Idler::leave() {
    game_.wait(2);
    game_.tap("main_top_pause.png");
    game_.wait(0.5);
    game_.tap("To Camp");
    game_.until([] { return ui::hub()->isRunning(); }, 5, "the hub");
    game_.wait(2);
}

}  // namespace driver
