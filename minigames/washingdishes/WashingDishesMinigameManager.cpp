/*
 * Connects the mini-game's life cycle to one level: it creates the level and hands it the scene's
 * shared parts, starts the first dish shortly after activation, and turns the level's two events
 * into haptics, score and the end of the game. _currentLevel carries the level from one step to
 * the next and is checked before each use.
 */
#include "minigames/washingdishes/WashingDishesMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/washingdishes/WashingDishesFauncetBehaviour.h"
#include "minigames/washingdishes/WashingDishesInputManager.h"
#include "minigames/washingdishes/WashingDishesLevelManager.h"

namespace game::washingdishes {

void WashingDishesMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    auto* level = stage::InstantiateLevelVariant<WashingDishesLevelManager>(LevelPrefabs, minigameLevelIndex,
                                                                           transform(), "WashingDishesMinigameManager");
    WashingDishesInputManager* input = InputManager.Get();
    engine::GameObject* holder = FaucetHolder.Get();
    WashingDishesFauncetBehaviour* faucet = FauncetBehaviour.Get();
    // On this early return _currentLevel is not set, so with no level from before, the start after
    // activation does nothing.
    if (!level || !input || !holder || !faucet) {
        if (level) engine::log::Error("WashingDishesMinigameManager: the input or the faucet is missing");
        return;
    }
    _currentLevel = engine::Ref<WashingDishesLevelManager>(*level);
    // The dish place and the painter are handed over before Initialize, and both events are
    // subscribed before the first ActivateNextDish, so no wash or finish goes unheard.
    level->DishTransform = DishPlaceHolder;
    level->PainterObject = PainterFaucet;
    level->Initialize(*input, *holder, *faucet);
    level->OnFinish.Subscribe(*this, [this] { OnFinished(); });
    level->OnDishWashed.Subscribe(*this, [this] { DishWashed(); });
}

void WashingDishesMinigameManager::OnJustAfterMiniGameActivated() {
    WashingDishesLevelManager* level = _currentLevel.Get();
    if (!level) return;
    engine::Tween::DelayedCall(level->gameObject(), kFirstDishDelaySeconds, [this] {
        // The level is looked up again when the delay ends, since it may be gone by then.
        if (WashingDishesLevelManager* l = _currentLevel.Get()) l->ActivateNextDish();
    });
}

void WashingDishesMinigameManager::DishWashed() {
    VibrationManager::Vibrate(HapticFeedbackTypes::RigidImpact);
}

void WashingDishesMinigameManager::OnFinished() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (WashingDishesLevelManager* level = _currentLevel.Get()) {
        level->OnFinish.Unsubscribe(*this);
        level->OnDishWashed.Unsubscribe(*this);
    }
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    // Bound to the manager's own object, unlike the first dish's delay, so the ending does not
    // hang on the level object.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::washingdishes
