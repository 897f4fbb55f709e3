// Decides which skill the automatic mode casts next.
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
    };

    struct Situation {
        std::array<Slot, kSkillSlotCount> slots{};
        bool attacking = false;
        double missingHp = 0;
        /// What the heal skill would restore.
        double heal = 0;
    };

    /// The slot to cast now, if any. It looks at one slot only: the first ready one from a random start.
    std::optional<int> choose(float elapsed, const Situation& situation, Chance& chance);

private:
    bool agreesTo(int skill, const Situation& situation);

    /// Until the next stun, so that two stun skills do not overlap.
    float m_fAutoSkillTime = 0;
};
