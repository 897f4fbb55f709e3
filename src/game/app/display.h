// How the game's 270 x 480 points are laid on a screen.
#pragma once

#include "engine/scene/director.h"

inline constexpr engine::Size kDesignResolution{270, 480};

/// Squat screens show the whole height, tall ones the whole width.
constexpr engine::Fit fitFor(engine::Size frame) {
    return frame.height / frame.width <= 1.6f ? engine::Fit::Height : engine::Fit::Width;
}

/// By the large, medium or small size of resources that suits the screen's height.
constexpr float contentScaleFor(engine::Size frame) {
    using engine::Size;
    const Size resources = frame.height >= 1024  ? Size{1536, 2048}
                           : frame.height >= 480 ? Size{768, 1024}
                                                 : Size{320, 480};
    return std::min(resources.height / kDesignResolution.height, resources.width / kDesignResolution.width);
}
