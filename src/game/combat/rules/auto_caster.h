// Decides which skill a hero casts next by himself: the player's in the automatic mode, and every rival.
#pragma once

#include <array>
#include <optional>

class Chance;

inline constexpr int kSkillSlotCount = 3;

class AutoCaster {
public:
    struct Slot {
        int skill = 0;
        bool ready = false;
        /// A slot that the caster cannot pay for is still the one chosen, and then nothing is cast.
        bool affordable = true;
    };

    struct Situation {
        std::array<Slot, kSkillSlotCount> slots{};
        bool attacking = false;
        double missingHp = 0;
        /// What the heal skill would restore.
        double heal = 0;
    };

    /// Without `spacesStuns` the two stun skills are chosen like any other.
    explicit AutoCaster(bool spacesStuns = true) : spacesStuns_(spacesStuns) {}

    /// The slot to cast now, if any. It looks at one slot only: the first ready one from a random start. `elapsed`
    /// is the time since the last call.
    std::optional<int> choose(float elapsed, const Situation& situation, Chance& chance);

private:
    bool agreesTo(const Slot& slot, const Situation& situation);

    bool spacesStuns_;
    /// Until the next stun, so that two stun skills do not overlap.
    float m_fAutoSkillTime = 0;
};
