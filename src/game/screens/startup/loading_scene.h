// The moment before the hub: it reloads the player and shows a tip.
#pragma once

#include "game/ui/scenes.h"

class Loading_Scene final : public Layer {
public:
    static Scene* scene() { return ui::sceneOf<Loading_Scene>(); }

    void init();

private:
    void gotoGame() { ui::replaceScene(SceneId::Hub, {.seconds = 1.2f}); }
};
