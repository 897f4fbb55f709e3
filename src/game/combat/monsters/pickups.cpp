#include "game/combat/monsters/pickups.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace pickups {
namespace {

constexpr const char* kChime = "sounds/ef_getgold.mp3";

struct Flight {
    const char* picture;
    Vec2 goal;  ///< from the middle of the window's top edge
    void (*land)(double worth);
    float growSeconds = 0.3f;
    float flySeconds = 0.7f;
    /// Gold and diamonds ring as they reach the bar, whether or not they have paid already.
    bool chimes = true;
};

/// What a pickup owes, until it lands, a boss falls or its battle is left. The flight owns it: one that is gone owes
/// nothing.
struct Payment {
    void (*land)(double worth);
    double worth;
    bool paid = false;
};
std::vector<std::weak_ptr<Payment>> inTheAir;
long paidCount = 0;

/// Once, whichever comes first: the landing or the end of the battle.
void pay(Payment& payment) {
    if (std::exchange(payment.paid, true)) return;
    payment.land(payment.worth);
    ++paidCount;
}

Flight flightOf(Kind kind) {
    switch (kind) {
        case Kind::Diamond: return {"popup_diamond.png", {32, -40}, addDia, 0.5f, 1};
        case Kind::EnhanceRoll:
            return {.picture = "upgrade.png", .goal = {-15, -80}, .land = addEnhanceRoll, .chimes = false};
        case Kind::SoulStone: return {.picture = "stone.png", .goal = {25, -80}, .land = addSoulStone, .chimes = false};
        default: return {"popup_gold.png", {-60, -40}, addGold};
    }
}

float drawn(int span) {
    return static_cast<float>(chance().below(span));
}

void launchOne(const DropSite& site, const Flight& flight, double worth) {
    const Vec2 from{site.x - 20 + drawn(40), site.elite ? 282.f : 276.f};
    const float hop = drawn(90) - 20;
    const float wait = drawn(50) * 0.01f;
    const float rest = drawn(10) * 0.05f;
    // The top bar is laid out on the screen, and a wide screen shows the field with a margin beside it.
    const Size window = ui::windowSize();
    const Vec2 goal = site.layer->convertToNodeSpace(Vec2{window.width / 2, window.height} + flight.goal);
    auto payment = std::make_shared<Payment>(Payment{flight.land, worth});
    std::erase_if(inTheAir, [](const std::weak_ptr<Payment>& owing) { return owing.expired(); });
    inTheAir.push_back(payment);

    const Action journey = act::sequence({
        act::delay(wait),
        act::spawn({act::easeBackOut(act::scaleTo(flight.growSeconds, site.elite ? 1.5f : 1)),
                    act::jumpBy(0.8f, {hop, -30}, 80, 1)}),
        act::jumpBy(0.5f, {hop / 2, 0}, 50, 1),
        act::jumpBy(0.3f, {hop / 3, 0}, 20, 1),
        act::jumpBy(0.1f, {hop / 7, 0}, 8, 1),
        act::delay(rest),
        act::easeIn(act::moveTo(flight.flySeconds, goal), 3),
        act::call([payment, chimes = flight.chimes] {
            pay(*payment);
            if (chimes) playSound(kChime);
        }),
        act::removeSelf(),
    });
    ui::sprite(flight.picture).at(from).scale(0).z(kBottomZ).run(journey).addTo(site.layer);
}

}  // namespace

void launch(const DropSite& site, Kind kind, int count, double worth) {
    for (int i = 0; i < count; ++i) launchOne(site, flightOf(kind), worth);
}

void landAll() {
    for (const std::weak_ptr<Payment>& owing : std::exchange(inTheAir, {})) {
        if (const std::shared_ptr<Payment> payment = owing.lock()) pay(*payment);
    }
}

long paidSoFar() {
    return paidCount;
}

double owed(Kind kind) {
    double sum = 0;
    for (const std::weak_ptr<Payment>& owing : inTheAir) {
        const std::shared_ptr<Payment> payment = owing.lock();
        if (payment && !payment->paid && payment->land == flightOf(kind).land) sum += payment->worth;
    }
    return sum;
}

void addGold(double amount) {
    player().addGold(amount, true);
    player().saveGold(kNoFlush);
}

void addDia(double amount) {
    player().addDia(amount, true);
    player().saveDia(kNoFlush);
}

void addEnhanceRoll(double amount) {
    player().addEnhanceRoll(amount, true);
    player().saveEnhanceRoll(kNoFlush);
}

void addSoulStone(double amount) {
    player().addSoulStone(amount, true);
    player().saveSoulStone(kNoFlush);
}

void addKey(int keyKind) {
    if (keyKind == kSilverKey) player().setKeySilver(1);
    if (keyKind == kGoldKey) player().setKeyGold(1);
    if (keyKind == kRedKey) player().setKeyRed(1);
    playSound(kChime);
}

void addGem(int gemKind) {
    player().setGemEa(gemKind, 1);
    playSound(kChime);
}

}  // namespace pickups
