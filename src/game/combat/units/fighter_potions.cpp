/*
 * Applies potions and lets them wear off. `drinkPotion` shows the sparkles, and `applyPotion`
 * either passes a restored amount to the unit manager or raises a stat for a time that
 * `wearOffPotions` counts down. A raised stat is worked out from its set-up value, not from the
 * present one, so a second potion of the same kind restarts the time and does not add to the
 * first.
 */
#include "engine/render/sprite.h"
#include "game/combat/effects.h"
#include "game/combat/units/fighter.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/name_info.h"
#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/table_columns.h"
#include "game/ui/sound_manager.h"

namespace {

using namespace NAMEINFO;

// 40 points give an attack speed of 1 - 40 * 0.005 = 0.8, where 1 is the normal value that
// `wearOffPotions` goes back to.
constexpr double kSpeedPerPoint = 0.005f;

// Indexed by potion kind, so the order has to follow the numbers of the kinds.
constexpr const char* kBursts[kPotionCount] = {
    "images/effects/particle/particle_red.plist",    "images/effects/particle/particle_blue.plist",
    "images/effects/particle/particle_orange.plist", "images/effects/particle/particle_white.plist",
    "images/effects/particle/particle_green.plist",  "images/effects/particle/particle_magic.plist",
};

void start(int kind, bool& running, float& timeLeft) {
    running = true;
    // Kinds count from 0 and the rows read here from 1: kind 2 takes its seconds from row 3.
    timeLeft = static_cast<float>(cellReal(Table::Potion, kind + 1, PotionColumn::Seconds));
}

// The call that uses up the time still answers false: 0.01 s less a frame of 0.016 s leaves
// -0.006, and only the next call reports the end. From then on it answers true on every call until
// `start` runs again.
bool isOver(bool& running, float& timeLeft, float dt) {
    if (timeLeft > 0) {
        timeLeft -= dt;
        return false;
    }
    timeLeft = 0;
    running = false;
    return true;
}

effects::Burst sparklesOf(int kind) {
    return {.file = kBursts[kind], .scale = 0.4f, .seconds = 0.3f};
}

}  // namespace

void Fighter::readAheadPotionSparkles() {
    for (int kind = 0; kind < kPotionCount; ++kind) effects::readAhead(sparklesOf(kind));
}

void Fighter::drinkPotion(int kind, double effect, double bonus) {
    // The range check protects the lookup in `kBursts`. An unknown kind has no effect but is still
    // heard.
    if (kind >= 0 && kind < kPotionCount) {
        effects::emit(sparklesOf(kind), m_pSprite, onBody({0, 50}));
        applyPotion(kind, effect, bonus);
    }
    playSound("sounds/potion.mp3");
}

// The bonus is used in two ways. With an effect of 20 and a bonus of 0.1, hit points or mana get
// 20 * 1.1 = 22, while the timed kinds get 20 + 0.1 * 100 = 30 points.
void Fighter::applyPotion(int kind, double effect, double bonus) {
    const double restored = effect * (1 + bonus);
    const double points = effect + bonus * 100;
    switch (kind) {
        case kPotionHp:
            isEnemy() ? units().skillHpHealCollisionMon(restored) : units().skillHpHealCollisionHero(restored);
            break;
        case kPotionMp:
            isEnemy() ? units().skillMpHealCollisionMon(restored) : units().skillMpHealCollisionHero(restored);
            break;
        case kPotionAccuracy:
            start(kind, m_bAccUp, m_fAccUpCoolTime);
            m_fAcc = static_cast<float>(m_fAccBackup + points);
            break;
        case kPotionCritical:
            start(kind, m_bCrtUp, m_fCrtUpCoolTime);
            m_fCrt = static_cast<float>(m_fCrtBackup + points);
            break;
        case kPotionSpeed:
            start(kind, m_bSpeedUp, m_fSpeedUpCoolTime);
            setAttackSpeed(static_cast<float>(1 - points * kSpeedPerPoint));
            break;
        case kPotionDamage:
            start(kind, m_bPowerUp, m_fPowerUpCoolTime);
            m_dAtkSmall = m_dAtkSmallBackup * (1 + points * kPercent);
            m_dAtkLarge = m_dAtkLargeBackup * (1 + points * kPercent);
            m_dAtkMagic = m_dAtkMagicBackup * (1 + points * kPercent);
            break;
    }
}

// Without a running potion the set-up value is written back on every call, so a change made to one
// of these stats by other means lasts only until the next one.
void Fighter::wearOffPotions(float dt) {
    if (isOver(m_bAccUp, m_fAccUpCoolTime, dt)) m_fAcc = m_fAccBackup;
    if (isOver(m_bCrtUp, m_fCrtUpCoolTime, dt)) m_fCrt = m_fCrtBackup;
    if (isOver(m_bSpeedUp, m_fSpeedUpCoolTime, dt)) setAttackSpeed(1);
    if (isOver(m_bPowerUp, m_fPowerUpCoolTime, dt)) {
        m_dAtkSmall = m_dAtkSmallBackup;
        m_dAtkLarge = m_dAtkLargeBackup;
        m_dAtkMagic = m_dAtkMagicBackup;
    }
}
