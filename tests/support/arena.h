// A battlefield without a battle scene: a new player, the default pack, and a layer whose units are driven each frame.
#pragma once

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/fighter.h"
#include "game/combat/units/unit_factory.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_reader.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/ui/sound_manager.h"
#include "support/player_fixture.h"
#include "support/sound_log.h"
#include "support/stage.h"

/// Stands where it is put, and only notes what hits it.
class Dummy final : public Fighter {
public:
    struct Blow {
        double damage;
        C_UNIT* attacker;
    };
    struct SkillHit {
        double damage;
        int skillIndex;
        float stunTime;
        bool operator==(const SkillHit&) const = default;
    };

    bool updateIdleState(float) override { return true; }
    bool changeAni(State) override { return true; }
    void setHit(double damage, C_UNIT* attacker, int) override { blows.push_back({damage, attacker}); }
    void setSkillHit(double damage, int skill, float stun, int) override { skillHits.push_back({damage, skill, stun}); }
    void setTouchHit(double damage) override { shots.push_back(damage); }
    void setElement(int element) { m_nProp = element; }

    std::vector<Blow> blows;
    std::vector<SkillHit> skillHits;
    std::vector<double> shots;

private:
    void setUp(const UnitSetup&) override {
        m_dHp = 1000;
        m_dAtkSmall = m_dAtkLarge = 10;
        keepAsSetUpStats();
        const std::string look = isEnemy() ? "monster/monster_01/skeleton" : "character/costume_01/skeleton";
        makeFigure(look + ".json", look + ".atlas", isEnemy() ? 0.2f : 0.15f, {0, -30}, 1);
        if (isEnemy()) m_pSkeleton->setAttachment("mon_01", "mon_01");
        joinLayer(kBottomZ + 1);
    }
    void armAttack() override {}
};

/// Fails the test if anything is asked of the pack that it lacks.
class Arena : public testing::Test, public PlayerFixture, public Stage, public SoundLog {
protected:
    /// Where the hero of a stage battle stands.
    static constexpr float kHeroX = 70;

    Arena() {
        usePack();
        layer = Stage::add(Layer::create());
        layer->schedule("battle", [](float dt) {
            units().update1(dt);
            bullets().update1(dt);
        });
        heroSkills().setShakeLayer(layer);
        monsterSkills().setShakeLayer(layer);
        raidSkills().setShakeLayer(layer);

        Sprite* backdrop = Sprite::create("images/white-512x512.png");
        backdrop->setColor({58, 74, 92});
        backdrop->setScale(8);
        layer->addChild(backdrop, kBottomZ);
    }
    ~Arena() override {
        EXPECT_THAT(missing, testing::IsEmpty());
        C_SOUND_MGR::release();
        C_SERVER_DATA_MANAGER::release();
        C_STONE_MGR::release();
    }

    /// A hero or a clone of the game's own class, at home at `x`, built from `sheet` where its kind reads one.
    C_UNIT* addHero(int type = UnitType::Hero, float x = kHeroX, const Snapshot* sheet = nullptr) {
        UnitSetup setup = standing(type, x);
        setup.sheet = sheet;
        return create(setup);
    }
    C_UNIT* addPet(int type, float x, int pet = 0, int level = 0, const Snapshot* owner = nullptr) {
        UnitSetup setup = standing(type, x);
        setup.num = pet;
        setup.level = level;
        setup.sheet = owner;
        setup.body = {0, 0, 60, 50};
        setup.range = 200;
        return create(setup);
    }
    /// A unit of the test's own class under any type code.
    template <class Unit>
    Unit* add(int type, float x) {
        const unit_factory::Creator usual = unit_factory::registerType(type, unit_factory::create<Unit>);
        C_UNIT* unit = create(standing(type, x));
        unit_factory::registerType(type, usual);
        return static_cast<Unit*>(unit);
    }
    Dummy* addDummy(int type, float x) { return add<Dummy>(type, x); }

    UnitSetup standing(int type, float x) const {
        return {.layer = layer,
                .from = {x, kGroundY},
                .home = {x, kGroundY},
                .unitType = type,
                .body = {0, 0, 120, 100},
                .runSpeed = 1.5f};
    }
    /// Another player's hero as the server would hand it out.
    static Snapshot sheetOf(std::string_view json) { return Snapshot::read(JsonReader::parse(json)); }

    static C_UNIT* create(const UnitSetup& setup) {
        return UnitType::isEnemy(setup.unitType) ? units().createMon(setup) : units().createHero(setup);
    }

    /// The damage numbers and the names of the marks that are rising from a unit.
    static std::vector<std::string> floatingOver(const C_UNIT& unit) {
        std::vector<std::string> shown;
        for (const auto& child : unit.getSprite()->getChildren()) {
            if (child->getNumberOfRunningActions() > 0) shown.push_back(child->describe().text);
        }
        return shown;
    }

    Layer* layer = nullptr;
};
