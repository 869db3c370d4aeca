#pragma once
// A colour gradient over [0, 1]: colour keys and alpha keys, each blended linearly between
// neighbouring keys and held beyond the first and last. Without colour keys the colour is
// white, without alpha keys the alpha is 1. Keys are kept sorted by time; times are clamped to
// [0, 1] and a NaN time is logged and the key dropped.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    // A two-key gradient from `start` (time 0) to `end` (time 1), alpha included.
    static Gradient Between(const Color& start, const Color& end);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
