#pragma once
// A particle value that is either a constant or, per particle, a random value between two
// constants (drawn from the system's own random source when the particle is emitted).
// `constantMax` doubles as the constant: Constant() reads it, so a range's upper end is always
// at hand (the longest lifetime of a range is `startLifetime.constantMax`).

#include <cstdint>

#include "engine/math/RandomSource.h"

namespace engine {

enum class ParticleSystemCurveMode : std::uint8_t { Constant, TwoConstants };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant)  // NOLINT: implicit, so `rateOverTime = 100` reads naturally
        : constantMin(constant), constantMax(constant) {}
    constexpr MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    constexpr float Constant() const { return constantMax; }
    constexpr void SetConstant(float value) {
        mode = ParticleSystemCurveMode::Constant;
        constantMin = constantMax = value;
    }

    // Draws from `random` only for a range, so constants leave the random sequence untouched.
    float Evaluate(RandomSource& random) const {
        return mode == ParticleSystemCurveMode::Constant ? constantMax
                                                         : random.Range(constantMin, constantMax);
    }
};

}  // namespace engine
