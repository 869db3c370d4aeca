/*
 * Turns d-pad events into short tweens of a spline follower's fraction, with a haptic held from
 * press to release. The pad must be set before Init, which subscribes to it, while the follower is
 * looked up at each drag.
 */
#include "minigames/vaseclean/BrushController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/vaseclean/InputController.h"

namespace game::vaseclean {

void BrushController::SetInputController(InputController& input) {
    _inputController = engine::Ref<InputController>(input);
}

void BrushController::SetSplineFollower(engine::SplineFollower& follower) {
    _splineFollower = engine::Ref<engine::SplineFollower>(follower);
}

void BrushController::Init() {
    // The flag is set only after subscribing, so an Init that found no pad can be repeated once
    // one is set.
    if (_subscribed) return;
    InputController* input = _inputController.Get();
    if (!input) {
        engine::log::Error("BrushController: no d-pad; the brush does not move");
        return;
    }
    input->OnSelected.Subscribe(*this, [this](const engine::Vector3&) { OnSelected(); });
    input->OnDrag.Subscribe(*this, [this](const engine::Vector3& ratio) { OnDrag(ratio); });
    input->OnRelease.Subscribe(*this, [this] { OnRelease(); });
    _subscribed = true;
}

void BrushController::OnSelected() {
    VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, kHapticSeconds,
                                       engine::Ref<engine::Component>(*this), true);
}

void BrushController::OnDrag(const engine::Vector3& ratio) {
    engine::SplineFollower* follower = _splineFollower.Get();
    if (!follower) return;
    // Cancelled before the fraction is read, so two tweens never write it at once and the new step
    // starts from the point reached.
    _moveTween.Cancel(false);
    const auto from = static_cast<float>(follower->Percent());
    // From 0.5, a ratio of 0.6 gives 0.5 - 0.04 = 0.46.
    const float to = from + ratio.y * kPathPerRatio;
    // The callback holds a Ref and checks it at each step, since the follower may go away during
    // the tween.
    const engine::Ref<engine::SplineFollower> target(*follower);
    _moveTween = engine::TweenWrapper(engine::Tween::Value(gameObject(), from, to, kMoveSeconds,
                                                           [target](float value) {
                                                               if (engine::SplineFollower* f = target.Get())
                                                                   f->SetPercent(value);
                                                           }),
                                      gameObject());
}

// The running tween is left alone, so the brush still finishes its last step.
void BrushController::OnRelease() {
    VibrationManager::StopAllHaptics();
}

}  // namespace game::vaseclean
