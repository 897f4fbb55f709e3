// How a particle system emits: what a particle definition (.plist) holds. Lengths are points, angles degrees.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

struct ParticleRecipe {
    /// A value drawn anew for each particle, up to `variance` either side of `mean`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using ColorSpread = std::array<Spread, 4>;

    /// Loads the file once. One that is missing or corrupt is reported and emits nothing.
    static ParticleRecipe load(const std::string& path);
    /// Reads the file on another thread, for a recipe that a battle is about to load.
    static void readAhead(const std::string& path);
    /// A ring of many-coloured petals that curl round their source.
    static ParticleRecipe flower(const std::string& picture);

    TextureRef texture;
    Blend blend = Blend::Normal;
    int maxParticles = 0;
    /// Seconds of emission; negative for no end.
    float duration = 0;
    Spread life;
    Vec2 sourceVariance;
    /// Anticlockwise from the right.
    Spread angle;
    Spread speed;
    Vec2 gravity;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    Spread startSize;
    /// A mean of -1 keeps the start size.
    Spread endSize;
    Spread startSpin;
    Spread endSpin;
    ColorSpread startColor;
    ColorSpread endColor;
};

}  // namespace engine
