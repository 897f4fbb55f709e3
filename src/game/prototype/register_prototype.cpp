#include "game/prototype/register_prototype.h"

#include "engine/actions/actions.h"
#include "game/prototype/game_scene.h"
#include "game/ui/scenes.h"

namespace {

/// The princess has thanked the hero by then.
constexpr float kRewardAfterRescue = 4.5f;

/// The scene, as its host would hold it: the clear does not start the reward presentation, so the host does, once
/// the rescued princess has spoken.
Scene* hostedStage() {
    Scene* scene = Scene::create();
    C_GAME_SCENE* stage = C_GAME_SCENE::create();
    if (!stage) return scene;
    scene->addChild(stage);
    stage->schedule(
        "reward",
        [stage](float) {
            if (!stage->rescued()) return;
            stage->unschedule("reward");
            stage->runAction(act::after(kRewardAfterRescue, [stage] { stage->getStageReward(); }));
        },
        0.5f);
    return scene;
}

}  // namespace

void registerPrototype() {
    ui::registerScene(SceneId::PrototypeStage, hostedStage, "prototype_stage");
}
