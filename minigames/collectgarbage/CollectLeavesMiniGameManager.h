#pragma once
// The leaf-sweeping mini-game: the player drags a broom (CollectLeavesBroomMover) over a yard
// strewn with leaves; the broom's magnet draws leaves near it along, and the base magnet pulls in
// every leaf that touches the collection base. When the base has taken them all, +150 and the
// level ends a second later.
//
// Run
// - Before activation: the level template at the variant index modulo the number of templates
//   is instantiated under the manager; every Collectibles below it (inactive ones too) is
//   initialised; the broom's magnet and the base magnet (with the number of leaves) are
//   initialised; the base's events are wired (a leaf that reached the centre leaves the broom's
//   list; LeafCollected, LastFiveCollected, AllCollected to the handlers below); the tool picker
//   is initialised.
// - After activation (after any front offer): the broom starts taking input; the picker draws its
//   strip from the store.
// - Before deactivation: the four handlers are unwired and the picker closes.
// - OnLeafCollected: the soft-impact haptic. OnLastFiveCollected: nothing. OnAllCollected, once:
//   the broom stops taking input, the success haptic, +150 (SmallFeedback), and 1 s later (a
//   delayed call bound to this object) FinishMiniGame(true).
//
// A template without leaves can never end: that is logged. Without templates nothing is played
// (logged).
//
// Editor-set (MakeCollectGarbagePrefab): Canvas, Camera, SetLevelPrefabs, SetCharacterMover,
// SetBroomMagnet, SetBaseMagnet, ToolSetHandler.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/collectgarbage/CollectLeavesBroomMover.h"
#include "minigames/collectgarbage/Magnets.h"

namespace game {
class ToolSetHandler;
}

namespace game::collectgarbage {

class CollectLeavesMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 150;
    static constexpr float kFinishDelaySeconds = 1.0f;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    void SetLevelPrefabs(std::vector<engine::Prefab> prefabs) { _levelPrefabs = std::move(prefabs); }
    void SetCharacterMover(const engine::Ref<CollectLeavesBroomMover>& mover) { _characterMover = mover; }
    void SetBroomMagnet(const engine::Ref<CollectLeavesBroomMagnet>& magnet) { _broomMagnet = magnet; }
    void SetBaseMagnet(const engine::Ref<CollectLeavesBaseMagnet>& magnet) { _baseMagnet = magnet; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsMultitouchOn() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const std::vector<engine::Ref<Collectibles>>& AllCollectibles() const { return _allCollectibles; }
    const engine::Ref<CollectLeavesBroomMover>& Broom() const { return _characterMover; }
    const engine::Ref<CollectLeavesBaseMagnet>& Base() const { return _baseMagnet; }
    bool IsGameFinished() const { return _isGameFinished; }
    // The instantiated level, or empty.
    const engine::Ref<engine::GameObject>& Level() const { return _level; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnLeafCollected();
    void OnLastFiveCollected() {}
    void OnAllCollected();

    std::vector<engine::Prefab> _levelPrefabs;
    engine::Ref<CollectLeavesBroomMover> _characterMover;
    engine::Ref<CollectLeavesBroomMagnet> _broomMagnet;
    engine::Ref<CollectLeavesBaseMagnet> _baseMagnet;
    std::vector<engine::Ref<Collectibles>> _allCollectibles;
    engine::Ref<engine::GameObject> _level;
    bool _isGameFinished = false;
};

}  // namespace game::collectgarbage
