#pragma once
// The dishwasher mini-game's logic; the dishes reach it through the static Instance.
//
// Init(levelIndex), in this order:
//   1. Instance = this; the camera's rotation is kept (restored after each shake).
//   2. Every dish is reset: its DragObject is initialised with the camera (the carry height is
//      taken from where the dish stands now), it moves to its slot's position and is placed.
//   3. The placement counter starts at 1.
//   4. The level at levelIndex modulo the level count: the goal is 1 + the number of dishes it
//      takes out. Each one, in list order, is hidden, laid at its outside pose (position and
//      rotation), no longer placed, re-parented under the outside parent keeping its world pose,
//      and shown again 1 s later. An index that names no dish is logged and skipped, and a dish
//      listed twice is taken out (and counted) once: a level can always be finished. A level
//      that lists no dish never wins (the counter is tested only after a drop).
//   5. "Enter" on the start and finish animator, when there is one.
//   6. The tutorial hand's phase 0 after 2 s, when there is a tutorial handler.
// TutorialFinish(): the first time, with a handler, the hand is dismissed (Finish).
// GetScore(): a dish is in: the counter goes up and, when it reaches the goal, the game is won.
// ObObjectReleasedFail(): the failure haptic and, unless one is running, a camera shake: its z
//   angle tweened to 0.4 degrees over 0.3 s with the shake ease, then its rotation back to the
//   kept one, and another shake possible 0.1 s later.
// Win (once): +130 (SmallFeedback); every dish is re-parented under the rack (keeping its world
//   pose); 0.1 s later "Exit" on the animator; 1 s after that FinishMiniGame(true).
// SetRandomItems(): a goal of 5 and four random dishes still in the rack taken out (no
//   re-parenting, no rotation); with fewer than four in the rack, those that are there, and the
//   goal counts only them.
//
// Timers are delayed calls and tweens bound to this object.
//
// Editor-set: SetManager, miniGameCamera, SetStartFinishAnimator (optional),
// SetEasyTutorialHandler (optional), objectToFits, SetUnplacedObjectsParent,
// SetPlacedObjectsParent, SetLevels.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherLevel.h"
#include "ui/tutorial/EasyTutorialHandler.h"

namespace game::fitinthedishwasher {

class FitInTheDishwasherMiniGameManager;
class ObjectToFit;

class FitInTheDishwasherController final : public engine::Component {
public:
    static constexpr int kWinScore = 130;
    static constexpr float kReappearSeconds = 1.0f;
    static constexpr float kTutorialDelaySeconds = 2.0f;
    static constexpr float kShakeAngle = 0.4f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeRestSeconds = 0.1f;
    static constexpr float kExitDelaySeconds = 0.1f;
    static constexpr float kFinishDelaySeconds = 1.0f;
    static constexpr int _exit = engine::Animator::StringToHash("Exit");
    static constexpr int _enter = engine::Animator::StringToHash("Enter");

    static inline engine::Ref<FitInTheDishwasherController> Instance;

    // Editor-set.
    engine::Ref<engine::Camera> miniGameCamera;
    std::vector<engine::Ref<ObjectToFit>> objectToFits;
    void SetManager(engine::Ref<FitInTheDishwasherMiniGameManager> manager) { _manager = std::move(manager); }
    void SetStartFinishAnimator(engine::Ref<engine::Animator> animator) {
        _startFinishAnimator = std::move(animator);
    }
    void SetEasyTutorialHandler(engine::Ref<EasyTutorialHandler> handler) {
        _easyTutorialHandler = std::move(handler);
    }
    void SetUnplacedObjectsParent(engine::Ref<engine::Transform> parent) {
        _unplacedObjectsParent = std::move(parent);
    }
    void SetPlacedObjectsParent(engine::Ref<engine::Transform> parent) {
        _placedObjectsParent = std::move(parent);
    }
    void SetLevels(std::vector<FitInTheDishwasherLevel> levels) { _levels = std::move(levels); }

    void Init(int levelIndex);
    void TutorialFinish();
    void ObObjectReleasedFail();
    void GetScore();
    void SetRandomItems();

    const std::vector<FitInTheDishwasherLevel>& Levels() const { return _levels; }
    const engine::Ref<EasyTutorialHandler>& TutorialHandler() const { return _easyTutorialHandler; }
    int PointCounter() const { return _pointCounter; }
    int TargetPoint() const { return _targetPoint; }
    bool IsTutorialFinished() const { return _tutorialFinished; }
    bool IsGameFinished() const { return _gameFinished; }
    bool IsCameraShaking() const { return _isCameraShaking; }

private:
    // Hides `dish`, lays it at its outside pose (with its rotation when `turn`), clears placed and
    // shows it again after kReappearSeconds.
    void TakeOut(ObjectToFit& dish, bool turn);
    void ActivateUniqueRandomObjects(int count);
    void Win();

    engine::Ref<FitInTheDishwasherMiniGameManager> _manager;
    engine::Ref<engine::Animator> _startFinishAnimator;
    engine::Ref<EasyTutorialHandler> _easyTutorialHandler;
    engine::Ref<engine::Transform> _unplacedObjectsParent;
    engine::Ref<engine::Transform> _placedObjectsParent;
    std::vector<FitInTheDishwasherLevel> _levels;
    engine::Quaternion defCameraRot;
    int _pointCounter = 0;
    int _targetPoint = 0;
    bool _tutorialFinished = false;
    bool _gameFinished = false;
    bool _isCameraShaking = false;
};

}  // namespace game::fitinthedishwasher
