#pragma once
// The marker components on the shirt's colliders that the liquid (MirethBehaviour) reacts to:
//
// DirtPoint    a stain: its plume (a particle system of the stain's colour) bleeds into the water
//              while the stain is in the liquid (emission 200 per second; Dripped set).
// NoisePoint   the shirt's wobble: Activate(), when not active, tweens the noise warp's magnitude
//              from 0 to 0.09 over 0.5 s; Deactivate(), when active, from 0.09 to 0 over 0.3 s (a
//              running tween is not cancelled).
// SplashPoint  Activate() shows its splash particle object (never hidden again).
//
// Editor-set: DirtPoint::SetParticleSystem, NoisePoint::SetNoise, SplashPoint::SetSplash.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/deform/NoiseWarper.h"
#include "engine/particles/ParticleSystem.h"

namespace game::mirethpurlow {

class DirtPoint final : public engine::Component {
public:
    static constexpr float kPlumeRate = 200.0f;

    bool Dripped = false;
    void SetParticleSystem(engine::ParticleSystem& p) { ParticleSystem = engine::Ref<engine::ParticleSystem>(p); }
    // Turns the plume on (200 per second) or off.
    void SetDripping(bool dripping);

    engine::Ref<engine::ParticleSystem> ParticleSystem;
};

class NoisePoint final : public engine::Component {
public:
    static constexpr float kMagnitude = 0.09f;

    void SetNoise(engine::NoiseWarper& noise) { _noise = engine::Ref<engine::NoiseWarper>(noise); }
    void Activate();
    void Deactivate();
    bool IsActive() const { return _active; }

private:
    engine::Ref<engine::NoiseWarper> _noise;
    bool _active = false;
};

class SplashPoint final : public engine::Component {
public:
    void SetSplash(engine::GameObject& splash) { _splash = engine::Ref<engine::GameObject>(splash); }
    void Activate();

private:
    engine::Ref<engine::GameObject> _splash;
};

}  // namespace game::mirethpurlow
