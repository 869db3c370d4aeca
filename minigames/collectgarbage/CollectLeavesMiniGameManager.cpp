/*
 * Runs one level from setup to finish. Setup creates the yard, gathers its leaves and prepares
 * both magnets before any input is connected; the base magnet's events then report progress, and
 * the last one ends the game. Subscriptions are keyed by this object, so deactivation can remove
 * them without stored handles.
 */
#include "minigames/collectgarbage/CollectLeavesMiniGameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::collectgarbage {

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const auto count = static_cast<int>(_levelPrefabs.size());
    if (count == 0) {
        engine::log::Error("CollectLeavesMiniGameManager: no level templates; variant {} has nothing to play",
                           minigameLevelIndex);
    } else {
        // Wraps the index into range, negative values included: with 3 templates, 4 gives 1, and
        // -1 gives (-1 + 3) % 3 = 2.
        const int index = ((minigameLevelIndex % count) + count) % count;
        engine::GameObject& level = _levelPrefabs[static_cast<std::size_t>(index)].Instantiate(&transform());
        _level = engine::Ref<engine::GameObject>(level);
        for (Collectibles* leaf : level.GetComponentsInChildren<Collectibles>(true)) {
            leaf->Initialize();
            _allCollectibles.emplace_back(*leaf);
        }
        if (_allCollectibles.empty())
            engine::log::Error("CollectLeavesMiniGameManager: level {} holds no leaf; it can never end",
                               index);
    }
    if (CollectLeavesBroomMagnet* broom = _broomMagnet.Get()) broom->Initialize();
    if (CollectLeavesBaseMagnet* base = _baseMagnet.Get()) {
        // The leaves must be gathered before this, because the base is told how many to expect.
        base->Initialize(static_cast<int>(_allCollectibles.size()));
        // Captured by value and looked up at each event, so the handler does not depend on this
        // local variable and skips a magnet that is gone.
        const engine::Ref<CollectLeavesBroomMagnet> broom = _broomMagnet;
        base->DeleteLeafFromBroom.Subscribe(*this, [broom](const engine::Ref<Collectibles>& leaf) {
            if (CollectLeavesBroomMagnet* magnet = broom.Get()) magnet->RemoveHairFromList(leaf);
        });
        base->LeafCollected.Subscribe(*this, [this] { OnLeafCollected(); });
        base->LastFiveCollected.Subscribe(*this, [this] { OnLastFiveCollected(); });
        base->AllCollected.Subscribe(*this, [this] { OnAllCollected(); });
    } else {
        engine::log::Error("CollectLeavesMiniGameManager: no base magnet; the level can never end");
    }
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("CollectLeavesMiniGameManager: no tool picker; the strip is not offered");
}

void CollectLeavesMiniGameManager::OnJustAfterMiniGameActivated() {
    // Input is connected only now, so no touch can switch on the base magnet before it has its
    // leaf count.
    if (CollectLeavesBroomMover* broom = _characterMover.Get()) broom->Initialize();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (CollectLeavesBaseMagnet* base = _baseMagnet.Get()) {
        base->DeleteLeafFromBroom.Unsubscribe(*this);
        base->LeafCollected.Unsubscribe(*this);
        base->LastFiveCollected.Unsubscribe(*this);
        base->AllCollected.Unsubscribe(*this);
    }
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void CollectLeavesMiniGameManager::OnLeafCollected() {
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

void CollectLeavesMiniGameManager::OnAllCollected() {
    // Guards the reward: a repeated event would otherwise add the score and schedule the finish
    // again.
    if (_isGameFinished) return;
    _isGameFinished = true;
    // Input stops first, so the broom cannot be dragged during the delay before the finish.
    if (CollectLeavesBroomMover* broom = _characterMover.Get()) broom->Dispose();
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

}  // namespace game::collectgarbage
