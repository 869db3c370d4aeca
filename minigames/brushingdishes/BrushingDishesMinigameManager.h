#pragma once
// The dish-brushing mini-game: one dirty dish (a pot, a plate or a pan, one level object per
// variant) slides in, the player drags anywhere and the brush scrubs it; once it is clean it is
// rinsed and plays its clean animation, whose end finishes the game.
//
// Run
// - Before activation: the level object of the variant index modulo their number is activated
//   (the level objects are part of the template, stored inactive) and initialised with the
//   input; the manager listens to its OnFinish.
// - After activation: the tool picker is initialised and shows the stored brush model; 0.1 s
//   later the dish slides in (ShowDish).
// - Before deactivation the picker closes its strip.
// - The level's OnFinish: +160 (SmallFeedback), the manager stops listening (a second OnFinish
//   pays nothing), the success haptic, and 0.3 s later FinishMiniGame(true).
//
// Without level objects nothing plays (logged); without a tool picker its steps are skipped
// with an error.
//
// Editor-set (public fields, set by MakeBrushingDishesPrefab): Camera, Canvas, LevelPrefabs,
// InputManager, ToolSetHandler.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::brushingdishes {

class BrushingDishesInputManager;
class BrushingDishesLevelManager;

class BrushingDishesMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 160;
    static constexpr float kShowDishDelaySeconds = 0.1f;
    static constexpr float kFinishDelaySeconds = 0.3f;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Ref<BrushingDishesLevelManager>> LevelPrefabs;
    engine::Ref<BrushingDishesInputManager> InputManager;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<BrushingDishesLevelManager>& CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnFinished();

    engine::Ref<BrushingDishesLevelManager> _currentLevel;
};

}  // namespace game::brushingdishes
