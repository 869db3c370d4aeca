#pragma once
// The particle systems of one world: every active and enabled ParticleSystem, stepped in
// creation order in FramePhase::Animation by the scaled or unscaled frame time (as each one's
// useUnscaledTime says). Systems join in OnEnable and leave in OnDisable; one enabled during the
// pass is first stepped in the next frame.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class ParticleSystem;

class ParticleSimulationSystem final : public WorldSystem {
public:
    explicit ParticleSimulationSystem(World& world);

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    // The frame's pass (FramePhase::Animation).
    void Update();
    std::size_t Count() const { return _systems.size(); }

private:
    std::vector<Ref<ParticleSystem>> _systems;  // sorted by creation serial
    std::vector<Ref<ParticleSystem>> _pass;     // the snapshot an update walks; reused, so no allocation
};

}  // namespace engine
