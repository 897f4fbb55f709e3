// The record that describes a skill effect. Horizontal distances count in the direction in which the caster faces.
#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "game/combat/effects.h"

/// The picture that travels. Its bounding box at the impact is the hit area, whether or not it is seen.
struct Carrier {
    const char* frame = nullptr;
    float scale = 1;
    bool seen = false;
    bool mirrors = false;  ///< when it flies to the left
    float rotation = 0;
    std::optional<float> leftwardRotation = {};
    Color color = kWhite;
    int z = 0;
    Sampling sampling = Sampling::Smooth;
    std::optional<effects::Burst> trail = {};
};

/// Where the carrier ends, from the point aimed at.
struct Landing {
    float ahead = 0;
    int scatter = 0;  ///< up to this much further, drawn for each effect
    float rise = 0;
    float riseInHeights = 0.5f;  ///< on top of `rise`, in heights of the unscaled picture
    bool alwaysRightward = false;
};

/// Where the carrier starts, from its landing point.
struct Launch {
    float behind = 0;
    int scatter = 0;
    float rise = 0;
    float riseInHeights = 0;
    bool fromSky = false;  ///< `rise` counts from the top of the window
};

struct Flight {
    enum class Path {
        Fall,      ///< waits out the delay, then gathers speed
        Plunge,    ///< waits out the delay, then moves evenly
        Lunge,     ///< sets off at once; the delay lengthens the way
        Swing,     ///< stays at its landing point and turns over the caster's head
        Clockwise  ///< a swing that turns the same way on both sides
    };
    Path path = Path::Fall;
    float seconds = 0.5f;
    /// How long a seen carrier takes to fade after the impact; at 0 it is gone at once.
    float fadeSeconds = 0;
};

struct ImpactClip {
    effects::Clip clip = {};
    float ahead = 0;
    float y = 220;
    bool mirrors = true;
};

struct Shake {
    float seconds = 0.75f;
    float strength = 2.5f;
    bool recentres = true;  ///< ends the shakes that still run, instead of adding to them
};

struct Impact {
    std::optional<ImpactClip> first = {};
    std::optional<ImpactClip> second = {};  ///< plays on while the battle is paused
    std::array<const char*, 2> sounds = {"sounds/boom1.mp3"};
    float vibration = 0.1f;
    std::optional<Shake> shake = Shake{};
    float linger = 2.5f;  ///< until the effect is deleted
};

struct EffectStyle {
    Carrier carrier = {};
    Landing landing = {};
    Launch launch = {};
    Flight flight = {};
    Impact impact = {};
    float stun = 1;  ///< seconds; only the stunning skills' victims read it
    float coolTime = 0;
    bool slowsTime = true;  ///< from the cast until the impact, when the game runs at normal speed
};
