#pragma once

#include <functional>

#include "game/combat/units/hero_like.h"

/// How a champion's casts differ from those of the hero in a stage battle.
struct CastStyle {
    /// Stops to cast, aims more skills at its target, and shows its overlays beside itself, not at fixed places.
    bool duellist = false;
    int copyMode = SkillSide::Player;  ///< the kind of clone that its copy skill makes
    int cloneType = 0;                 ///< with the copy mode of a rival
    bool findsItself = true;           ///< its heal's glow and its Berserk reach it
    bool bladeFollowsCaster = false;   ///< otherwise an overlay stays where it was first shown
    bool dragonReturnsToCaster = false;
};

/// A hero or a rival: one who also casts the sixteen skills and drinks potions.
class Champion : public HeroLike {
public:
    Champion(const HitProfile& profile, const CastStyle& style) : HeroLike(profile), castStyle_(style) {}

    bool update1(float dt) override;
    /// Draws the name and the guild at `factor` times their own size, as over a field that is still zooming in.
    void sizeNames(float factor);
    void setPotion(int kind) override;
    const HeroSheet* heroSheet() const override { return &sheet_; }

    using HeroLike::setSkillAttack;
    /// The pose at the start or the end of a battle. It changes no state.
    void setSkillAttack() override;
    /// Casts even without the mana: callers ask `isEnoughMp` first. `level` counts for a rival only.
    void setSkillAttack(Layer* layer, int skillIndex, float, int level) override;
    /// The breath in the middle of the dragon's flight.
    void skillDragonEffect();

protected:
    /// Takes the stats, the costume and the potions. Mana costs and cool times are left to the class.
    void become(const HeroSheet& sheet);
    const HeroSheet& sheet() const { return sheet_; }
    void makeDuelHpBar();
    /// Only for a member of a guild that has a mark.
    void makeGuildLabel();
    void makeNameLabel();

    /// A factor on every skill but the heal.
    virtual float swing() const { return 1; }
    const char* skillVoice() const override;

private:
    void spendMp(int skillIndex);
    void showOverlay(int skillIndex);
    void flyDragon();
    void createStrikes(Layer* layer, int skillIndex, int level);

    CastStyle castStyle_;
    HeroSheet sheet_;
    float namesFactor_ = 1;
};
