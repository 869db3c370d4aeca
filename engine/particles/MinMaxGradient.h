#pragma once
// A particle colour: a constant, a gradient, or per particle a random colour between two.
// Where a gradient is read depends on the user: a particle's start colour samples it at the
// system's place in its cycle (time / duration), a trail's colour over lifetime at the
// particle's age / lifetime. A random colour is drawn once per particle, at emission.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"
#include "engine/particles/Gradient.h"

namespace engine {

enum class ParticleSystemGradientMode : std::uint8_t { Color, Gradient, TwoColors };

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white;
    Color colorMax = Color::white;  // also the constant colour
    Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color)  // NOLINT: implicit, so `startColor = Color::red` works
        : colorMin(color), colorMax(color) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient g)  // NOLINT: implicit, as the colour form
        : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}

    // The colour at gradient time `t` (Gradient mode), or a random one between the two
    // (TwoColors; the only mode that draws from `random`).
    Color Evaluate(float t, RandomSource& random) const {
        switch (mode) {
            case ParticleSystemGradientMode::Color:
                return colorMax;
            case ParticleSystemGradientMode::Gradient:
                return gradient.Evaluate(t);
            case ParticleSystemGradientMode::TwoColors:
                return Color::LerpUnclamped(colorMin, colorMax, random.Value());
        }
        return colorMax;
    }
};

}  // namespace engine
