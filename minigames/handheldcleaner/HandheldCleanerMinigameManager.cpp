/*
 * Runs one round of the vacuum game: it chooses and shows a level, shows the selected tool, counts
 * collected items and pays out once they are all in. OnJustBeforeMiniGameActivated sets the level
 * index and the item total, on which the tool choice and the counting rely, so it has to come
 * first. IncreaseCollected leads to FinishGame, which rewards at once and ends the game after a
 * delay.
 */
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::handheldcleaner {

// Gives an empty reference when the index is outside the list, including the -1 stored when there
// are no levels, so callers test the result.
engine::Ref<HandheldLevelBehaviour> HandheldCleanerMinigameManager::CurrentLevel() const {
    const auto count = static_cast<int>(HandheldLevelBehaviours.size());
    if (_levelIndex < 0 || _levelIndex >= count) return {};
    return HandheldLevelBehaviours[static_cast<std::size_t>(_levelIndex)];
}

void HandheldCleanerMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const auto count = static_cast<int>(HandheldLevelBehaviours.size());
    if (count == 0) {
        engine::log::Error("HandheldCleanerMinigameManager: no level objects; variant {} has nothing to play",
                           minigameLevelIndex);
        _levelIndex = -1;
    } else {
        // Variant lists wrap: the level list repeats its layouts.
        _levelIndex = ((minigameLevelIndex % count) + count) % count;
        // With three level objects, variant 7 plays 1 and variant -1 plays 2; adding count before
        // the second modulo handles the negative remainder C++ yields.
        if (_levelIndex != minigameLevelIndex)
            engine::log::Info("HandheldCleanerMinigameManager: variant {} plays level object {} of {}",
                              minigameLevelIndex, _levelIndex, count);
    }
    Instance = engine::Ref<HandheldCleanerMinigameManager>(*this);

    // The level index is already set here, so code reached from Initialize can use CurrentLevel.
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("HandheldCleanerMinigameManager: no tool picker; the strip is not offered");

    _totalCollectable = 0;
    if (HandheldLevelBehaviour* level = CurrentLevel().Get()) {
        level->gameObject().SetActive(true);
        _totalCollectable = static_cast<int>(level->Collectables.size());
    } else if (count > 0) {
        engine::log::Error("HandheldCleanerMinigameManager: level object {} is missing", _levelIndex);
    }
}

// Hides all the level's tools before showing one, so a changed selection does not leave two
// visible.
void HandheldCleanerMinigameManager::HandleRewardedObject() {
    HandheldLevelBehaviour* level = CurrentLevel().Get();
    if (!level) return;
    for (const auto& tool : level->Tools)
        if (engine::GameObject* go = tool.Get()) go->SetActive(false);

    int selected = 0;
    if (RewardedObjectManager* store = GameManager::RewardedObjectManager().Get())
        selected = store->GetSelectedItem(GameType());
    else
        engine::log::Error("HandheldCleanerMinigameManager: no tool store; showing tool 0");

    const auto toolCount = static_cast<int>(level->Tools.size());
    const auto toolAt = [&](int index) -> engine::GameObject* {
        return index >= 0 && index < toolCount ? level->Tools[static_cast<std::size_t>(index)].Get()
                                               : nullptr;
    };
    engine::GameObject* tool = toolAt(selected);
    // Falls back to tool 0 only for another selection; if tool 0 itself is missing, a second
    // lookup would give the same result.
    if (!tool && selected != 0) {
        engine::log::Warn(
            "HandheldCleanerMinigameManager: level {} has no object for tool {}; showing tool 0", _levelIndex,
            selected);
        tool = toolAt(0);
    }
    if (tool)
        tool->SetActive(true);
    else
        engine::log::Error("HandheldCleanerMinigameManager: level {} has no tool 0", _levelIndex);
}

void HandheldCleanerMinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void HandheldCleanerMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void HandheldCleanerMinigameManager::IncreaseCollected() {
    _collected += 1;
    // With 12 items the twelfth call finishes the game.
    if (_collected >= _totalCollectable) FinishGame();
}

void HandheldCleanerMinigameManager::FinishGame() {
    // Once per run: a late item (more suckable items than the level counts) pays nothing again.
    if (_succeeded) return;
    // Set before anything is paid, so a further call stops at the check above.
    _succeeded = true;
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (engine::GameObject* effect = CleanParticle.Get()) effect->SetActive(true);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    // The score, burst and haptic come at once; only the closing waits, leaving time for them to
    // be noticed.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

void HandheldCleanerMinigameManager::Score() {
    engine::Tween::DelayedCall(gameObject(), kScoreDelaySeconds, [this] {
        // The level is read when the delay ends, and by wrapped index: with three level objects,
        // variant 3 plays level 0 and earns the first variant's score.
        GainScore(_levelIndex == 0 ? kFirstVariantScore : kOtherVariantScore, FeedbackType::SmallFeedback);
    });
}

}  // namespace game::handheldcleaner
