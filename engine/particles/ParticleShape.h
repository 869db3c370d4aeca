#pragma once
// Start positions and directions of the shape module (see ShapeModule in
// ParticleSystemModules.h), in the system's local space. Internal to the particle system.

#include "engine/math/RandomSource.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystemModules.h"

namespace engine::particles_detail {

struct ShapeSample {
    Vector3 position;
    Vector3 direction;  // unit length
};

ShapeSample SampleShape(const ShapeModule& shape, RandomSource& random);

}  // namespace engine::particles_detail
