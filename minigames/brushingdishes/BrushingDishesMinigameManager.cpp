/*
 * Runs one round of the game: it picks and starts a level before activation, sets up the tool
 * picker and sends in the dish afterwards, and pays out and ends the game when the level reports
 * its finish. _currentLevel links these steps, and the later ones check it again because the first
 * may have returned without choosing a level.
 */
#include "minigames/brushingdishes/BrushingDishesMinigameManager.h"

#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/brushingdishes/BrushingDishesInputManager.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::brushingdishes {

void BrushingDishesMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const auto count = static_cast<int>(LevelPrefabs.size());
    if (count == 0) {
        engine::log::Error("BrushingDishesMinigameManager: no level objects; variant {} has nothing to play",
                           minigameLevelIndex);
        return;
    }
    // The second modulo handles negative indices, for which % gives a negative rest in C++: with
    // two levels, -1 becomes (-1 + 2) % 2 = 1, and 5 becomes 1.
    const int index = ((minigameLevelIndex % count) + count) % count;
    _currentLevel = LevelPrefabs[static_cast<std::size_t>(index)];
    BrushingDishesLevelManager* level = _currentLevel.Get();
    BrushingDishesInputManager* input = InputManager.Get();
    if (!level || !input) {
        engine::log::Error("BrushingDishesMinigameManager: level object {} or the input is missing", index);
        return;
    }
    level->gameObject().SetActive(true);
    level->Initialize(*input);
    level->OnFinish.Subscribe(*this, [this] { OnFinished(); });
}

void BrushingDishesMinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) {
        toolSet->Initialize(*this);
        toolSet->CheckItemsStatus();
    } else {
        engine::log::Error("BrushingDishesMinigameManager: no tool picker; the strip is not offered");
    }
    engine::Tween::DelayedCall(gameObject(), kShowDishDelaySeconds, [this] {
        // The level is looked up when the delay ends, not when it starts, so an empty reference is
        // simply skipped.
        if (BrushingDishesLevelManager* level = _currentLevel.Get()) level->ShowDish();
    });
}

void BrushingDishesMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void BrushingDishesMinigameManager::OnFinished() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (BrushingDishesLevelManager* level = _currentLevel.Get()) level->OnFinish.Unsubscribe(*this);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::brushingdishes
