/*
 * Shows a drop as a sprite that bounces, hovers and flies to its target, and credits the player
 * only when that flight ends. scatter builds one action sequence, and a late step of it calls pay,
 * so the payment depends on the sequence running that far.
 */
#include "game/prototype/drops.h"

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace early {
namespace {

constexpr int kBottomMost = std::numeric_limits<int>::min();
constexpr int kScatterSpan = 240;

}  // namespace

void scatter(Layer* layer, const Drop& drop, const Flight& flight) {
    auto* picture = Sprite::create(flight.picture);
    if (flight.aliased) picture->setSampling(Sampling::Nearest);
    picture->setPosition(flight.from);
    picture->setScale(0);
    picture->setOpacity(0);
    layer->addChild(picture, kBottomMost);
    // From -120 to 119, giving side and reach at once: d = 100 makes hops of 100, 50, 33 and 14,
    // as the divisions drop fractions.
    const int d = chance().below(kScatterSpan) - kScatterSpan / 2;
    const auto wait = static_cast<float>(chance().below(50)) * 0.01f;
    const auto hover = static_cast<float>(chance().below(10)) * 0.1f;
    const auto step = [](int x) { return Vec2{static_cast<float>(x), 0}; };
    // The paying step holds its own copy of the drop, because the caller's may be gone by the time
    // the flight ends.
    picture->runAction(act::sequence({
        act::delay(wait),
        act::spawn(
            {act::easeBackOut(act::scaleTo(0.5f, flight.scale)), act::fadeIn(0.2f), act::jumpBy(0.8f, step(d), 80, 1)}),
        act::jumpBy(0.5f, step(d / 2), 50, 1),
        act::jumpBy(0.3f, step(d / 3), 20, 1),
        act::jumpBy(0.1f, step(d / 7), 8, 1),
        act::delay(hover),
        act::easeIn(act::moveTo(flight.seconds, flight.to), 3),
        act::call([drop] { pay(drop); }),
        act::removeSelf(),
    }));
}

// A diamond pays one whatever the amount says. Kind::Gold is the coin, Drop::Gold the gold key.
void pay(const Drop& drop) {
    switch (drop.kind) {
        case Drop::Kind::Gold: player().addGameGold(drop.amount); break;
        case Drop::Kind::Dia: player().addDia(1, false); break;
        case Drop::Kind::Key:
            if (drop.key == Drop::Silver) player().setKeySilver(1);
            if (drop.key == Drop::Gold) player().setKeyGold(1);
            if (drop.key == Drop::Red) player().setKeyRed(1);
            break;
    }
    playSound("sounds/ef_getgold.mp3");
}

}  // namespace early
