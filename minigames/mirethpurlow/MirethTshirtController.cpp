/*
 * Turns d-pad drags into a target height, eases the shirt towards it frame by frame, and ends the
 * game once the soak is over and the shirt has been lifted out. The drag handler writes just the
 * target, while Update does the easing and tests for the end. The input manager and the shirt must
 * be set before Start, which subscribes and takes the start position once.
 */
#include "minigames/mirethpurlow/MirethTshirtController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/mirethpurlow/MirethPurlowInputManager.h"
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"
#include "minigames/shared/motion/AxisMapping.h"

namespace game::mirethpurlow {

void MirethTshirtController::SetTimerBehaviour(TimerBehaviour& timer) {
    _timerBehaviour = engine::Ref<TimerBehaviour>(timer);
}

void MirethTshirtController::SetInputManager(MirethPurlowInputManager& input) {
    _inputManager = engine::Ref<MirethPurlowInputManager>(input);
}

void MirethTshirtController::Start() {
    if (MirethPurlowInputManager* input = _inputManager.Get()) {
        _subscriptions.push_back(input->OnDrag.Subscribe([this](const engine::Vector3& r) { OnObjectDragged(r); }));
        _subscriptions.push_back(input->OnSelected.Subscribe([this](const engine::Vector3& p) { OnObjectSelected(p); }));
        _subscriptions.push_back(input->OnRelease.Subscribe([this] { OnObjectRelease(); }));
    }
    // The target begins at the shirt's own position, so Update holds the shirt still until the
    // first drag.
    if (engine::Transform* shirt = _tshirt.Get()) _finalPosition = _targetMovementPosition = shirt->Position();
    _startX = _targetMovementPosition.x;
    _referencePointZ = ReferenceHeight(MaxY, MinY);
}

void MirethTshirtController::OnObjectDragged(const engine::Vector3& dpadRatio) {
    if (_isGameFinished) return;
    engine::Transform* shirt = _tshirt.Get();
    if (!shirt) return;
    // The ratio picks a height, not an offset from the current one: with MaxY 1 and MinY -1 the
    // middle is 0, so a ratio.y of 0.5 aims at 0.5.
    _targetMovementPosition = {_startX, ReferenceHeightMap(_referencePointZ, MaxY, MinY, dpadRatio.y),
                               shirt->Position().z};
}

void MirethTshirtController::OnObjectSelected(const engine::Vector3&) {
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
}

void MirethTshirtController::OnObjectRelease() {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
}

void MirethTshirtController::Dispose() {
    _subscriptions.clear();
}

void MirethTshirtController::Update() {
    engine::Transform* shirt = _tshirt.Get();
    if (!shirt) return;
    _finalPosition = _approach.Step(shirt->Position(), _targetMovementPosition, engine::Time::DeltaTime());
    shirt->SetPosition(_finalPosition);
    if (_isGameFinished) return;
    TimerBehaviour* timer = _timerBehaviour.Get();
    // The eased position is tested, not the target, so a quick drag upwards finishes nothing until
    // the shirt itself has risen past -0.2.
    if (!timer || !timer->TimerEnd || shirt->Position().y <= kLiftHeight) return;
    timer->DestroyTimer();
    Dispose();
    if (MirethPurlowMinigameManager* manager = MirethPurlowMinigameManager::Instance.Get()) manager->FinishGame();
    _isGameFinished = true;
}

void MirethTshirtController::MoveFinishPosition() {
    // The members are still read after Destroy, which relies on the destruction waiting for the
    // end of the frame. With the controller gone, Update no longer overwrites the height that the
    // tween sets.
    engine::Object::Destroy(*this);
    Dispose();
    if (engine::Transform* shirt = _tshirt.Get()) engine::Tween::MoveY(*shirt, 0.0f, 0.3f);
}

}  // namespace game::mirethpurlow
