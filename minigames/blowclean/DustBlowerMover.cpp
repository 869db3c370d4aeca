/*
 * Turns the finger's press, drag and release into the blower's movement, its effects and the
 * switching on of the magnet. A drag sets the target and moves part of the way at once; Update
 * then eases the rest, so the blower glides on after the finger stops. Both write the same
 * transform and share the target, which Initialize must set first.
 */
#include "minigames/blowclean/DustBlowerMover.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/time/Time.h"
#include "minigames/blowclean/DustBlowerInputManager.h"
#include "minigames/blowclean/DustBlowerMagnet.h"

namespace game::blowclean {

void DustBlowerMover::Initialize(const engine::Ref<DustBlowerInputManager>& collectHairsInputManager,
                                 const engine::Ref<DustBlowerMagnet>& dustBlowerMagnet) {
    _collectHairsInputManager = collectHairsInputManager;
    _dustBlowerMagnet = dustBlowerMagnet;
    if (DustBlowerInputManager* input = collectHairsInputManager.Get()) {
        // The handlers capture this, so the returned subscriptions are kept as members and
        // Dispose() resets them.
        _selected = input->OnSelected.Subscribe([this](const PointerEventPtr&) { OnObjectSelected(); });
        _dragged = input->OnDrag.Subscribe([this](const engine::Vector3& delta) { OnObjectDragged(delta); });
        _released = input->OnRelease.Subscribe([this](const PointerEventPtr&) { OnObjectReleased(); });
        _subscribed = true;
    } else {
        engine::log::Error("DustBlowerMover: no input; the blower does not follow the finger");
    }
    // Aiming at the present position keeps the blower still until the first drag; the field's zero
    // default would pull it toward the world origin.
    _targetMovementPosition = transform().Position();
    _initialized = true;
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(false);
}

void DustBlowerMover::Dispose() {
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(false);
    _selected.Reset();
    _dragged.Reset();
    _released.Reset();
    _subscribed = false;
}

void DustBlowerMover::OnObjectSelected() {
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(true);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    // The long duration stands for "until release": OnObjectReleased ends it by stopping all
    // haptics.
    VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, kHapticSeconds,
                                       engine::Ref<engine::Component>(*this), true);
    if (DustBlowerMagnet* magnet = _dustBlowerMagnet.Get()) magnet->Enable();
}

void DustBlowerMover::OnObjectDragged(const engine::Vector3& delta) {
    const engine::Vector3 p = transform().Position();
    // The target is rebuilt from the present position, so what was left of an earlier drag is
    // dropped. From (0, 1, 0), a drag of (50, -20) at step 0.01 aims at (0.5, 1, -0.2) if the box
    // allows; with dt 0.02 and smooth 10 the blower covers 0.2 of that, to (0.1, 1, -0.04).
    _targetMovementPosition = SelfRelativeTarget(p, {delta.x, delta.y}, _stepSize, DragPlane::XZ, _box);
    const float fraction = std::min(engine::Time::DeltaTime() * _smooth, 1.0f);
    transform().SetPosition(BlendToward(p, _targetMovementPosition, fraction));
}

void DustBlowerMover::OnObjectReleased() {
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(false);
    // Stopping comes first, so that it cannot cut off the release impact that follows.
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

void DustBlowerMover::Update() {
    if (!_initialized) return;
    transform().SetPosition(engine::Vector3::SmoothDamp(transform().Position(), _targetMovementPosition,
                                                        velocity, _smoothDampTime, engine::Mathf::Infinity,
                                                        engine::Time::DeltaTime()));
}

}  // namespace game::blowclean
