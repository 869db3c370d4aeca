#pragma once
// The steering-wheel mini-game: a dirty car steering wheel faces the camera; the player drags a
// cloth over it (ClothController) and wipes it clean. There is one scene layout: every level of
// the kind plays it, whatever its variant index.
//
// Run
// - Before activation: Instance is set and the tool picker initialised.
// - HandleRewardedObject (before activation and again after a front offer closed): every cloth
//   model of _tools is hidden and the one of the stored selected tool variant is shown.
// - After activation the picker draws its strip from the store; before deactivation the haptics
//   stop and the picker closes its strip.
// - FinishGame() is the scene's entry point, called when the wheel is clean (the wheel's paint
//   watch, ChangeCounterBehaviour, fires it): 2 s later +140 (SmallFeedback), the finish effect
//   shows and the finish animator is enabled; 3 s after the call the success haptic plays and
//   FinishMiniGame(true). The cloth keeps answering the finger until the host takes the game down.
//
// Choices
// - FinishGame pays once per run: a second call (a watch that fires again) schedules nothing.
// - A selected variant without a cloth model is logged and model 0 is shown; without a tool
//   picker or a tool store the picker's steps are skipped with an error and model 0 is shown.
//
// Editor-set (public fields, set by MakeSteerWheelCleanPrefab): Canvas, Camera, ToolSetHandler,
// FinishParticle, FinishAnimator (stored disabled), Tools (cloth models of variants 0, 1, 2).

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::steerwheelclean {

class SteeringWheelMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 140;
    static constexpr float kPayoutDelaySeconds = 2.0f;
    static constexpr float kFinishDelaySeconds = 3.0f;

    // The running manager, set before activation.
    static inline engine::Ref<SteeringWheelMinigameManager> Instance;

    // Editor-set.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    engine::Ref<engine::GameObject> FinishParticle;
    engine::Ref<engine::Animator> FinishAnimator;
    std::vector<engine::Ref<engine::GameObject>> Tools;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // The wheel is clean: pays and finishes after the delays above (once per run).
    void FinishGame();
    bool IsFinishing() const { return _finishing; }

    // Shows the selected cloth model (public so that tests can re-run it).
    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    bool _finishing = false;
};

}  // namespace game::steerwheelclean
