/*
 * Drives one run of the mini-game through the activation callbacks. The level is created before
 * activation and wired to camera and input afterwards, and its OnFinish leads to the score and the
 * delayed end. _firstTemplate, set before activation, decides in the later callbacks whether the
 * tool picker takes part.
 */
#include "minigames/cleanclassroom/EraseDeskMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/tween/Tween.h"
#include "minigames/cleanclassroom/EraseDeskInputManager.h"
#include "minigames/cleanclassroom/EraseDeskLevelManager.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/StoredTool.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::cleanclassroom {

void EraseDeskMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = minigameLevelIndex;
    _firstTemplate = stage::WrapVariant(minigameLevelIndex, static_cast<int>(LevelPrefabs.size())) == 0;
    if (_firstTemplate)
        if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->Initialize(*this);
    if (auto* level = stage::InstantiateLevelVariant<EraseDeskLevelManager>(LevelPrefabs, minigameLevelIndex,
                                                                            transform(), "EraseDeskMinigameManager"))
        _currentLevel = engine::Ref<EraseDeskLevelManager>(*level);
}

void EraseDeskMinigameManager::HandleRewardedObject() {
    // The other templates have no picker models to swap, so a reward changes nothing there.
    if (!_firstTemplate) return;
    if (EraseDeskLevelManager* level = _currentLevel.Get())
        ShowStoredTool(level->ReplaceableObjects, GameType(), "EraseDeskMinigameManager");
}

void EraseDeskMinigameManager::OnJustAfterMiniGameActivated() {
    EraseDeskLevelManager* level = _currentLevel.Get();
    EraseDeskInputManager* input = InputManager.Get();
    // Without a level or an input nothing is subscribed or scheduled, so the run does not start.
    if (!level || !input) return;
    level->Initialize(Camera, *input);
    level->OnFinish.Subscribe(*this, [this] { OnFinished(); });
    engine::Tween::DelayedCall(gameObject(), kCameraDelaySeconds, [this] {
        // The level is looked up again when the delay ends, since it may have gone in the
        // meantime.
        if (EraseDeskLevelManager* l = _currentLevel.Get()) l->BeginCameraMove();
    });
    if (!_firstTemplate) return;
    game::ToolSetHandler* toolSet = ToolSetHandler.Get();
    if (!toolSet) return;
    // The position in the list is the picker's variant number, so the order of ReplaceableObjects
    // matters; an empty entry is skipped without shifting the ones after it. The second bound
    // ignores models beyond the picker's variants.
    for (int i = 0; i < static_cast<int>(level->ReplaceableObjects.size()) && i < ToolSetHandler::kVariantCount; ++i)
        if (engine::GameObject* model = level->ReplaceableObjects[static_cast<std::size_t>(i)].Get())
            toolSet->RegisterItemManually(engine::Ref<engine::Transform>(model->transform()), i, nullptr);
    // The check comes after the loop so that the models are already registered when the picker
    // looks at them.
    toolSet->CheckItemsStatus();
}

void EraseDeskMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (_firstTemplate)
        if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void EraseDeskMinigameManager::OnFinished() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    // Dropping the handler here means a second OnFinish could not pay the score or schedule the
    // end again.
    if (EraseDeskLevelManager* level = _currentLevel.Get()) level->OnFinish.Unsubscribe(*this);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::cleanclassroom
