/*
 * Runs one round of the dishwasher game, from emptying part of the rack to reporting the win. Init
 * puts every dish in its slot, takes out the ones the level lists and sets a goal; each GetScore
 * call then moves a counter towards that goal, and reaching it leads to Win. The counter starts at
 * 1, so the goal is always one more than the number of dishes to put back. Taking out, shaking and
 * finishing all run on delayed calls, with flags that keep the shake, the tutorial and the win
 * from starting twice.
 */
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"

#include <algorithm>
#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "minigames/fitinthedishwasher/DragObject.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherMiniGameManager.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "ui/FeedbackType.h"

namespace game::fitinthedishwasher {

void FitInTheDishwasherController::Init(int levelIndex) {
    Instance = engine::Ref<FitInTheDishwasherController>(*this);
    if (const engine::Camera* camera = miniGameCamera.Get()) defCameraRot = camera->transform().Rotation();

    // The drag component is initialised before the dish moves, because it takes its carry height
    // from the current position; swapping the two steps would measure from the slot instead. Only
    // the position is set here, so the dish keeps whatever rotation it has.
    for (const auto& ref : objectToFits) {
        ObjectToFit* dish = ref.Get();
        if (!dish) continue;
        if (auto* drag = dish->gameObject().GetComponent<DragObject>()) drag->Init(miniGameCamera);
        if (const engine::Transform* slot = dish->placedLocation.Get())
            dish->transform().SetPosition(slot->Position());
        dish->placed = true;
    }

    // Counter and goal start equal, so an early return below leaves a goal that GetScore steps
    // past: its first call makes the counter 2, which no longer equals 1.
    _pointCounter = 1;
    _targetPoint = 1;
    if (_levels.empty()) {
        engine::log::Error("FitInTheDishwasherController: no levels; nothing to place");
        return;
    }
    const auto& level =
        _levels[static_cast<std::size_t>(stage::WrapVariant(levelIndex, static_cast<int>(_levels.size())))];
    std::vector<int> taken;
    for (const int index : level.ObjectsToActivateIndex) {
        // The range test comes first so that the null test after it cannot index outside the
        // vector.
        if (index < 0 || index >= static_cast<int>(objectToFits.size()) ||
            !objectToFits[static_cast<std::size_t>(index)]) {
            engine::log::Error(
                "FitInTheDishwasherController: level lists dish {}, which the rack does not hold ({} dishes)",
                index, objectToFits.size());
            continue;
        }
        // A repeated index would raise the goal without adding a dish to put back, and the round
        // could not be won.
        if (std::find(taken.begin(), taken.end(), index) != taken.end()) continue;
        taken.push_back(index);
        ObjectToFit& dish = *objectToFits[static_cast<std::size_t>(index)];
        TakeOut(dish, true);
        dish.transform().SetParent(_unplacedObjectsParent.Get(), true);
    }
    // For a level listing 0, 4 and 2, taken holds three entries and the goal is 4; three drops
    // move the counter 1, 2, 3, 4 and the last one wins.
    _targetPoint = static_cast<int>(taken.size()) + 1;

    if (engine::Animator* animator = _startFinishAnimator.Get()) animator->SetTrigger(_enter);
    if (EasyTutorialHandler* tutorial = _easyTutorialHandler.Get())
        tutorial->ShowTutorial(0, kTutorialDelaySeconds);
}

void FitInTheDishwasherController::TakeOut(ObjectToFit& dish, bool turn) {
    dish.gameObject().SetActive(false);
    if (const engine::Transform* outside = dish.unplacedLocation.Get()) {
        if (turn)
            dish.transform().SetPositionAndRotation(outside->Position(), outside->Rotation());
        else
            dish.transform().SetPosition(outside->Position());
    }
    // Must be cleared before the dish is played, since ObjectToFit ignores its slot's trigger
    // while placed is true.
    dish.placed = false;
    // The callback runs a second later, so it holds a Ref and looks the dish up again instead of
    // keeping the plain reference.
    const engine::Ref<ObjectToFit> ref(dish);
    engine::Tween::DelayedCall(gameObject(), kReappearSeconds, [ref] {
        if (ObjectToFit* d = ref.Get()) d->gameObject().SetActive(true);
    });
}

void FitInTheDishwasherController::TutorialFinish() {
    EasyTutorialHandler* tutorial = _easyTutorialHandler.Get();
    // Without a handler the flag stays false, so a handler set later can still be dismissed.
    if (!tutorial || _tutorialFinished) return;
    _tutorialFinished = true;
    tutorial->Finish();
}

void FitInTheDishwasherController::ObObjectReleasedFail() {
    VibrationManager::Vibrate(HapticFeedbackTypes::Failure);
    engine::Camera* camera = miniGameCamera.Get();
    // The haptic above plays on each failed drop, but a second shake is refused while one runs;
    // otherwise it would read its start angles from a camera already tilted.
    if (_isCameraShaking || !camera) return;
    _isCameraShaking = true;
    const engine::Ref<engine::Transform> view(camera->transform());
    const engine::Vector3 start = camera->transform().EulerAngles();
    engine::Tween::Value(gameObject(), start.z, kShakeAngle, kShakeSeconds,
                         [view, start](float z) {
                             if (engine::Transform* t = view.Get()) t->SetEulerAngles({start.x, start.y, z});
                         })
        .SetEase(engine::Ease::Shake)
        .SetOnComplete([this, view] {
            // Restores the rotation kept by Init, so small errors from the angle tween do not add
            // up over many shakes. The flag stays set for the rest as well, about 0.3 + 0.1 = 0.4
            // s in all.
            if (engine::Transform* t = view.Get()) t->SetRotation(defCameraRot);
            engine::Tween::DelayedCall(gameObject(), kShakeRestSeconds, [this] { _isCameraShaking = false; });
        });
}

void FitInTheDishwasherController::GetScore() {
    ++_pointCounter;
    // The test is for equality, so the goal has to be set before the drops that count towards it.
    if (_pointCounter == _targetPoint) Win();
}

void FitInTheDishwasherController::Win() {
    if (_gameFinished) return;
    _gameFinished = true;
    if (FitInTheDishwasherMiniGameManager* manager = _manager.Get())
        manager->GainScore(kWinScore, FeedbackType::SmallFeedback);
    for (const auto& ref : objectToFits)
        if (ObjectToFit* dish = ref.Get()) dish->transform().SetParent(_placedObjectsParent.Get(), true);
    // The two delays are nested, so the game is reported finished about 0.1 + 1.0 = 1.1 s after
    // the win, leaving the exit animation a second to play.
    engine::Tween::DelayedCall(gameObject(), kExitDelaySeconds, [this] {
        if (engine::Animator* animator = _startFinishAnimator.Get()) animator->SetTrigger(_exit);
        engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] {
            if (FitInTheDishwasherMiniGameManager* manager = _manager.Get())
                manager->FinishMiniGame(true, std::nullopt);
        });
    });
}

void FitInTheDishwasherController::SetRandomItems() {
    ActivateUniqueRandomObjects(5);
}

void FitInTheDishwasherController::ActivateUniqueRandomObjects(int count) {
    _targetPoint = count;
    std::vector<ObjectToFit*> inRack;
    for (const auto& ref : objectToFits)
        if (ObjectToFit* dish = ref.Get(); dish && dish->placed) inRack.push_back(dish);
    // The count includes the counter's starting 1, so 5 means four dishes.
    const int wanted = count - 1;
    if (static_cast<int>(inRack.size()) < wanted) {
        engine::log::Warn(
            "FitInTheDishwasherController: {} dishes in the rack, fewer than the {} to take out",
            inRack.size(), wanted);
        // Lowers the goal to what can be reached: with the counter at 1 and two dishes in the rack
        // it becomes 3.
        _targetPoint = _pointCounter + static_cast<int>(inRack.size());
    }
    // A uniform pick among the dishes still in the rack: the same odds as drawing any dish until
    // one in the rack comes up, without the endless draw when none is left.
    for (int i = 0; i < wanted && !inRack.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(inRack.size())));
        TakeOut(*inRack[pick], false);
        // Removing the pick keeps it from being drawn again; with eight dishes in the rack the
        // four draws choose among 8, 7, 6 and 5.
        inRack.erase(inRack.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace game::fitinthedishwasher
