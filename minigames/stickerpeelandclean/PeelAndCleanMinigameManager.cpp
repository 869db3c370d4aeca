/*
 * Runs one round from building the level to reporting the result, moving on when an event arrives.
 * Activation creates the level and subscribes to the device, the cloth and the stickers;
 * ZoomCamera, OnStickerPeeled and OnFinish answer those events. The level acts on its own parts,
 * while the peel count and the finished flag live here. _currentLevel stays empty if setup stops
 * early, and the handlers check for that.
 */
#include "minigames/stickerpeelandclean/PeelAndCleanMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/stickerpeelandclean/PeelAndCleanComputerBehaviour.h"
#include "minigames/stickerpeelandclean/PeelAndCleanLevelManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothInput.h"

namespace game::stickerpeelandclean {

void PeelAndCleanMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const int count = static_cast<int>(LevelPrefabs.size());
    if (count == 0) {
        engine::log::Error("Sticker mini-game '{}' has no level templates: nothing to play",
                           gameObject().Name());
        return;
    }
    // The C++ remainder keeps the sign of the dividend, hence the added count. With 3 templates,
    // index -1 gives -1, then 2, and stays 2; index 4 gives 1, then 4, then 1 again.
    _levelIndex = ((minigameLevelIndex % count) + count) % count;
    engine::GameObject& instance =
        LevelPrefabs[static_cast<std::size_t>(_levelIndex)].Instantiate(&transform(), false);
    PeelAndCleanLevelManager* level = instance.GetComponent<PeelAndCleanLevelManager>();
    PeelAndCleanClothInput* clothInput = ClothInput.Get();
    if (!level || !clothInput) {
        engine::log::Error("Sticker level '{}' is missing its level component or the cloth input",
                           instance.Name());
        return;
    }
    _currentLevel = engine::Ref<PeelAndCleanLevelManager>(level);
    level->Initialize(Camera, *clothInput);

    if (PeelAndCleanComputerBehaviour* device = level->ComputerBehaviour.Get())
        _introEnd = device->OnStartAnimComplete.Subscribe([this] { ZoomCamera(); });
    else
        engine::log::Error("Sticker level '{}' has no device: the stickers never wake", instance.Name());
    if (PeelAndCleanClothController* cloth = level->ClothController.Get())
        cloth->OnFinished.Subscribe(*this, [this] { OnFinish(); });
    for (const engine::Ref<PeelAndCleanStickerBehaviour>& ref : level->Stickers)
        if (PeelAndCleanStickerBehaviour* sticker = ref.Get())
            _peels.push_back(sticker->OnPeeled.Subscribe([this] { OnStickerPeeled(); }));
}

void PeelAndCleanMinigameManager::OnJustBeforeMiniGameDeActivated() {
    _peels.clear();
}

void PeelAndCleanMinigameManager::ZoomCamera() {
    // Keeps a repeated intro event from setting IsInteractable again on stickers that have already
    // been peeled.
    _introEnd.Reset();
    if (PeelAndCleanLevelManager* level = _currentLevel.Get()) level->MakeStickersInteractable();
}

void PeelAndCleanMinigameManager::OnStickerPeeled() {
    // A sticker stops its own peel before raising OnPeeled, so it is counted once per peel. With 5
    // stickers the fifth event brings the count to 5 and starts the cloth's delay.
    ++_peeledStickers;
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    PeelAndCleanLevelManager* level = _currentLevel.Get();
    if (level && _peeledStickers >= level->StickerCount()) level->ActivateCleanerTool();
}

void PeelAndCleanMinigameManager::OnFinish() {
    if (_finished) return;
    // Set before the steps below, so a finish raised while they run returns at once.
    _finished = true;
    PeelAndCleanLevelManager* level = _currentLevel.Get();
    if (level) level->FinishLevel();
    if (engine::Camera* camera = Camera.Get())
        if (auto* animator = camera->gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(Finish);
    if (level)
        if (PeelAndCleanComputerBehaviour* device = level->ComputerBehaviour.Get()) device->PlayFinishAnim();
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    // The triggers set above get 1.5 s to play before the mini-game ends.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::stickerpeelandclean
