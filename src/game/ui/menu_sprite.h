// A picture that springs bigger while it is pressed, children and all, and calls back when it is tapped.
#pragma once

#include "engine/widgets/widget.h"
#include "game/core/engine_names.h"

class CustomMenuSprite final : public ImageView {
public:
    CustomMenuSprite(const std::string& picture, std::function<void()> onTap);

private:
    void spring(bool pressed);

    float restingScale_ = 1;
    bool swollen_ = false;
};
