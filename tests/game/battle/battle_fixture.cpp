/*
 * Drives a test battle through the game's own scenes, taps and clock while dummies take the place
 * of monsters and bosses. The header's member initialisers register the dummies before a test body
 * runs. Helpers build on each other: enemy() waits for a unit, beatWaves() kills what it returns.
 */
#include "game/battle/battle_fixture.h"

#include "engine/render/sprite.h"

void BattleFixture::Dummy::setUnit(const UnitSetup& given) {
    C_UNIT::setUnit(given);
    setup = given;
    m_pSprite = Sprite::create("images/white-512x512.png");
    m_pSprite->setTextureRect(given.body);
    m_pSprite->setPosition(given.home);
    given.layer->addChild(m_pSprite);
}

BattleFixture::~BattleFixture() {
    // The factory outlives the fixture, so without this later tests would still get dummies.
    unit_factory::registerType(UnitType::Monster, realMonster_);
    unit_factory::registerType(UnitType::InfinityBoss, realBoss_);
}

void BattleFixture::enter() {
    ui::pushScene(SceneId::InfinityBattle, {.seconds = 1});
    game.step();
    game.until([] { return !director().isFading(); }, 2, "the fade");
}

void BattleFixture::enterFight() {
    enter();
    game.until([] { return hero().isAttack(); }, 10, "the first blow");
}

BattleFixture::Dummy& BattleFixture::enemy() {
    game.until([] { return units().getMon() != nullptr; }, 10, "an enemy");
    // The cast holds for units of the two replaced types; a rival clone is no Dummy.
    return static_cast<Dummy&>(*units().getMon());
}

void BattleFixture::beatWaves(int count) {
    for (int wave = 0; wave < count; ++wave) enemy().setDie();
}

void BattleFixture::clearStage() {
    // Ten waves, then the elite or the boss.
    beatWaves(11);
    game.until("stage_clear.png", 5);
}

void BattleFixture::leaveByPauseBox() {
    game.tap("main_top_pause.png");
    game.tap("To Camp");
}

int BattleFixture::serverSecondsIn(double seconds) {
    const int before = player().getServerTime();
    game.wait(seconds);
    return player().getServerTime() - before;
}

void BattleFixture::selectSkills(std::initializer_list<int> skills) {
    for (int skill = 0; skill < SkillIndex::Count; ++skill) {
        player().setSkillSelectBtn(skill, std::ranges::count(skills, skill) > 0);
    }
}
