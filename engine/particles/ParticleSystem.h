#pragma once
// A particle emitter and its simulated particles, stepped once per frame in
// FramePhase::Animation while active and enabled (ParticleSimulationSystem).
//
// States: playing (emitting through its cycles), stopped (no emission; live particles still
// move and age until they die), paused (everything frozen). A non-looping system stops emitting
// when its cycle ends and stops playing once its last particle died.
//
// Emission is exact in time: the rate accumulates over the step (fractions carry to the next)
// and each particle starts at its own instant within the step, already aged and moved by the
// rest of it; a burst fires when the cycle time reaches its time (bursts at 0 on the first
// step). So the particles alive at a moment do not depend on how the time was cut into frames,
// up to the rounding of the rate. Particles that would be older than their lifetime at the end
// of the step are never created.
//
// Randomness comes from the system's own source, seeded when the component wakes from the
// world's random state and the component's creation serial, without drawing from the world's
// source: a run is reproducible and adding a system never changes the game's random numbers.
//
// Activation: when it becomes active and enabled with playOnAwake, it starts from the beginning
// of its cycle; when it is disabled or deactivated it stops and clears its particles.
//
// withChildren applies a call to the systems on active descendants as well. Invalid values (a
// negative Emit count, NaN time steps) are logged and ignored.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/RandomSource.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystemModules.h"

namespace engine {

enum class ParticleSystemStopBehavior : std::uint8_t { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    ShapeModule& Shape() { return _shape; }
    const ShapeModule& Shape() const { return _shape; }
    TrailModule& Trails() { return _trails; }
    const TrailModule& Trails() const { return _trails; }

    // Resumes a paused system, or starts a stopped one from the beginning of its cycle (live
    // particles are kept). Playing already: nothing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether playing or not (limited by maxParticles).
    void Emit(int count);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _playing && !_paused && !_cycleDone; }
    // Playing or holding live particles (on this system or, withChildren, any descendant's).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(_cycleTime); }

    // The live particles, oldest first, for drawing.
    const std::vector<Particle>& Particles() const { return _particles; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulationSystem;

    // Steps the simulation by `seconds` of frame time (before simulationSpeed); the frame calls
    // this with the scaled or unscaled delta as useUnscaledTime says.
    void Simulate(float seconds);
    template <class Self, class F>
    static void ForEach(Self& self, bool withChildren, F&& f);
    void StartCycle();
    void AgeParticles(double dt);
    void EmitOver(double dt);
    void Spawn(double age);
    void UpdateTrail(Particle& p, float dt) const;

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    TrailModule _trails;

    std::vector<Particle> _particles;
    RandomSource _random{0};
    double _cycleTime = 0.0;
    double _rateCarry = 0.0;  // fraction of a particle owed by the rate
    bool _playing = false;
    bool _paused = false;
    bool _cycleDone = false;  // a non-looping cycle ended
    bool _cycleFresh = true;  // the cycle's start time still counts for bursts
};

}  // namespace engine
