#include "driver/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/host/log.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "game/battle/modes/pvp_scene.h"
#include "game/player/data_manager.h"
#include "game/screens/options/popup_review.h"

namespace driver {
namespace {

using Kind = engine::Description::Kind;

constexpr int kInputsBetweenReturns = 400;
constexpr int kTriesToReturn = 150;
constexpr double kAfterSearchTap = 0.5;

/// The texts of the labels among what is seen, one a line.
std::string wordsOf(const std::vector<Sight>& sights) {
    std::string words;
    for (const Sight& sight : sights) {
        if (sight.kind == Kind::Label) words += sight.text + '\n';
    }
    return words;
}

void expectSound(double amount, std::string_view kind, int number) {
    if (amount < 0 || !std::isfinite(amount)) throw Failure(fmt::format("{} {} stands at {}", kind, number, amount));
}

}  // namespace

Monkey::Monkey(Game& game)
    : game_(game),
      chance_(game.options().seed + static_cast<std::uint64_t>(game.now())),
      errorsBefore_(engine::errorCount()) {
    game_.keepRunning(true);
    // The built players have all been asked for a review, which keeps it out of the scenarios' way; a hero who has yet
    // to reach its level is asked as the hub asks a new player.
    if (player().getLevel() < PopupReview::kAskedAtLevel) player().setIsReview(false);
}

Monkey::~Monkey() {
    director().declineEnd();
    game_.keepRunning(false);
}

void Monkey::play(int inputs) {
    for (int made = 1; made <= inputs; ++made) {
        try {
            act();
            if (made % kInputsBetweenReturns == 0 || made == inputs) findHub();
            if (made % kInputsBetweenReturns == 0 && made < inputs) joinBattle();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at input {}, in {}: {}", made, screenInFront(), failure.what()));
        }
    }
}

void Monkey::act() {
    const std::string screen = screenInFront();
    visits_.count(screen);
    makeInput(screen);
    pause(screen);
    check();
}

void Monkey::makeInput(const std::string& screen) {
    const int roll = chance_.below(100);
    if (director().input().textFocus() && roll < 60) return game_.type(someText());
    if (roll < 68) return game_.tap(somethingToPress(screen));
    if (roll < 80) return game_.tap(anythingShown());
    if (roll < 84) return game_.tap(anywhere());
    if (roll < 89) {
        const Vec2 from = anythingShown();
        return game_.drag(from, anywhere());
    }
    if (roll < 91) return game_.wheel(anythingShown(), static_cast<float>(chance_.below(7) - 3));
    if (roll < 94) return game_.hold(somethingToPress(screen), 0.7);
    if (roll < 99) return game_.back();
    leaveAndReturn();
}

/// Mostly faster than any animation, which is what finds faults; now and then long enough for a battle to be decided.
void Monkey::pause(const std::string& screen) {
    const int roll = chance_.below(100);
    if (roll < 40) return;
    const int longest = isBattle(screen) ? 30'000 : 3000;
    game_.wait(chance_.below(roll < 96 ? 400 : longest) / 1000.0);
}

void Monkey::check() const {
    if (engine::errorCount() > errorsBefore_) throw Failure("the game has logged an error");
    for (int currency = 0; currency <= static_cast<int>(Currency::PowerRoll); ++currency) {
        expectSound(player().balance(static_cast<Currency>(currency)), "currency", currency);
    }
    for (int kind = 0; kind < C_DATA_MANAGER::kMaterialKindCount; ++kind) {
        expectSound(player().getGroceryValue(kind), "material", kind);
    }
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) expectSound(player().getPotionEa(kind), "potion", kind);
}

void Monkey::findHub() {
    pressedInSearch_.clear();
    openingsInSearch_.clear();
    searchRound_ = 1;
    restsInRound_ = 0;
    for (int tries = 0; tries < kTriesToReturn; ++tries) {
        if (backsOutToHub()) return check();
        // A way out may lie one box deep, as a battle's pause button's box, which the back key would close again:
        // whenever its tap opens a box, the monkey presses something in it before it tries the back key once more.
        const std::string before = screenInFront();
        if (chance_.below(4) == 0) {
            tapBesideButtons();
        } else {
            pressInSearch();
        }
        // Out in the hub, the back key tells; a button there would only lead in again.
        if (const std::string opened = screenInFront(); opened != before && opened != "Hub") pressInSearch();
    }
    throw Failure("neither taps nor the back key lead to the hub");
}

/// Only a bare hub asks whether to quit, and only one that takes taps opens the panel of the endless stages.
bool Monkey::backsOutToHub() {
    const std::string question = "Do you want to leave the game?";
    for (int presses = 1 + chance_.below(4); presses > 0 && !game_.sees(question); --presses) game_.back();
    if (!game_.sees(question)) return false;
    game_.back();
    game_.wait(1.5);
    if (screenInFront() != "Hub" || !game_.sees("main_start_btn.png")) return false;
    game_.tap("main_start_btn.png");
    if (screenInFront() != "PopupInfinity") return false;
    game_.back();
    return screenInFront() == "Hub";
}

/// Left to itself the monkey seldom starts a battle, and leaves it long before its end. It takes turns at the endless
/// road, the first boss stage, the weekly boss of the day, the first raid, the campaign's next stage, a duel in the
/// arena and the mirror battle; a hero who may not fight one stays where he is refused.
void Monkey::joinBattle() {
    constexpr int kBattleKinds = 7;
    switch (battlesJoined_++ % kBattleKinds) {
        case 0:
            game_.tap("main_start_btn.png");
            game_.wait(0.5);
            tapIfSeen("Start", 0);
            break;
        case 1: enterBosses(nullptr); break;
        case 2: enterBosses("Weekly"); break;
        case 3: enterBosses("Raids"); break;
        case 4: enterCampaign(); break;
        case 5: enterDuel(); break;
        default: enterMirror(); break;
    }
    game_.wait(chance_.below(45'000) / 1000.0);
}

void Monkey::enterBosses(const char* tab) {
    tapIfSeen("Bosses", 1);
    if (tab) tapIfSeen(tab, 0.5);
    if (screenInFront() != "PopupBoss") return;
    // The top row's button, then the entry box's.
    if (tab) {
        tapIfSeen("Start", 0.5);
        tapIfSeen("Enter", 0.5);
    } else {
        game_.tap(Vec2{216, 336});
        game_.wait(0.5);
    }
    tapIfSeen("Start", 0);
}

/// The map marks the next stage, on whichever page it lies.
void Monkey::enterCampaign() {
    tapIfSeen("Varesh", 2.5);
    if (screenInFront() != "PopupVaresh") return;
    tapIfSeen("main_ab_emark.png", 0.5);
    tapIfSeen("Start", 0);
}

void Monkey::enterDuel() {
    tapIfSeen("Arena", 3);
    if (screenInFront() != "PopupCompetition") return;
    tapIfSeen("Fight", 0);
}

/// The second row of the arena's ladder tab, which opens with the arena.
void Monkey::enterMirror() {
    constexpr const char* kMirrorRow = "ui/boss/pvp_002.jpg";
    carryAsManyPotionsAsTheCopy();
    tapIfSeen("Arena", 3);
    if (screenInFront() != "PopupCompetition") return;
    tapIfSeen("Ladder", 0.5);
    if (game_.sees(kMirrorRow)) game_.tap("Start", kMirrorRow, Game::Beside::Inside);
}

/// The copy in the mirror carries at least ten health potions and one of each buff, and the monkey's free play soon
/// drinks or sells all of the player's: with none of his own a late player lost every mirror. So he buys what he lacks
/// first, as a player would, by each row's plus button; the rows, top down, are the potions in the order of their
/// kinds.
void Monkey::carryAsManyPotionsAsTheCopy() {
    constexpr int kMostBuysOfAKind = 12;
    tapIfSeen("main_button_potion.png", 1);
    if (!screenInFront().starts_with("PopupPreparation")) return;
    tapIfSeen("Potions", 0.5);
    auto pluses = inReach();
    std::erase_if(pluses,
                  [](const Sight& sight) { return sight.kind != Kind::Button || sight.text != "potion_plus.png"; });
    std::ranges::sort(pluses, std::greater{}, [](const Sight& sight) { return sight.box.centre().y; });
    for (int kind = 0; kind < std::min(static_cast<int>(pluses.size()), NAMEINFO::kPotionCount); ++kind) {
        for (int buys = 0; buys < kMostBuysOfAKind && player().getPotionEa(kind) < MIRROR_SCENE::leastPotions(kind);
             ++buys) {
            game_.tap(pluses[kind].box.centre());
            game_.wait(kAfterSearchTap);
        }
    }
    game_.back();
    game_.wait(1);
}

void Monkey::tapIfSeen(const std::string& text, double wait) {
    if (!game_.sees(text)) return;
    game_.tap(text);
    game_.wait(wait);
}

std::string Monkey::visits() const {
    return visits_.print();
}

Vec2 Monkey::anywhere() {
    const Size screen = director().getWinSize();
    const int x = chance_.below(static_cast<int>(screen.width));
    return {x, chance_.below(static_cast<int>(screen.height))};
}

Vec2 Monkey::anythingShown() {
    const auto sights = inReach();
    return sights.empty() ? anywhere() : sights[chance_.below(static_cast<int>(sights.size()))].box.centre();
}

/// The less often pressed of two buttons, which draws the monkey on to the screens that lie deep. Presses on a grey
/// button count apart, or one that has just come alive, such as the forge's once the table holds two items, would
/// lose nearly every draw.
Vec2 Monkey::somethingToPress(const std::string& screen) {
    auto buttons = inReach();
    std::erase_if(buttons, [](const Sight& sight) { return sight.kind != Kind::Button; });
    if (buttons.empty()) return anywhere();

    const auto draw = [&] { return &buttons[chance_.below(static_cast<int>(buttons.size()))]; };
    const auto presses = [&](const Sight* button) -> int& {
        return pressesByButton_[screen + button->text + (button->takesTouches ? "" : " (grey)")];
    };
    const Sight* first = draw();
    const Sight* second = draw();
    const Sight* chosen = presses(second) < presses(first) ? second : first;
    ++presses(chosen);
    return chosen->box.centre();
}

/// In its search for the hub the monkey goes through a screen's buttons in turn, from a random one on, so that the one
/// way out among the many buttons of a battle is soon found. It presses each once a round, and rests for a minute
/// before the next: a switch, as the endless ladder's restart, stays as its press left it long enough for the duel
/// under way to end, rather than being turned back as soon as the other buttons have had their turn. Only a door, a
/// button whose press brought another screen to the front, may be passed again at once, as a tower's pause button,
/// whose box holds the way out beside the buttons that lead back into the climb.
void Monkey::pressInSearch() {
    constexpr double kRest = 2;
    constexpr int kRestsPerRound = 30;
    // While the scenes change hands, as between two duels of the ladder, no button takes touches: a press would be
    // lost, and yet counted.
    constexpr double kLongestChange = 3, kLook = 0.1;
    for (double waited = 0; director().isChangingScene() && waited < kLongestChange; waited += kLook) game_.wait(kLook);
    if (director().isChangingScene()) return;

    const engine::Node& front = nodeInFront();
    const std::string screen = screenInFront();
    const int opening = openingInSearch(front);
    const std::vector<Sight> sights = inReach();
    auto buttons = sights;
    std::erase_if(buttons, [](const Sight& sight) { return sight.kind != Kind::Button || !sight.takesTouches; });
    // By place alone: the buttons of a box often share one picture, and a switch changes its picture as it turns. And
    // by the screen's opening: a box shown anew, as the card of each drawn item in turn, or the ladder's next duel, is
    // new.
    const auto pressOf = [&](const Sight& button) -> Press& {
        const Vec2 at = button.box.centre();
        return pressedInSearch_[fmt::format("{} {} {:.0f} {:.0f}", screen, opening, at.x, at.y)];
    };
    // Untried buttons first, then the least passed door, and the rest once a round. A door is passed again at once
    // only so many times a round: one that always leads back here, as the terms' button to the backup code, would
    // otherwise hold the search in its round for ever, and the buttons that lead on would never have their next turn.
    constexpr int kDoorPassesPerRound = 12;
    const auto turn = [&](const Sight& button) -> std::optional<int> {
        const Press& press = pressOf(button);
        if (press.times < (press.opens ? kDoorPassesPerRound : 1) * searchRound_) return press.times;
        return std::nullopt;
    };
    const Sight* chosen = nullptr;
    std::optional<int> chosenTurn;
    if (!buttons.empty()) {
        const size_t first = chance_.below(static_cast<int>(buttons.size()));
        for (size_t next = 0; next < buttons.size(); ++next) {
            const Sight& button = buttons[(first + next) % buttons.size()];
            const auto itsTurn = turn(button);
            if (itsTurn && (!chosenTurn || *itsTurn < *chosenTurn)) {
                chosen = &button;
                chosenTurn = itsTurn;
            }
        }
    }
    if (!chosen) {
        game_.wait(kRest);
        if (++restsInRound_ == kRestsPerRound) {
            ++searchRound_;
            restsInRound_ = 0;
        }
        return;
    }
    Press& press = pressOf(*chosen);
    ++press.times;
    // Outside a battle, whose figures change by themselves, a press that changes what the screen says leads on as a
    // door does: the next page of a tutorial or a story is asked for by the same button.
    const bool leadsOnByItsWords = !isBattle(screen);
    const std::string wordsBefore = leadsOnByItsWords ? wordsOf(sights) : std::string();
    game_.tap(chosen->box.centre());
    game_.wait(kAfterSearchTap);
    // A screen that changed by itself meanwhile, as at a duel's end, makes a door of a switch: rare, and it costs only
    // presses.
    press.opens = press.opens || &nodeInFront() != &front || (leadsOnByItsWords && wordsOf(inReach()) != wordsBefore);
}

int Monkey::openingInSearch(const engine::Node& screen) {
    const auto found =
        std::ranges::find_if(openingsInSearch_, [&](const auto& opening) { return opening.lock().get() == &screen; });
    if (found != openingsInSearch_.end()) return static_cast<int>(found - openingsInSearch_.begin());
    openingsInSearch_.push_back(screen.weak_from_this());
    return static_cast<int>(openingsInSearch_.size()) - 1;
}

/// A tap beside every button, as a screen that any touch moves on asks; on a button it could press a switch back.
void Monkey::tapBesideButtons() {
    constexpr int kDraws = 8;
    auto buttons = inReach();
    std::erase_if(buttons, [](const Sight& sight) { return sight.kind != Kind::Button; });
    for (int draw = 0; draw < kDraws; ++draw) {
        const Vec2 at = anywhere();
        if (std::ranges::none_of(buttons, [&](const Sight& button) { return button.box.contains(at); })) {
            game_.tap(at);
            break;
        }
    }
    game_.wait(kAfterSearchTap);
}

std::string Monkey::someText() {
    static constexpr std::array kTexts{"a", "Monkey7\n", "%s%d%n", "a&b=c+d", "원숭이", "../../x", "0123456789", " \n"};
    return kTexts[chance_.below(kTexts.size())];
}

/// Mostly a minute in the background; now and then more than a day, or closing the game, which alone leads back
/// through the start screen to what the hub says on arrival, such as the reward for the time away.
void Monkey::leaveAndReturn() {
    constexpr int kHour = 3600;
    const int away = chance_.below(chance_.below(10) == 0 ? 30 * kHour : 60);
    if (chance_.below(10) == 0) return game_.restart(away);
    game_.background();
    game_.wait(away);
    game_.foreground();
}

}  // namespace driver
