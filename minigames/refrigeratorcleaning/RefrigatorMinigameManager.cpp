#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"

namespace game::refrigeratorcleaning {

void RefrigatorMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const int count = static_cast<int>(LevelPrefabs.size());
    if (count == 0) {
        engine::log::Error("Fridge mini-game '{}' has no level templates: nothing to play", gameObject().Name());
        return;
    }
    _levelIndex = ((minigameLevelIndex % count) + count) % count;
    engine::GameObject& instance = LevelPrefabs[static_cast<std::size_t>(_levelIndex)].Instantiate(&transform(), false);
    instance.SetActive(true);
    RefrigatorBehaviour* fridge = instance.GetComponent<RefrigatorBehaviour>();
    if (!fridge) {
        engine::log::Error("Fridge level '{}' has no fridge component", instance.Name());
        return;
    }
    _currentLevel = engine::Ref<RefrigatorBehaviour>(*fridge);
    fridge->Initialize(Camera);
    _levelFinish = fridge->OnMinigameFinish.Subscribe([this] { OnFinishMinigame(); });
}

void RefrigatorMinigameManager::OnFinishMinigame() {
    _levelFinish.Reset();
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::refrigeratorcleaning
