// Drinking a VIP or EXP potion, which buys an hour of its boost.
#pragma once

#include "game/ui/effects.h"
#include "game/ui/style.h"

struct TimedBoost;

enum class BoostKind { Vip, Exp };

/// How a screen words it.
struct BoostMessages {
    /// Carries the refusals.
    Node* panel = nullptr;
    Size box{200, 40};
    TextId expOffline{"main", 303};
};

TimedBoost& boostOf(BoostKind kind);
const char* boostPotionPicture(BoostKind kind);
/// Starts or lengthens the boost and says so. False, after saying why, without a potion or a connection.
bool useBoostPotion(BoostKind kind, const BoostMessages& messages);
/// For the screen to scale and add.
ui::ParticleBuilder boostSparkle();
