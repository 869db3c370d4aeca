#pragma once
// One simulated particle, as the window backend draws it. Positions and velocities are in the
// system's simulation space: relative to its transform (Local) or in world space (World).
// Trail points are oldest first.

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct TrailPoint {
    Vector3 position;
    float age = 0.0f;  // seconds since it was recorded
};

struct Particle {
    static constexpr int kMaxTrailPoints = 8;

    Vector3 position;
    Vector3 velocity;  // units per second
    float age = 0.0f;  // seconds since emission
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white;

    // Trails (only filled when the trail module is on).
    float trailLifetime = 0.0f;  // seconds a trail point lives
    float trailWidth = 0.0f;
    Color trailColor = Color::white;
    std::uint8_t trailCount = 0;
    std::array<TrailPoint, kMaxTrailPoints> trail{};
};

}  // namespace engine
