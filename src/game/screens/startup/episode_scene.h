// Tells the chapter of the Varesh campaign that was cleared last, in three pages. It is pushed over the hub.
#pragma once

#include "game/screens/startup/story_scene.h"

class Episode_Scene final : public StoryScene {
public:
    static Scene* scene() { return ui::sceneOf<Episode_Scene>(); }

    void init();

private:
    void leave() override;
};
