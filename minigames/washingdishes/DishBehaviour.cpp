/*
 * Turns the dish with the finger's drags and reports it washed once its change counter passes the
 * clean test. Initialize ties it to the input's three events, but the handlers do nothing until
 * Enable is set, so dishes still waiting can all listen to the same input.
 */
#include "minigames/washingdishes/DishBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/washingdishes/WashingDishesInputManager.h"

namespace game::washingdishes {

void DishBehaviour::Initialize(WashingDishesInputManager& input) {
    // Drops the subscriptions to an earlier input first, so a second call does not make the dish
    // react twice to a drag.
    DeActivateControls();
    _inputManager = engine::Ref<WashingDishesInputManager>(input);
    input.OnDrag.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnDragged(e->position);
    });
    input.OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { OnReleased(); });
    input.OnSelected.Subscribe(*this, [this](const PointerEventPtr& e) {
        if (e) OnSelected(e->position);
    });
}

void DishBehaviour::DeActivateControls() {
    if (WashingDishesInputManager* input = _inputManager.Get()) {
        input->OnDrag.Unsubscribe(*this);
        input->OnReleased.Unsubscribe(*this);
        input->OnSelected.Unsubscribe(*this);
    }
    _inputManager = {};
}

void DishBehaviour::OnSelected(const engine::Vector2& position) {
    if (!Enable) return;
    _firstPos = position;
}

void DishBehaviour::OnReleased() {
    if (!Enable) return;
    _rotatingRight = false;
    _rotatingLeft = false;
}

// Distances are measured from the screen's origin: a press at (300, 400) is 500 away, so a drag to
// (600, 800), 1000 away, locks to the right. Each lock blocks the other branch until OnReleased
// clears both.
void DishBehaviour::HandleRotation() {
    const float last = _lastPos.Magnitude();
    const float first = _firstPos.Magnitude();
    if (last >= first && !_rotatingLeft) {
        _rotatingRight = true;
        if (WashingSpeed < 0.0f) WashingSpeed = -WashingSpeed;
    }
    if (last < first && !_rotatingRight) {
        _rotatingLeft = true;
        if (WashingSpeed > 0.0f) WashingSpeed = -WashingSpeed;
    }
}

void DishBehaviour::OnDragged(const engine::Vector2& position) {
    if (!Enable) return;
    _lastPos = position;
    HandleRotation();
    transform().Rotate(engine::Vector3(0.0f, 0.0f, WashingSpeed * engine::Time::DeltaTime()));

    // The threshold gets its counter and limit before Count and Crossed read them.
    _clean.Counter = ChangeCounter;
    _clean.PaintBias = kCleanBias;
    if (_clean.Count() % 2 == 0) VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    if (!_clean.Crossed()) return;
    if (engine::GameObject* dirt = DirtyPlane.Get()) dirt->SetActive(false);
    // The delayed call belongs to this object. By the time OnWashed is raised, IsWashed has
    // already been true for the length of the delay.
    engine::Tween::DelayedCall(gameObject(), kWashedDelaySeconds, [this] {
        if (engine::GameObject* sparkle = CleanParticle.Get()) sparkle->SetActive(true);
        OnWashed.Raise();
    });
}

}  // namespace game::washingdishes
