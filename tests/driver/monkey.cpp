#include "driver/monkey.h"

#include <array>

#include "driver/game.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"

namespace driver {
namespace {

using engine::Vec2;

class Monkey {
public:
    explicit Monkey(Game& game) : game_(game), chance_(game.options().seed + static_cast<std::uint64_t>(game.now())) {}

    void act() {
        const int roll = chance_.below(100);
        if (engine::director().input().textFocus() && roll < 60) return game_.type(someText());
        if (roll < 72) return game_.tap(somethingToPress());
        if (roll < 82) return game_.tap(anywhere());
        if (roll < 90) return drag();
        if (roll < 93) return game_.hold(somethingToPress(), 0.7);
        if (roll < 99) return game_.back();
        leaveAndReturn();
    }

    /// Mostly faster than any animation, which is what finds faults; now and then long enough for a battle to move on.
    void pause() {
        const int roll = chance_.below(100);
        game_.wait(roll < 40 ? 0 : chance_.below(roll < 96 ? 400 : 4000) / 1000.0);
    }

private:
    Vec2 anywhere() {
        const engine::Size screen = engine::director().getWinSize();
        const int x = chance_.below(static_cast<int>(screen.width));
        return {x, chance_.below(static_cast<int>(screen.height))};
    }

    Vec2 somethingToPress() {
        auto sights = look();
        std::erase_if(sights, [](const Sight& s) { return s.covered || s.kind != engine::Description::Kind::Button; });
        return sights.empty() ? anywhere() : sights[chance_.below(static_cast<int>(sights.size()))].box.centre();
    }

    void drag() {
        const Vec2 from = somethingToPress();
        game_.drag(from, anywhere());
    }

    std::string someText() {
        static constexpr std::array kTexts{"a",      "Monkey7\n", "%s%d%n",     "a&b=c+d",
                                           "원숭이", "../../x",   "0123456789", " \n"};
        return kTexts[chance_.below(kTexts.size())];
    }

    void leaveAndReturn() {
        constexpr int kHour = 3600;
        game_.background();
        game_.wait(chance_.below(chance_.below(10) == 0 ? 30 * kHour : 60));
        game_.foreground();
    }

    Game& game_;
    SeededChance chance_;
};

}  // namespace

void unleashMonkey(Game& game, int inputs) {
    Monkey monkey(game);
    game.keepRunning(true);
    for (int made = 0; made < inputs; ++made) {
        try {
            monkey.act();
            monkey.pause();
        } catch (const Failure& failure) {
            throw Failure("at input " + std::to_string(made + 1) + ": " + failure.what());
        }
    }
    engine::director().declineEnd();
    game.keepRunning(false);
}

}  // namespace driver
