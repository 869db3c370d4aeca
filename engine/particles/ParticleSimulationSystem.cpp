/*
 * Keeps a world's enabled particle systems in creation order and steps them in the Animation
 * phase. Update walks a copy of the list, so Add and Remove may be called while systems are being
 * stepped.
 */
#include "engine/particles/ParticleSimulationSystem.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace engine {

ParticleSimulationSystem::ParticleSimulationSystem(World& world) {
    // The handler captures this, so the object must stay in place for as long as the world can run
    // the phase.
    world.AddPhaseHandler(FramePhase::Animation, [this] { Update(); });
}

void ParticleSimulationSystem::Add(ParticleSystem& system) {
    for (const Ref<ParticleSystem>& s : _systems)
        if (s.Get() == &system) return;
    auto at = std::upper_bound(
        _systems.begin(), _systems.end(), system.CreationSerial(),
        [](std::uint64_t serial, const Ref<ParticleSystem>& s) { return s && serial < s->CreationSerial(); });
    _systems.insert(at, Ref<ParticleSystem>(system));
}

void ParticleSimulationSystem::Remove(ParticleSystem& system) {
    // Refs that have gone empty are swept out as well.
    std::erase_if(_systems, [&](const Ref<ParticleSystem>& s) { return !s || s.Get() == &system; });
}

void ParticleSimulationSystem::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    _pass.assign(_systems.begin(), _systems.end());  // the list may change during the pass
    for (const Ref<ParticleSystem>& ref : _pass) {
        ParticleSystem* ps = ref.Get();
        // The copy can still hold a system that was destroyed or disabled earlier in the pass.
        if (!ps || !ps->IsActiveAndEnabled()) continue;
        ps->Simulate(ps->Main().useUnscaledTime ? unscaled : scaled);
    }
}

}  // namespace engine
