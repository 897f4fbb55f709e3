/*
 * Chooses one of the hero's skill slots at a time, from a random start, and spaces the stun skills
 * by a timer kept between calls. It must therefore be called regularly with the time passed.
 */
#include "game/combat/rules/auto_caster.h"

#include "game/combat/rules/skill_index.h"
#include "game/core/chance.h"

namespace {

constexpr float kSecondsBetweenStuns = 6;

}  // namespace

std::optional<int> AutoCaster::choose(float elapsed, const Situation& situation, Chance& chance) {
    // Runs down before the attacking test, so time spent out of attack also counts towards the
    // next stun.
    m_fAutoSkillTime -= elapsed;
    const int first = chance.below(kSkillSlotCount);
    if (!situation.attacking) return std::nullopt;

    for (int step = 0; step < kSkillSlotCount; ++step) {
        const int index = (first + step) % kSkillSlotCount;
        const Slot& slot = situation.slots[index];
        // The first ready slot settles the matter: if it is refused, later slots are not tried.
        // From a start of 2 the order is 2, 0, 1.
        if (slot.ready) return agreesTo(slot, situation) ? std::optional(index) : std::nullopt;
    }
    return std::nullopt;
}

bool AutoCaster::agreesTo(const Slot& slot, const Situation& situation) {
    if (!slot.affordable) return false;
    switch (slot.skill) {
        case SkillIndex::Heal: return situation.missingHp >= situation.heal;
        case SkillIndex::StunBlade:
        case SkillIndex::StunHammer:
            if (!spacesStuns_) return true;
            // Both stun skills share this timer, and it restarts on agreement, before the cast
            // itself.
            if (m_fAutoSkillTime >= 0) return false;
            m_fAutoSkillTime = kSecondsBetweenStuns;
            return true;
        default: return true;
    }
}
