// A value keyed over time, with a curve from each key to the next.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    /// Maps a share of the time to a share of the change.
    float at(float share) const;

    Kind kind = Kind::Linear;
    /// The inner control points of a curve from (0, 0) to (1, 1).
    Vec2 first;
    Vec2 second;
};

template <class Value>
struct Timeline {
    struct Key {
        float time = 0;
        Value value{};
        Curve curve;
    };

    void add(Key key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

    /// Nothing before the first key; the last key holds. `mix(from, to, share)` gives a value between two.
    std::optional<Value> at(float time, auto mix) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return std::nullopt;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return mix(last.value, next->value, last.curve.at((time - last.time) / (next->time - last.time)));
    }

    /// In order of time.
    std::vector<Key> keys;
};

}  // namespace engine
