/*
 * Switches the shirt's effects on and off for the liquid's trigger, with flags that turn repeated
 * calls into no-ops where a restart would show.
 */
#include "minigames/mirethpurlow/MirethMarkers.h"

#include "engine/tween/Tween.h"

namespace game::mirethpurlow {

void DirtPoint::SetDripping(bool dripping) {
    if (engine::ParticleSystem* plume = ParticleSystem.Get()) plume->Emission().rateOverTime = dripping ? kPlumeRate : 0.0f;
    Dripped = dripping;
}

void NoisePoint::Activate() {
    if (_active) return;
    // Set before the tween runs, so the flag tells the requested state and not how far the 0.5 s
    // ramp has come.
    _active = true;
    engine::Tween::Value(gameObject(), 0.0f, kMagnitude, 0.5f, [this](float v) {
        if (engine::NoiseWarper* noise = _noise.Get()) noise->SetMagnitudeScalar(v);
    });
}

void NoisePoint::Deactivate() {
    if (!_active) return;
    _active = false;
    engine::Tween::Value(gameObject(), kMagnitude, 0.0f, 0.3f, [this](float v) {
        if (engine::NoiseWarper* noise = _noise.Get()) noise->SetMagnitudeScalar(v);
    });
}

void SplashPoint::Activate() {
    if (engine::GameObject* splash = _splash.Get()) splash->SetActive(true);
}

}  // namespace game::mirethpurlow
