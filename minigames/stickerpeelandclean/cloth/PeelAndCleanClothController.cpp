/*
 * Follows the finger with the cloth from the input's events and ends the stage once. A press turns
 * on the painting tool, each drag moves the cloth and then reads the dirt count, and a release
 * touches only the haptics. Initialize has to come before Activate, because Activate needs the
 * stored input to switch its surface on.
 */
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/mover/SelfRelativeTarget.h"
#include "minigames/shared/paint/PaintThreshold.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothInput.h"

namespace game::stickerpeelandclean {

namespace {
constexpr float kTickIntensity = 0.2f;
constexpr float kTickSharpestDy = 35.0f;
constexpr float kExitPop = 0.01f;
constexpr float kExitPopSeconds = 0.1f;
constexpr float kExitLift = 0.1f;
constexpr float kExitLiftSeconds = 0.2f;
constexpr float kExitShrinkSeconds = 0.15f;
}  // namespace

float PeelAndCleanClothController::DragSharpness(float dy) {
    // A dy of 7 gives 0.2 and 70 is capped at 35 and gives 1; a still or downward move counts as 1
    // pixel, about 0.029.
    if (dy <= 0.0f)
        dy = 1.0f;
    else if (dy >= kTickSharpestDy)
        dy = kTickSharpestDy;
    return dy / kTickSharpestDy;
}

void PeelAndCleanClothController::Initialize(PeelAndCleanClothInput& input) {
    // Runs before the reference is replaced, since it reaches the old input only through that
    // reference.
    Unsubscribe();
    _clothInputManager = engine::Ref<PeelAndCleanClothInput>(input);
    input.OnDrag.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnDrag(e->delta);
    });
    input.OnSelected.Subscribe(*this, [this](const PointerEventPtr&) { OnSelected(); });
    input.OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { OnRelease(); });
    _targetMovementPosition = transform().Position();
}

void PeelAndCleanClothController::Activate() {
    gameObject().SetActive(true);
    if (PeelAndCleanClothInput* input = _clothInputManager.Get())
        input->gameObject().SetActive(true);
    else
        engine::log::Error("PeelAndCleanClothController on '{}' was activated without an input",
                           gameObject().Name());
}

void PeelAndCleanClothController::Deactivate() {
    PeelAndCleanClothInput* input = _clothInputManager.Get();
    // Drags set the position directly, so they are cut off before the lift starts moving the same
    // transform.
    Unsubscribe();
    if (input) input->gameObject().SetActive(false);

    engine::Transform& t = transform();
    const engine::Vector3 popped = t.LocalScale() + engine::Vector3(kExitPop, kExitPop, kExitPop);
    engine::Tween::Scale(t, popped, kExitPopSeconds);
    // The pop ends at 0.1 s and the lift at 0.2 s, so the shrink never competes with the pop for
    // the scale. The callback holds the transform by reference and relies on the cloth still
    // existing then.
    engine::Tween::MoveY(t, t.Position().y + kExitLift, kExitLiftSeconds).SetOnComplete([&t] {
        engine::Tween::Scale(t, engine::Vector3::zero, kExitShrinkSeconds).SetEase(engine::Ease::OutExpo);
    });
}

void PeelAndCleanClothController::Unsubscribe() {
    if (PeelAndCleanClothInput* input = _clothInputManager.Get()) {
        input->OnDrag.Unsubscribe(*this);
        input->OnSelected.Unsubscribe(*this);
        input->OnReleased.Unsubscribe(*this);
    }
}

void PeelAndCleanClothController::OnSelected() {
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    if (engine::GameObject* paint = _paintObject.Get()) paint->SetActive(true);
    _continuousPlaying = true;
}

void PeelAndCleanClothController::OnDrag(const engine::Vector2& movement) {
    if (_continuousPlaying) VibrationManager::TransientVibration(kTickIntensity, DragSharpness(movement.y));

    engine::Transform& t = transform();
    const engine::Vector3 current = t.Position();
    // Aims from the current position, not the old target, so unfinished distance is dropped. With
    // step 0.015, smooth 20 and a 1/60 s frame, 10 pixels aim 0.15 away and move a third of it,
    // 0.05.
    _targetMovementPosition =
        SelfRelativeTarget(current, movement, _stepSize, DragPlane::XZ, DragBox{MinX, MaxX, MinY, MaxY});
    t.SetPosition(BlendToward(current, _targetMovementPosition, engine::Time::DeltaTime() * _smooth));

    CheckFinished();
}

void PeelAndCleanClothController::CheckFinished() {
    const engine::ChangeCounter* counter = Color.Get();
    if (!counter) {
        if (!_missingCounterLogged)
            engine::log::Error(
                "PeelAndCleanClothController on '{}' has no change counter; the stage cannot finish",
                gameObject().Name());
        _missingCounterLogged = true;
        return;
    }
    // A counter that has not counted yet reads 0: that is not a clean surface.
    if (_isVacuumFinished || !PaintThreshold::IsBelow(counter, _paintBias)) return;
    // Set before raising, so a listener that leads back here cannot raise the event again.
    _isVacuumFinished = true;
    OnFinished.Raise();
}

void PeelAndCleanClothController::OnRelease() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    // Comes after the stops, which could otherwise cut it short.
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    _continuousPlaying = false;
}

}  // namespace game::stickerpeelandclean
