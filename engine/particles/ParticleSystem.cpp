/*
 * Runs one emitter: Simulate first ages, moves and removes the live particles, then EmitOver walks
 * the step through the emission cycle and calls Spawn for each burst or rate particle that falls
 * due. Play, Stop and Pause only change flags that the next Simulate reads, apart from the cycle
 * reset in Play and the optional clearing in Stop. The particle list stays oldest first
 * throughout.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleShape.h"
#include "engine/particles/ParticleSimulationSystem.h"

namespace engine {

namespace {
// Keeps EmitOver's loop advancing, as a cycle of zero length would give zero-length segments for
// ever, and keeps the division in Spawn away from zero.
constexpr double kMinDuration = 0.05;
}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    // A copy, so the world's own sequence is not advanced.
    RandomSource world = World::Current().Random();
    const std::uint64_t draw = (static_cast<std::uint64_t>(world.NextUInt()) << 32) | world.NextUInt();
    // Multiplying by an odd constant is one-to-one modulo 2^64, so systems with different serials
    // get different seeds even when they wake from the same world state.
    _random.SetSeed(draw ^ (CreationSerial() * 0x9E3779B97F4A7C15ull));
}

void ParticleSystem::OnEnable() {
    World::Current().GetSystem<ParticleSimulationSystem>().Add(*this);
    if (_main.playOnAwake) {
        // The flags are reset first because Play leaves a system that is already playing where it
        // is in its cycle. Children are left out: each starts through its own OnEnable.
        _particles.clear();
        _playing = false;
        _paused = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    if (auto* system = World::Current().FindSystem<ParticleSimulationSystem>()) system->Remove(*this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Self is a template parameter so that the const IsAlive can share this walk. Other particle
// systems on self's own object are not visited.
template <class Self, class F>
void ParticleSystem::ForEach(Self& self, bool withChildren, F&& f) {
    f(self);
    if (!withChildren) return;
    for (Transform* child : self.transform().Children())
        for (ParticleSystem* ps : child->gameObject().template GetComponentsInChildren<ParticleSystem>())
            f(*ps);
}

void ParticleSystem::StartCycle() {
    _cycleTime = 0.0;
    _rateCarry = 0.0;
    _cycleDone = false;
    _cycleFresh = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& ps) {
        ps._paused = false;
        // A non-looping system whose cycle has ended still counts as playing until its last
        // particle dies, so Play does not restart it before then.
        if (ps._playing) return;
        ps._playing = true;
        ps.StartCycle();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(*this, withChildren, [behavior](ParticleSystem& ps) {
        ps._playing = false;
        ps._paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // Also freezes the leftover particles of a stopped system; Play or Stop lifts the pause.
    ForEach(*this, withChildren, [](ParticleSystem& ps) { ps._paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForEach(*this, withChildren,
            [&](const ParticleSystem& ps) { alive = alive || ps._playing || !ps._particles.empty(); });
    return alive;
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        log::Warn("particle system on '{}': Emit({}) ignored", gameObject().Name(), count);
        return;
    }
    // Age 0 makes these the youngest, so appending them keeps the list in order.
    for (int i = 0; i < count; ++i) Spawn(0.0);
}

void ParticleSystem::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Warn("particle system on '{}': a time step of {} s ignored", gameObject().Name(), seconds);
        return;
    }
    if (_paused) return;
    const double dt = static_cast<double>(seconds) * std::max(0.0f, _main.simulationSpeed);
    if (dt <= 0.0) return;
    // Ageing comes first because Spawn already gives new particles their share of this step.
    // Survivors are then at least one step old and new ones at most that, so only the new tail
    // needs sorting.
    AgeParticles(dt);
    if (_playing && !_cycleDone) {
        const std::size_t before = _particles.size();
        EmitOver(dt);
        // Rate and bursts interleave in time: keep the list oldest first.
        std::stable_sort(_particles.begin() + static_cast<std::ptrdiff_t>(before), _particles.end(),
                         [](const Particle& a, const Particle& b) { return a.age > b.age; });
    }
    if (_playing && _cycleDone && _particles.empty()) _playing = false;
}

void ParticleSystem::AgeParticles(double dt) {
    const float step = static_cast<float>(dt);
    for (Particle& p : _particles) {
        p.age += step;
        if (p.age >= p.lifetime) continue;
        p.position += p.velocity * step;
        if (_trails.enabled) UpdateTrail(p, step);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Splits the step at cycle ends. With a duration of 5, a cycle time of 4.9 and dt 0.3, it handles
// 0.1 s up to the end, then 0.2 s of the next cycle; segmentEndAge is 0.3, then 0.2.
void ParticleSystem::EmitOver(double dt) {
    const double duration = std::max(kMinDuration, static_cast<double>(_main.duration));
    double elapsed = 0.0;
    while (elapsed < dt) {
        const double start = _cycleTime;
        const double segment = std::min(dt - elapsed, duration - start);
        const double end = start + segment;
        const double segmentEndAge = dt - elapsed;  // age at the step's end of a particle born at `start`
        if (_emission.enabled) {
            for (const ParticleBurst& b : _emission.bursts) {
                const double t = b.time;
                // The window excludes its start and includes its end, so a burst at 1.0 fires in
                // the step that ends at 1.0 and not again in the next. A fresh cycle includes its
                // start, or bursts at 0 would be lost.
                if ((_cycleFresh ? t >= start : t > start) && t <= end)
                    for (int i = 0; i < b.count; ++i) Spawn(segmentEndAge - (t - start));
            }
            const double rate = _emission.rateOverTime.Evaluate(_random);
            if (rate > 0.0 && std::isfinite(rate)) {
                // With a carry of 0.4, rate 10 and a 0.25 s segment, 2.9 particles are owed: two
                // are born 0.06 s and 0.16 s into the segment, and 0.9 is carried on.
                const double owed = _rateCarry + rate * segment;
                const double whole = std::floor(owed);
                for (double k = 1.0; k <= whole; ++k) Spawn(segmentEndAge - (k - _rateCarry) / rate);
                _rateCarry = owed - whole;
            }
        }
        _cycleFresh = false;
        elapsed += segment;
        _cycleTime = end;
        if (_cycleTime >= duration) {
            if (!_main.loop) {
                _cycleDone = true;
                _cycleTime = duration;
                return;
            }
            // StartCycle is not used here, because the carried fraction must survive the wrap to
            // keep the rate even.
            _cycleTime = 0.0;
            _cycleFresh = true;
        }
    }
}

void ParticleSystem::Spawn(double age) {
    if (static_cast<int>(_particles.size()) >= _main.maxParticles) return;
    Particle p;
    p.lifetime = _main.startLifetime.Evaluate(_random);
    const float speed = _main.startSpeed.Evaluate(_random);
    p.size = _main.startSize.Evaluate(_random);
    const double duration = std::max(kMinDuration, static_cast<double>(_main.duration));
    // EmitOver advances _cycleTime only after a segment, so all particles of one segment read the
    // gradient at the segment's start.
    p.color = _main.startColor.Evaluate(static_cast<float>(_cycleTime / duration), _random);
    const particles_detail::ShapeSample shape = particles_detail::SampleShape(_shape, _random);
    if (_trails.enabled) {
        p.trailLifetime = std::max(0.0f, p.lifetime * _trails.lifetime.Evaluate(_random));
        p.trailWidth = _trails.widthOverTrail.Evaluate(_random) * p.size;
        p.trailColor = _trails.colorOverLifetime.Evaluate(0.0f, _random);
    }
    const float a = static_cast<float>(std::max(0.0, age));
    // Tested after the random draws, so a particle that is dropped here uses up as many as one
    // that lives. A lifetime of 0 or less is dropped too.
    if (a >= p.lifetime) return;

    Vector3 position = shape.position;
    Vector3 direction = shape.direction;
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = transform().TransformDirection(direction);
    }
    p.velocity = direction * speed;
    p.age = a;
    p.position = position + p.velocity * a;
    if (_trails.enabled) {
        // The trail starts at the birth point with the particle's full age; UpdateTrail then drops
        // that point if it has expired and adds the current position if it is far enough away.
        p.trail[0] = TrailPoint{position, a};
        p.trailCount = 1;
        UpdateTrail(p, 0.0f);
    }
    _particles.push_back(p);
}

void ParticleSystem::UpdateTrail(Particle& p, float dt) const {
    for (int i = 0; i < p.trailCount; ++i) p.trail[static_cast<std::size_t>(i)].age += dt;
    int expired = 0;
    // Points are stored oldest first, so the expired ones form a prefix that can be shifted out in
    // one copy.
    while (expired < p.trailCount && p.trail[static_cast<std::size_t>(expired)].age > p.trailLifetime)
        ++expired;
    if (expired > 0) {
        std::copy(p.trail.begin() + expired, p.trail.begin() + p.trailCount, p.trail.begin());
        p.trailCount = static_cast<std::uint8_t>(p.trailCount - expired);
    }
    const bool far =
        p.trailCount == 0 || Vector3::Distance(p.trail[static_cast<std::size_t>(p.trailCount - 1)].position,
                                               p.position) >= _trails.minVertexDistance;
    if (far) {
        if (p.trailCount == Particle::kMaxTrailPoints) {
            std::copy(p.trail.begin() + 1, p.trail.end(), p.trail.begin());
            --p.trailCount;
        }
        p.trail[p.trailCount++] = TrailPoint{p.position, 0.0f};
    }
    // Only a gradient changes with age; a constant or random colour keeps the value drawn in
    // Spawn.
    if (_trails.colorOverLifetime.mode == ParticleSystemGradientMode::Gradient)
        p.trailColor =
            _trails.colorOverLifetime.gradient.Evaluate(p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f);
}

}  // namespace engine
