// Whole stages against the real monsters, left to the automatic mode.
#include <gtest/gtest.h>

#include "driver/game.h"
#include "game/battle/rules/infinity_rules.h"
#include "game/combat/rules/skill_index.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"

namespace {

/// Skills push, pull and stun, so a fault in any of them can leave the two sides out of each other's reach for good.
TEST(WholeBattle, EverySkillLetsABossStageComeToAnEnd) {
    driver::Game game({.player = driver::Player::Mid});
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(1.5);
    ui::pushScene(SceneId::InfinityBattle);
    game.step();
    for (int first = 0; first < SkillIndex::Count; first += 3) {
        SCOPED_TRACE(testing::Message() << "the three skills from " << first);
        for (int skill = 0; skill < SkillIndex::Count; ++skill) {
            player().setSkillSelectBtn(skill, skill >= first && skill < first + 3);
        }
        // Each is another boss.
        const int stage = (1 + first / 3) * rules::kStagesPerMap;
        player().setStageInfinityNum(stage - player().getStageInfinityNum());
        game.back();
        game.tap("Restart");
        game.until("STAGE " + std::to_string(stage), 5);
        game.until([&] { return game.sees("stage_clear.png") || game.sees("defeat.png"); }, 600, "an end");
        game.until("start.png", 10);
    }
}

}  // namespace
