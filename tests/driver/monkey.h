// Abuses the game with random input. The game's seed and clock decide all that it does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/game.h"
#include "driver/screen_list.h"

namespace driver {

/// While it lives, the game's wish to end is turned down.
class Monkey {
public:
    explicit Monkey(Game& game);
    ~Monkey();

    /// That many inputs. Now and then, and at the end, it has to find the hub.
    void play(int inputs);
    /// One input and a wait. Fails when the game has logged an error, or a balance is negative or no number.
    void act();
    /// Fails unless taps and the back key lead to a hub that answers both.
    void findHub();

    /// Each screen of the game, with the number of inputs made there, one a line; then those that it never met.
    std::string visits() const;

private:
    void makeInput(const std::string& screen);
    void pause(const std::string& screen);
    void check() const;
    bool backsOutToHub();
    void joinBattle();
    /// From the hub's Bosses button, on its tab `tab` if it has one, through the top row's start and the entry box.
    void enterBosses(const char* tab);
    void enterCampaign();
    void enterDuel();
    void enterMirror();
    void carryAsManyPotionsAsTheCopy();
    void tapIfSeen(const std::string& text, double wait);

    engine::Vec2 anywhere();
    engine::Vec2 anythingShown();
    engine::Vec2 somethingToPress(const std::string& screen);
    void pressInSearch();
    int openingInSearch(const engine::Node& screen);
    void tapBesideButtons();
    std::string someText();
    void leaveAndReturn();

    Game& game_;
    SeededChance chance_;
    int errorsBefore_;
    ScreenList visits_{"inputs"};
    std::map<std::string, int> pressesByButton_;
    /// A button pressed in the present search for the hub, by screen, its opening and the button's place.
    struct Press {
        int times = 0;
        /// Its press brought another screen to the front.
        bool opens = false;
    };
    std::map<std::string, Press> pressedInSearch_;
    /// Each opening of a screen met in it, by number.
    std::vector<std::weak_ptr<const engine::Node>> openingsInSearch_;
    int searchRound_ = 1;
    int restsInRound_ = 0;
    int battlesJoined_ = 0;
};

}  // namespace driver
