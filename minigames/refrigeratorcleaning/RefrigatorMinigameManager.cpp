/*
 * Starts one fridge per activation and turns its finish event into the level's reward and end. The
 * subscription handle ties the two halves together: activation stores it, and the finish handler
 * drops it before doing anything else.
 */
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"
#include "minigames/shared/scene/LevelVariant.h"

namespace game::refrigeratorcleaning {

void RefrigatorMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = stage::WrapVariant(minigameLevelIndex, static_cast<int>(LevelPrefabs.size()));
    RefrigatorBehaviour* fridge =
        stage::InstantiateLevelVariant<RefrigatorBehaviour>(LevelPrefabs, minigameLevelIndex, transform(), "Fridge mini-game");
    if (!fridge) return;
    fridge->gameObject().SetActive(true);
    _currentLevel = engine::Ref<RefrigatorBehaviour>(*fridge);
    fridge->Initialize(Camera);
    _levelFinish = fridge->OnMinigameFinish.Subscribe([this] { OnFinishMinigame(); });
}

void RefrigatorMinigameManager::OnFinishMinigame() {
    // Unsubscribing first keeps a repeated finish event from paying the score again or scheduling
    // a second end while the 0.2 s delay runs.
    _levelFinish.Reset();
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::refrigeratorcleaning
