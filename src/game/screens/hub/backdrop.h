// What lies behind the hub: the picture of the chapter that the story has reached, and drifting clouds.
#pragma once

#include "engine/scene/layer.h"
#include "game/ui/builders.h"

inline constexpr int kStoryCount = 5;

class Backdrop : public Layer {
public:
    Backdrop() { setBg(); }

    /// Follows the story into its next chapter.
    void changeBG();
    /// Sends one cloud across behind the hero and one, on `foreground`, in front of him.
    void setFog(Node* foreground);

    void onExit() override;

private:
    void setBg();

    Sprite* picture_ = nullptr;
};
