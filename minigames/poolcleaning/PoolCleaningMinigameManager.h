#pragma once
// The pool-cleaning mini-game: rubbish bobs on the water and the player drags a skimmer net (a
// lean mover, CollectorLeanController) over it; the net's trigger (CollectorMagnet) catches every
// item it touches. The 39th catch ends the game.
//
// Run
// - Before activation: Instance is set and OnGarbageCollected listens to the net's catches (the
//   variant index is not used: one pool serves every level of the kind). A pool holding fewer
//   than 39 items can never end: that is logged.
// - After activation: all haptics are stopped.
// - OnGarbageCollected: GarbageCollected + 1; the 39th catch calls FinishGame; later catches only
//   count.
// - FinishGame(): two delayed calls bound to this object start at once: after 1 s the net stops
//   taking input (Dispose) and its component is disabled, it moves to the finish pose
//   (_finishTransform's position and Euler angles, 0.3 s each), the clean effect is shown and
//   +150 (SmallFeedback); after 1.6 s FinishMiniGame(true).
// - Score(): +150 (SmallFeedback); an entry point for scene events, no code calls it.
//
// Editor-set (MakePoolCleaningPrefab): Canvas, Camera, SetCollectorMagnet, SetCollector,
// SetFinishTransform, SetCleanParticle, SetItemCount (for the check above).

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/poolcleaning/PoolGarbage.h"
#include "minigames/shared/mover/CollectorLeanController.h"

namespace game::poolcleaning {

class PoolCleaningMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishCatch = 39;
    static constexpr int kFinishScore = 150;
    static constexpr float kPoseDelaySeconds = 1.0f;
    static constexpr float kPoseSeconds = 0.3f;
    static constexpr float kFinishDelaySeconds = 1.6f;

    static inline engine::Ref<PoolCleaningMinigameManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    void SetCollectorMagnet(const engine::Ref<CollectorMagnet>& magnet) { _collectorMagnet = magnet; }
    void SetCollector(const engine::Ref<CollectorLeanController>& net) { _collector = net; }
    void SetFinishTransform(const engine::Ref<engine::Transform>& pose) { _finishTransform = pose; }
    void SetCleanParticle(const engine::Ref<engine::GameObject>& effect) { _cleanParticle = effect; }
    void SetItemCount(int count) { _itemCount = count; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void Score();

    int GarbageCollected = 0;
    const engine::Ref<CollectorLeanController>& Collector() const { return _collector; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnGarbageCollected();

    engine::Ref<CollectorMagnet> _collectorMagnet;
    engine::Ref<CollectorLeanController> _collector;
    engine::Ref<engine::Transform> _finishTransform;
    engine::Ref<engine::GameObject> _cleanParticle;
    int _itemCount = 0;
};

}  // namespace game::poolcleaning
