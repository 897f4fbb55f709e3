// The five pages of story that a new player reads before the terms of use.
#pragma once

#include "game/screens/startup/story_scene.h"

class Intro_Scene final : public StoryScene {
public:
    static Scene* scene() { return ui::sceneOf<Intro_Scene>(); }

    void init();
    /// Starts the story again.
    void gotoGame() { ui::replaceScene(SceneId::Intro, kFade); }

private:
    static constexpr Fade kFade{.seconds = 1.2f};

    void leave() override { ui::replaceScene(SceneId::Terms, kFade); }
};
