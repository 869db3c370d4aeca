/*
 * Each drag event both checks how clean the dish is and moves the brush; there is no per-frame
 * update. Initialize connects the input and Deactivate cuts it. The drag that crosses the clean
 * threshold hands over to the dish and the slide-out tweens, and later drags return at once.
 */
#include "minigames/brushingdishes/BrushController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/brushingdishes/BrushingDishesInputManager.h"
#include "minigames/brushingdishes/DishBehaviour.h"
#include "minigames/shared/mover/SelfRelativeTarget.h"

namespace game::brushingdishes {

namespace {
constexpr float kSlideBackSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.5f;
}  // namespace

void BrushController::Initialize(BrushingDishesInputManager& input) {
    // Dropping the earlier input first keeps a repeated Initialize from handling each event twice.
    // The finished flag is not cleared, so a finished brush stays finished.
    Unsubscribe();
    _brushInputManager = engine::Ref<BrushingDishesInputManager>(input);
    input.OnDrag.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnObjectDragged(e->delta);
    });
    input.OnSelected.Subscribe(*this, [this](const PointerEventPtr&) { OnObjectSelected(); });
    input.OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { OnObjectRelease(); });
    _targetMovementPosition = transform().Position();
}

void BrushController::Unsubscribe() {
    if (BrushingDishesInputManager* input = _brushInputManager.Get()) {
        input->OnDrag.Unsubscribe(*this);
        input->OnSelected.Unsubscribe(*this);
        input->OnReleased.Unsubscribe(*this);
    }
    _brushInputManager = {};
}

void BrushController::Deactivate() {
    _isGameFinished = true;
    // The flag alone blocks only drags; without this, a press or release would still switch the
    // foam and vibrate.
    Unsubscribe();
}

void BrushController::OnObjectSelected() {
    if (engine::GameObject* effect = _brushingEffect.Get()) effect->SetActive(true);
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    if (engine::GameObject* paint = _paintObject.Get()) paint->SetActive(true);
}

void BrushController::OnObjectRelease() {
    if (engine::GameObject* effect = _brushingEffect.Get()) effect->SetActive(false);
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

void BrushController::OnObjectDragged(const engine::Vector2& delta) {
    if (_isGameFinished) return;
    // Copied on each drag, so a counter or bias set after Initialize still reaches the test.
    _clean.Counter = Color;
    _clean.PaintBias = PaintBias;
    const int count = _clean.Count();
    // The even test wins: 0 and 6 give a light impact, 9 a soft one, 7 none.
    if (count % 2 == 0)
        VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    else if (count % 3 == 0)
        VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);

    engine::Transform& t = transform();
    bool finishedNow = false;
    if (_clean.Crossed()) {
        finishedNow = true;
        if (engine::GameObject* effect = _brushingEffect.Get()) effect->SetActive(false);
        // Set before CleanIt(), so anything that call sets off already finds the brush finished.
        // The local finishedNow lets this one drag still run the movement below.
        _isGameFinished = true;
        if (DishBehaviour* dish = _dishBehaviour.Get()) dish->CleanIt();
        // The first goal is fixed here, before this drag's movement: a brush at x = 0.4 goes to
        // -0.6, then to 15. The callback refers to the transform itself, not to a local copy, so
        // it can run after this function has returned.
        engine::Tween::MoveX(t, t.Position().x - 1.0f, kSlideBackSeconds).SetOnComplete([&t] {
            engine::Tween::MoveX(t, kSlideOutX, kSlideOutSeconds);
        });
    }

    const engine::Vector3 p = t.Position();
    _targetMovementPosition = SelfRelativeTarget(p, delta, StepSize, DragPlane::XZ, DragBox{MinX, MaxX, MinZ, MaxZ});
    const float dt = engine::Time::DeltaTime();
    // At dt 0.02 and Smooth 2 the blend covers 0.04 of the way; the damped step then starts from
    // that point, not from p.
    const engine::Vector3 blended = BlendToward(p, _targetMovementPosition, dt * Smooth);
    _finalPosition = finishedNow ? engine::Vector3::SmoothDamp(blended, FinishGamePosition, velocity,
                                                               kFinishSmoothTime, engine::Mathf::Infinity, dt)
                                 : engine::Vector3::SmoothDamp(blended, _targetMovementPosition, velocity,
                                                               SmoothDampTime, engine::Mathf::Infinity, dt);
    t.SetPosition(_finalPosition);
}

}  // namespace game::brushingdishes
