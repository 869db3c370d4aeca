#pragma once
// The settings of a ParticleSystem, grouped as the familiar modules. Plain data: write any field
// at any time; the simulation reads them every step. Defaults are those of a freshly added
// system (a looping 5 s cone of white particles, 10 per second).

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/MinMaxGradient.h"

namespace engine {

enum class ParticleSystemSimulationSpace : std::uint8_t {
    Local,  // particles move with the system's transform (positions relative to it)
    World,  // particles stay where they were emitted (positions in world space)
};

struct MainModule {
    float duration = 5.0f;  // seconds of one emission cycle (at least 0.05)
    bool loop = true;       // start the next cycle when one ends; otherwise stop emitting
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxGradient startColor = Color::white;
    float simulationSpeed = 1.0f;  // multiplies the time step (emission included)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;  // step by the unscaled frame time (runs at time scale 0)
    bool playOnAwake = true;       // start playing each time the system becomes active
    int maxParticles = 1000;       // emission beyond this many live particles is dropped
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 30;
};

struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles per second (a range is drawn each step)
    std::vector<ParticleBurst> bursts;
};

enum class ParticleSystemShapeType : std::uint8_t { Sphere, Hemisphere, Cone, Box, Circle };

// Where particles start and which way they fly, in the system's local space (+z forward):
//   Sphere      inside a ball of `radius`, outward from the centre.
//   Hemisphere  the +z half of that ball, outward.
//   Cone        from a disc of `radius` in the xy plane, along +z spread outward up to `angle`
//               degrees at the rim.
//   Box         inside a unit box (centred, sized by `scale`), along +z.
//   Circle      inside a disc of `radius` in the xy plane, outward within the plane.
// `scale` stretches positions and directions per axis. A disabled shape emits from the centre
// along +z.
struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vector3 scale = Vector3::one;
};

// A trail behind each particle: its points live `lifetime` x the particle's lifetime, a new
// point is recorded when the particle has moved `minVertexDistance` from the last one (at most
// Particle::kMaxTrailPoints are kept, the oldest dropped first). The trail's width is
// `widthOverTrail` x the particle's size, its colour `colorOverLifetime` (a gradient is read at
// the particle's age / lifetime).
struct TrailModule {
    bool enabled = false;
    MinMaxCurve lifetime = 1.0f;
    MinMaxCurve widthOverTrail = 1.0f;
    MinMaxGradient colorOverLifetime = Color::white;
    float minVertexDistance = 0.2f;
};

}  // namespace engine
