// A new player in the hub, whose infinity battles are fought against dummies: they neither strike nor fall by
// themselves, so a test decides how each battle goes.
#pragma once

#include <gtest/gtest.h>

#include "driver/game.h"
#include "game/combat/units/unit_factory.h"
#include "game/combat/units/unit_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

class BattleFixture : public testing::Test {
protected:
    struct Dummy : C_UNIT {
        void setUnit(const UnitSetup& setup) override;
        void setHit(double, C_UNIT*, int) override {}
        void setSkillHit(double, int, float, int) override { ++skillHits; }
        void setDie() override { m_bDie = m_bDead = true; }

        UnitSetup setup;
        int skillHits = 0;
    };

    explicit BattleFixture(driver::Player who = driver::Player::Fresh, std::optional<int> level = {})
        : game({.player = who, .level = level}) {}
    ~BattleFixture() override;

    /// Until the scene has faded in.
    void enter();
    /// Enters, and waits until the hero is at blows with the first dummy.
    void enterFight();
    /// Waits for an enemy.
    Dummy& enemy();
    void beatWaves(int count);
    /// From the first wave until the stage's banner.
    void clearStage();
    void leaveByPauseBox();
    /// How far the server clock moves in this much game time.
    int serverSecondsIn(double seconds);

    static C_UNIT& hero() { return *units().getHero(); }
    static void selectSkills(std::initializer_list<int> skills);
    static bool isInHub() { return ui::hub()->isRunning(); }

    driver::Game game;

private:
    const unit_factory::Creator realMonster_ =
        unit_factory::registerType(UnitType::Monster, unit_factory::create<Dummy>);
    const unit_factory::Creator realBoss_ =
        unit_factory::registerType(UnitType::InfinityBoss, unit_factory::create<Dummy>);
};
