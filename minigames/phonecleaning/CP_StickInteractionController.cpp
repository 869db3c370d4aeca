/*
 * Moves touched dirt pieces onto the stick and reports the end of the stage once the free list
 * runs out. InitializeInteraction must come first: it fills the list and opens the trigger. Each
 * contact then uses up one index for good.
 */
#include "minigames/phonecleaning/CP_StickInteractionController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "minigames/phonecleaning/CP_DirtPiece.h"
#include "minigames/phonecleaning/CP_Gameplay.h"

namespace game::phonecleaning {

void CP_StickInteractionController::InitializeInteraction(CP_Gameplay& gamePlay) {
    _gamePlay = engine::Ref<CP_Gameplay>(gamePlay);
    // Call this once per stick: indices are appended, so a second call would list each point
    // twice.
    for (int i = 0; i < static_cast<int>(_collectPoints.size()); ++i) _availableChecker.push_back(i);
    _interactionEnabled = true;
}

void CP_StickInteractionController::OnTriggerEnter(engine::Collider& other) {
    if (!_interactionEnabled || _availableChecker.empty()) return;
    engine::GameObject& piece = other.gameObject();
    if (!piece.GetComponent<CP_DirtPiece>()) return;
    CollectObject(piece, other);
}

void CP_StickInteractionController::CollectObject(engine::GameObject& piece, engine::Collider& touched) {
    const int k = engine::Random::Range(0, static_cast<int>(_availableChecker.size()));
    _currentIndex = _availableChecker[static_cast<std::size_t>(k)];
    // With {0, 2, 4} free and k = 1, point 2 is used and {0, 4} remain.
    _availableChecker.erase(_availableChecker.begin() + k);
    // The stage change is a delayed call even at 0 s, so the last piece is still attached below
    // first.
    if (_availableChecker.empty()) FinishGame();
    touched.SetEnabled(false);
    engine::Transform* point = _collectPoints[static_cast<std::size_t>(_currentIndex)].Get();
    if (!point) {
        engine::log::Error("CP_StickInteractionController: collect point {} is gone; the piece stays", _currentIndex);
        return;
    }
    // Keeping the world position lets the piece glide to the point from where it lay.
    piece.transform().SetParent(point, true);
    piece.transform().SetRotation(point->Rotation());
    engine::Tween::MoveLocal(piece.transform(), engine::Vector3::zero, kLandSeconds);
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

void CP_StickInteractionController::FinishGame() {
    engine::Tween::DelayedCall(gameObject(), LateFinish ? kLateFinishSeconds : 0.0f,
                               [play = _gamePlay, late = LateFinish] {
                                   if (CP_Gameplay* live = play.Get()) live->SetNewStage(late);
                               });
}

}  // namespace game::phonecleaning
