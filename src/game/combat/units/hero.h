#pragma once

#include "game/combat/units/champion.h"

/// The player's own hero, built from the player state as it is when the battle starts.
class PlayerHero : public Champion {
protected:
    using Champion::Champion;

    /// From the sheet that its set-up brings, which its party made of the player as it entered, or else from the
    /// player as he is.
    void becomePlayer(const UnitSetup& setup);
    virtual const char* deathVoice() const;
    void onDie() override;
    void onDead() override;
};

/// In the stage, boss, tower and Varesh battles, where swinging the phone strengthens it.
class C_HERO_01 final : public PlayerHero {
public:
    C_HERO_01() : PlayerHero(hit_profiles::stageHero(), {}) {}

private:
    void setUp(const UnitSetup&) override;
    void strike(C_UNIT& target) override;
    float swing() const override;
    void updateFlags(State state) override;
};

/// The player's hero where it carries its name and an hp bar.
class DuelHero : public PlayerHero {
protected:
    enum class GuildLabel { Hidden, Shown };
    DuelHero(const HitProfile& profile, GuildLabel guildLabel)
        : PlayerHero(profile, {.duellist = true, .copyMode = SkillSide::PvpHero}), guildLabel_(guildLabel) {}

private:
    void setUp(const UnitSetup&) override;
    const char* deathVoice() const override;
    void onDie() override;

    GuildLabel guildLabel_;
};

/// In the PvP, endless PvP and mirror battles.
class C_HERO_PVP final : public DuelHero {
public:
    C_HERO_PVP() : DuelHero(hit_profiles::pvpHero(), GuildLabel::Shown) {}
};

class C_HERO_RAID final : public DuelHero {
public:
    C_HERO_RAID() : DuelHero(hit_profiles::raidHero(), GuildLabel::Hidden) {}
};
