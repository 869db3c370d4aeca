#pragma once
// The deep-cleaning spray nozzle, steered by a HoseInputManager: it sprays foam while the finger
// is down and marks the dirty target areas (objects on layer kTargetLayer) its trigger sweeps
// over; from the fifth area on it raises JobDone.
//
// - Start: subscribes to the d-pad's three events; the target is the nozzle's start position; the
//   hit count starts at 0.
// - Press: heavy-impact haptic; a continuous haptic (0.5, 0.35, 25 s, this component as host);
//   the trigger collider on; foam emission 100 per second.
// - Drag with ratio (rx, ry): target world x = MaxX * rx and world y = MaxZ * ry (absolute: a
//   zero ratio aims at x 0, y 0); the target keeps the start z. `MaxZ` bounds the height.
// - Release: the continuous haptic and all haptics stop, soft-impact haptic, the collider off,
//   foam emission 0.
// - Every frame: a damped approach (0.075 s) of the world position toward the target.
// - A collider entering the trigger (so only while the finger is down) whose object is on
//   kTargetLayer: if four or more hits were counted already, JobDone is raised; then the hit is
//   counted, that area's collider is disabled (each area counts once) and the area's first child
//   is shown. JobDone thus comes on the fifth area and on every later one: a level needs at least
//   five areas, and a listener acting on JobDone must be safe to call again.
// - DisableHose(): stops the continuous haptic and all haptics, stops the spray (the collider off,
//   foam emission 0: a finger still down when the hose is put away never lifts for it, its d-pad
//   being switched off) and enables the animator on the nozzle's own object (disabled until then;
//   what it plays is scene data). From then on the nozzle ignores presses and drags.
//
// Editor-set: SetHoseInputManager, SetParticleFoam, SetCollider (the nozzle's trigger, stored
// disabled), MaxX, MaxZ. A missing field is skipped.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game {

class HoseController final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr int kTargetLayer = 8;
    static constexpr float kSmoothDampTime = 0.075f;
    static constexpr float kFoamRate = 100.0f;

    struct JobDoneManager {
        int HitCount = 0;
        bool IsFinished() const { return HitCount > 3; }
    };

    engine::Event<> JobDone;
    float MaxX = 1.0f;
    float MaxZ = 1.0f;

    void SetHoseInputManager(HoseInputManager& input) { _hoseInputManager = engine::Ref<HoseInputManager>(input); }
    void SetParticleFoam(engine::ParticleSystem& foam) { _particleFoam = engine::Ref<engine::ParticleSystem>(foam); }
    void SetCollider(engine::Collider& collider) { _collider = engine::Ref<engine::Collider>(collider); }

    void DisableHose();

    int HitCount() const { return _jobDoneManager.HitCount; }
    bool IsPutAway() const { return _isGameFinished; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnSelected();
    void OnDrag(const engine::Vector3& ratio);
    void OnRelease();
    void SetFoamRate(float rate);
    void StopSpray();

    engine::Ref<HoseInputManager> _hoseInputManager;
    engine::Ref<engine::ParticleSystem> _particleFoam;
    engine::Ref<engine::Collider> _collider;
    engine::Vector3 _targetMovementPosition;
    DampedApproach _approach{kSmoothDampTime};
    JobDoneManager _jobDoneManager;
    bool _isGameFinished = false;  // put away (DisableHose)
};

}  // namespace game
