/*
 * Turns press, drag and release events into the movement of an eraser, with haptics and crumbs to
 * match. A drag event sets a target position and Update carries the object toward it frame by
 * frame, so the two halves meet in _targetMovementPosition. Initialize has to subscribe the
 * handlers and SetReadyForScene's entry has to end before drags have an effect. The clean test
 * runs inside the drag handler, so a level can finish during a drag but not while the eraser is
 * merely gliding.
 */
#include "minigames/cleanclassroom/EraseDeskEraserBehaviour.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/cleanclassroom/EraseDeskInputManager.h"
#include "minigames/shared/mover/SelfRelativeTarget.h"

namespace game::cleanclassroom {

namespace {
constexpr float kEnterSeconds = 0.3f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideOutX = 15.0f;
}  // namespace

void EraseDeskEraserBehaviour::Initialize(EraseDeskInputManager& input) {
    // Dropping earlier subscriptions first means a repeated call does not leave handlers on the
    // previous input.
    Unsubscribe();
    _brushInputManager = engine::Ref<EraseDeskInputManager>(input);
    input.OnDrag.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnObjectDragged(e->delta);
    });
    input.OnSelected.Subscribe(*this, [this](const PointerEventPtr&) { OnObjectSelected(); });
    input.OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { OnObjectRelease(); });
    _targetMovementPosition = transform().Position();
}

void EraseDeskEraserBehaviour::Unsubscribe() {
    // The reference is empty before the first Initialize and after an earlier call, so
    // unsubscribing twice does nothing.
    if (EraseDeskInputManager* input = _brushInputManager.Get()) {
        input->OnDrag.Unsubscribe(*this);
        input->OnSelected.Unsubscribe(*this);
        input->OnReleased.Unsubscribe(*this);
    }
    _brushInputManager = {};
}

void EraseDeskEraserBehaviour::SetReadyForScene() {
    engine::Transform& t = transform();
    // The target is reset before Enable is set: the one stored by Initialize is the place before
    // the entry, and Update would pull the eraser back there.
    const auto arrive = [this] {
        _targetMovementPosition = transform().Position();
        Enable = true;
    };
    const engine::Transform* board = _targetBoardEraserLocation.Get();
    if (EraserType == EraserType::BoardEraser && board) {
        engine::Tween::Rotate(t, board->EulerAngles(), kEnterSeconds);
        // Both tweens last equally long and the callback hangs on one of them, so arrive runs
        // once.
        engine::Tween::Move(t, board->Position(), kEnterSeconds).SetOnComplete(arrive);
    } else {
        // A board eraser without a location set also enters this way.
        engine::Tween::MoveX(t, 0.0f, kEnterSeconds).SetEase(engine::Ease::OutCubic).SetOnComplete(arrive);
    }
}

void EraseDeskEraserBehaviour::Deactivate() {
    // Initialize does not clear this flag, so subscribing again does not bring a finished eraser
    // back.
    _isGameFinished = true;
    Unsubscribe();
}

void EraseDeskEraserBehaviour::SetParticles(bool isActive) {
    for (const auto& p : Particles)
        if (engine::ParticleSystem* system = p.Get()) system->gameObject().SetActive(isActive);
}

void EraseDeskEraserBehaviour::HandleParticlesEmission(float percentage, float rate) {
    // Emission needs active objects, so even a rate of 0 switches them on; hiding them takes a
    // later SetParticles(false).
    SetParticles(true);
    _currentRate = engine::Mathf::Lerp(0.0f, rate, engine::Mathf::Clamp01(percentage));
    for (const auto& p : Particles)
        if (engine::ParticleSystem* system = p.Get()) system->Emission().rateOverTime = _currentRate;
}

void EraseDeskEraserBehaviour::OnObjectSelected() {
    if (!Enable) return;
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    _continuousPlaying = true;
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
}

void EraseDeskEraserBehaviour::OnObjectRelease() {
    if (!Enable) return;
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(false);
    HandleParticlesEmission(0.0f, 0.0f);
    _continuousPlaying = false;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
}

void EraseDeskEraserBehaviour::OnObjectDragged(const engine::Vector2& delta) {
    if (_isGameFinished || !Enable) return;
    if (_continuousPlaying) {
        // Leftward and purely vertical drags count as 1, a faint tick: a desk eraser gives 0.6 x 1
        // / 30 = 0.02, while 15 to the right gives 0.3 and 30 or more gives 0.6.
        const float d = delta.x > 0.0f ? delta.x : 1.0f;
        if (EraserType == EraserType::BoardEraser)
            VibrationManager::TransientVibration(0.45f * std::min(d, 40.0f) / 40.0f, 0.25f);
        else
            VibrationManager::TransientVibration(0.6f * std::min(d, 30.0f) / 30.0f, 0.3f);
    }
    _clean.Counter = ChangeCounter;
    _clean.PaintBias = PaintBias;
    if (_clean.Crossed()) {
        // Deactivate comes before OnFinished is raised, so no later drag can reach the test and
        // raise it again.
        Deactivate();
        HandleParticlesEmission(0.0f, 0.0f);
        engine::Transform& t = transform();
        // The first step is relative and the second absolute: from x = 0.4 it goes to -0.6, then
        // to 15. OnFinished does not wait for either.
        engine::Tween::MoveX(t, t.Position().x - 1.0f, kSlideSeconds).SetOnComplete([&t] {
            engine::Tween::MoveX(t, kSlideOutX, kSlideSeconds);
        });
        OnFinished.Raise();
        return;
    }
    const DragPlane plane = PositionSet == PositionSet::AxisY ? DragPlane::XY : DragPlane::XZ;
    // The target is measured from where the eraser is now, not from the previous target, so
    // several drags within one frame do not add up; the last one counts.
    _targetMovementPosition =
        SelfRelativeTarget(transform().Position(), delta, StepSize, plane, DragBox{MinX, MaxX, MinYZ, MaxYZ});
}

void EraseDeskEraserBehaviour::Update() {
    if (!Enable || _isGameFinished) return;
    engine::Transform& t = transform();
    const engine::Vector3 p = t.Position();
    _finalPosition = BlendToward(p, _targetMovementPosition, engine::Time::DeltaTime() * Smooth);
    if (_finalPosition == p) {
        HandleParticlesEmission(0.0f, 0.0f);
        // This has to follow HandleParticlesEmission, which switches the particle objects on.
        if (EraserType == EraserType::BoardEraser) SetParticles(false);
    } else if (EraserType == EraserType::DeskEraser) {
        HandleParticlesEmission(1.0f, kCrumbRate);
    } else {
        SetParticles(true);
    }
    t.SetPosition(_finalPosition);
}

}  // namespace game::cleanclassroom
