// What the five early units share: an invisible body that carries an armature, bars, a hit effect, a speech box and
// damage numbers, a table from state to animation, and the hops and slides by which a skill pushes them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "game/combat/units/unit.h"

namespace engine {
class Label;
}

namespace early {

/// The pictures of the prototype stage and its units, which the game loads only for them.
inline constexpr const char* kAtlas = "ui/plist/zv_prototype.plist";

/// The effects that the early units show by name, which the scene that holds them registers.
void registerEffectArmatures();

/// The animation index of each state, or none.
using Animations = std::array<int, C_UNITSTATE::kStateCount>;
inline constexpr int kNoAnimation = -1;
/// The knights and the princess swing with one of three animations, drawn each time.
inline constexpr int kSwingAnimations = 3;

/// How a damage number appears: it swells, rises and goes; the princess's rises while it swells.
struct DamageNumber {
    enum class Rise { AfterSwelling, WhileSwelling };
    float scale = 1.5f;
    Color color = kWhite;
    float linger = 0.1f;
    Rise rise = Rise::AfterSwelling;
};

inline constexpr DamageNumber kCriticalNumber{.scale = 2.5f, .color = {255, 0, 0}};

/// One hop of a knock-back, to x on the push's line.
struct Hop {
    float seconds;
    float x;
    float height;
};

/// Where a skill hit sends a unit: hops, or one eased slide, along a fixed line; then idle, or stunned.
struct Push {
    enum class Then { Idle, Stun };
    std::vector<Hop> hops;
    /// Used when there are no hops.
    float slideX = 0;
    float slideSeconds = 0.1f;
    /// 0 for a slide at an even pace.
    float slideEase = 2;
    Then then = Then::Idle;
};

class EarlyUnit : public C_UNIT {
public:
    bool changeState(State state) override;
    /// Plays the state's animation; the units add their own words and sounds.
    virtual bool changeAni(State state);
    /// The armature's blend goes back to normal.
    void setOriginalColor() override;

    Vec2 windowSize() const { return {m_winSize.width, m_winSize.height}; }
    const Armature* figure() const { return m_pArmature; }
    const Animations& animations() const { return animations_; }

protected:
    explicit EarlyUnit(const Animations& animations) : animations_(animations) {}

    /// The early units measure their pushes and their drops' flights against the field that they stand on.
    void takeField(const UnitSetup& setup);
    /// The white box, cut to `body`, that carries everything else.
    void makeBody(Vec2 position, Rect body, int opacity, float scale);
    /// Registers the armature's files from their folder and stem, and puts it on the body.
    Armature* makeFigure(const std::string& folder, const std::string& name, Vec2 place, float scale, bool mirrored);
    ProgressTimer* makeBar(const std::string& picture, Vec2 place, int z = 0);
    void makeHitEffect(Vec2 place, float speed);
    void makeTextBox(Vec2 place);
    /// Says it in the speech box, if the unit has one.
    void say(const std::string& words, float seconds = 2) const;

    void showDamage(double amount, const DamageNumber& look) const;
    /// Additive for a moment.
    void flash();
    /// The hit effect shows and plays once.
    void sparkHit();
    void push(const Push& push, float lineY);
    /// Hp and its bar after a hit that ignores defence; true when it killed.
    bool loseHp(double damage);
    /// A blow as the knights and the early hero take it: not while the state table refuses a hit, and twice over.
    void takeKnightBlow(double damage, C_UNIT* attacker);
    /// A projectile's hit, as the knights and the stage monster take it.
    void takeShot(double damage);
    /// A skill's hit that did not kill: the hit state, pushed along the line, and a flash.
    void reactToSkill(const Push& push, float lineY);

    /// The aura and the words of a knight's or the early hero's rest and cast.
    void showPose(State state, bool speaks);
    /// A cast runs for its time, then the unit rests without asking.
    void endSkillAttack(float dt);
    /// A stun runs for its time, then the unit rests.
    void endStun(float dt);

    Animations animations_;
    Armature* hitSpark_ = nullptr;
};

}  // namespace early
