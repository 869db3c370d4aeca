#pragma once
// The editor records that shape a cotton-candy cloud (CottonCandy):
// - Multipliers: divisors of the growth terms (each times MaxCapacity).
// - CottonParticleValues: the base values the growth adds to (SimulationSpeed is not read).
// - CottonColors: the start colour and the two ends of the trails' random colour.

#include "engine/math/Color.h"

namespace game::cottoncandy {

struct Multipliers {
    float PositionZ = 1.0f;
    float TrailLifeTime = 1.0f;
    float TrailWidth = 1.0f;
    float SimulationSpeed = 1.0f;
};

struct CottonParticleValues {
    float InitialZValue = 0.5f;
    float TrailLifeTime = 0.03f;
    float TrailWidth = 0.4f;
    float SimulationSpeed = 1.2f;
};

struct CottonColors {
    struct TrailColor {
        engine::Color Min{1.0f, 0.72f, 0.86f};
        engine::Color Max{0.80f, 0.90f, 1.0f};
    };
    engine::Color StartColor{1.0f, 0.80f, 0.92f};
    TrailColor TrailColors;
};

}  // namespace game::cottoncandy
