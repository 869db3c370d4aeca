#pragma once
// The world's random source as the static calls the game makes (`Random::Range(0, 4)`).
// Seeded per world (InitState), so a run is reproducible from its seed.

#include <cstdint>

#include "engine/core/World.h"

namespace engine {

struct Random {
    static void InitState(std::uint64_t seed) { World::Current().Random().SetSeed(seed); }
    // [min, max) for integers; min when max <= min.
    static int Range(int minInclusive, int maxExclusive) {
        return World::Current().Random().Range(minInclusive, maxExclusive);
    }
    // [min, max] for floats.
    static float Range(float minInclusive, float maxInclusive) {
        return World::Current().Random().Range(minInclusive, maxInclusive);
    }
    static float Value() { return World::Current().Random().Value(); }
    static Vector3 InsideUnitSphere() { return World::Current().Random().InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return World::Current().Random().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return World::Current().Random().OnUnitSphere(); }
};

}  // namespace engine
