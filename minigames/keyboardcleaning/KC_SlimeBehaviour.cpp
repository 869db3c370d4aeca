/*
 * Turns drag deltas into blend shape weights and moves the slime one way through Apply, Remove and
 * Finish. A drag runs MeasureDrag, ApplyValueToBlend and EvaluateResult in one call chain, so the
 * state can change in the middle of a drag event. After that, Update reads the press flag that
 * Click and Release set, and the bend clip's end event finishes the work. Initialize has to run
 * first, since it makes the subscriptions.
 */
#include "minigames/keyboardcleaning/KC_SlimeBehaviour.h"

#include <cmath>
#include <numeric>

#include "core/haptics/VibrationManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/keyboardcleaning/KC_InputManager.h"
#include "minigames/keyboardcleaning/KC_MinigameManager.h"

namespace game::keyboardcleaning {

void KC_SlimeBehaviour::Initialize() {
    _totalShapeValue = 0.0f;
    _clicked = false;
    if (KC_InputManager* input = _blendShapeNoticer.Get()) {
        input->OnDragged.Subscribe(*this, [this](engine::Vector2 d) { MeasureDrag(d); });
        input->OnSelected.Subscribe(*this, [this] { Click(); });
        input->OnRelease.Subscribe(*this, [this] { Release(); });
    }
    if (AnimEventTriggerDetector* relay = _animEvent.Get())
        relay->AnimEventOccuredNonParam.Subscribe(*this, [this] { BendAnimEnd(); });
}

// A diagonal drag stretches two shapes. If the first one passes the limit, the second call still
// changes its weight, but EvaluateResult's own state check keeps the switch from happening twice.
void KC_SlimeBehaviour::MeasureDrag(engine::Vector2 d) {
    if (_state != State::Apply) return;
    if (d.x > 0.0f) ApplyValueToBlend(1, std::fabs(d.x));
    if (d.x < 0.0f) ApplyValueToBlend(0, std::fabs(d.x));
    if (d.y > 0.0f) ApplyValueToBlend(3, std::fabs(d.y));
    if (d.y < 0.0f) ApplyValueToBlend(2, std::fabs(d.y));
}

void KC_SlimeBehaviour::ApplyValueToBlend(int index, float value) {
    Vibrate();
    // A drag of 0.03 screen widths asks for a step of 36; 0.05 would give 60 and is cut to 50.
    const float step = engine::Mathf::Clamp(kDeltaToValueFactor * value, 0.0f, kMaxStep);
    float& weight = _shapeValues[static_cast<std::size_t>(index)];
    const float smoothed = engine::Mathf::SmoothDamp(weight, weight + step, velocity, kSmoothTime,
                                                     engine::Mathf::Infinity, engine::Time::DeltaTime());
    weight = engine::Mathf::Clamp(smoothed, 0.0f, 100.0f);
    if (auto* slime = _blendReadySlime.Get()) slime->SetBlendShapeWeight(index, weight);
    EvaluateResult();
}

float KC_SlimeBehaviour::TotalShapeValues() const {
    return std::accumulate(_shapeValues.begin(), _shapeValues.end(), 0.0f);
}

void KC_SlimeBehaviour::EvaluateResult() {
    if (_state != State::Apply) return;
    _totalShapeValue = TotalShapeValues();
    // Four full shapes give 400, so each of them has to be above 92: three at 100 and one at 92
    // make exactly 392 and do not pass.
    if (_totalShapeValue <= kMaxBlendShapeValue) return;
    if (auto* slime = _blendReadySlime.Get()) slime->gameObject().SetActive(false);
    if (auto* dirt = _dirtsContainer.Get()) dirt->SetActive(false);
    _state = State::Remove;
    if (auto* bent = _animReadySlime.Get()) {
        bent->gameObject().SetActive(true);
        bent->Play("Slime_Bend");
        bent->SetSpeed(0.0f);
    }
    // The finger that finished the stretch can still be down; without this reset the bend would
    // start under it at once.
    _clicked = false;
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
}

void KC_SlimeBehaviour::Update() {
    if (_state != State::Remove) return;
    // Set anew each frame, but only in Remove, so it does not overwrite the kRemoveSpeed that
    // BendAnimEnd sets.
    if (auto* bent = _animReadySlime.Get()) bent->SetSpeed(_clicked ? kBendSpeed : 0.0f);
    if (_clicked) Vibrate();
}

void KC_SlimeBehaviour::BendAnimEnd() {
    // Only the end of the bend counts: the removal clip's own events pay nothing again.
    if (_state != State::Remove) return;
    _state = State::Finish;
    if (auto* manager = KC_MinigameManager::Instance.Get()) manager->GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (auto* bent = _animReadySlime.Get()) {
        bent->SetSpeed(kRemoveSpeed);
        bent->SetTrigger("RemoveEnd");
    }
    if (auto* input = _blendShapeNoticer.Get()) input->DisableInput();
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    WorkCompleted.Raise();
}

void KC_SlimeBehaviour::Vibrate() {
    if (!_vibrateEnabled) return;
    _vibrateEnabled = false;
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    engine::Tween::DelayedCall(gameObject(), 0.2f, [this] { _vibrateEnabled = true; });
}

}  // namespace game::keyboardcleaning
