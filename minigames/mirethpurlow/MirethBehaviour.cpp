/*
 * Maps what touches the liquid to effects: markers are looked up on the collider's own object and
 * handled independently, so the shirt's body starts wobble, haptic, timer and splash in one entry
 * while a stain toggles just its plume. Leaving undoes entry, except for the splash, which has no
 * exit step.
 */
#include "minigames/mirethpurlow/MirethBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/mirethpurlow/MirethMarkers.h"

namespace game::mirethpurlow {

void MirethBehaviour::Awake() {
    _timerBehaviour = engine::Ref<TimerBehaviour>(gameObject().GetComponent<TimerBehaviour>());
}

void MirethBehaviour::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (auto* dirt = go.GetComponent<DirtPoint>(); dirt && !dirt->Dripped) dirt->SetDripping(true);
    if (auto* noise = go.GetComponent<NoisePoint>()) {
        // Ten seconds outlast the 3 s soak plus the 4 s late wait, so one unbroken dip needs no
        // restart.
        VibrationManager::ContinuousHaptic(0.65f, 0.48f, 10.0f, engine::Ref<engine::Component>(*this), true);
        noise->Activate();
        if (TimerBehaviour* timer = _timerBehaviour.Get()) timer->Set(true);
    }
    if (auto* splash = go.GetComponent<SplashPoint>()) splash->Activate();
}

void MirethBehaviour::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (auto* dirt = go.GetComponent<DirtPoint>(); dirt && dirt->Dripped) dirt->SetDripping(false);
    if (auto* noise = go.GetComponent<NoisePoint>()) {
        VibrationManager::StopContinuousHaptic();
        VibrationManager::StopAllHaptics();
        noise->Deactivate();
        if (TimerBehaviour* timer = _timerBehaviour.Get()) timer->Set(false);
    }
}

}  // namespace game::mirethpurlow
