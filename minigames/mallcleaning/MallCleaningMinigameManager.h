#pragma once
// The mall-cleaning mini-game: the player drives a floor-cleaning machine (MallCleanerController)
// over a dirty mall floor; the machine paints the floor clean and, once its colour counter is
// past its threshold, calls FinishGame.
//
// Run
// - Before activation: Instance is set, the tool picker is initialised (the variant index is not
//   used: one floor serves every level of the kind).
// - After activation (after any front offer): the machine subscribes to its input, then the
//   picker draws its strip from the store.
// - Before deactivation: the continuous haptic and all haptics are stopped, the picker closes.
// - FinishGame(): +120 (SmallFeedback), the finish animation's animator is enabled, and 1.25 s
//   later (a delayed call bound to this object, so it dies with the mini-game) FinishMiniGame(true).
// - Score(): +120 (SmallFeedback); an entry point for scene events, no code calls it.
//
// Choices
// - FinishGame acts once per run: the machine calls it once, and a later call (a scene event)
//   pays nothing again.
// - Without a tool picker its steps are skipped with an error; the machine still plays.
//
// Editor-set (MakeMallCleaningPrefab): Canvas, Camera, SetMallCleanerController,
// SetFinishAnimation, ToolSetHandler.

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::mallcleaning {

class MallCleanerController;

class MallCleaningMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 120;
    static constexpr float kFinishDelaySeconds = 1.25f;

    // The running manager, set before activation; the machine reaches it here.
    static inline engine::Ref<MallCleaningMinigameManager> Instance;

    // Editor-set.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    void SetMallCleanerController(const engine::Ref<MallCleanerController>& machine) {
        _mallCleanerController = machine;
    }
    void SetFinishAnimation(const engine::Ref<engine::Animator>& animator) { _finishAnimation = animator; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void Score();

    const engine::Ref<MallCleanerController>& Machine() const { return _mallCleanerController; }
    bool IsGameFinished() const { return _gameFinished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<MallCleanerController> _mallCleanerController;
    engine::Ref<engine::Animator> _finishAnimation;
    bool _gameFinished = false;
};

}  // namespace game::mallcleaning
