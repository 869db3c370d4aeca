#pragma once
// The classroom mini-game (kind CleanClassroom): scribbles on a school desk or a blackboard; the
// camera glides to the work, an eraser slides in and the player rubs the scribbles off; then a
// sparkle sweeps over the clean surface and the game pays 150.
//
// Run
// - Before activation: the level template at the variant index modulo their number is
//   instantiated under the manager. The first template (the desk) carries the tool picker's three
//   eraser models: its variant initialises the picker, and its stored model is shown.
// - After activation: the level takes the camera and the input; 0.4 s later the camera glides
//   (0.35 s), then the eraser comes in (0.3 s). The first template's level registers its three
//   models with the picker (variants 0, 1, 2) and the picker shows the stored one.
// - Before deactivation the first template's level closes the picker's strip.
// - The level's OnFinish: +150 (SmallFeedback), haptics stopped, the manager stops listening,
//   the success haptic, and 0.35 s later FinishMiniGame(true).
//
// Choice: the first template is told by the variant index modulo the number of templates, so a
// variant that wraps to the desk (index 3 of 3) has its picker and models like index 0.
//
// Editor-set (public fields, set by MakeCleanClassroomPrefab): Camera, Canvas, ToolSetHandler,
// LevelPrefabs, InputManager.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::cleanclassroom {

class EraseDeskInputManager;
class EraseDeskLevelManager;

class EraseDeskMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 150;
    static constexpr float kCameraDelaySeconds = 0.4f;
    static constexpr float kFinishDelaySeconds = 0.35f;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    std::vector<engine::Prefab> LevelPrefabs;
    engine::Ref<EraseDeskInputManager> InputManager;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<EraseDeskLevelManager>& CurrentLevel() const { return _currentLevel; }
    // Whether this run plays the first template (the one with the tool picker).
    bool PlaysFirstTemplate() const { return _firstTemplate; }

    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnFinished();

    engine::Ref<EraseDeskLevelManager> _currentLevel;
    int _levelIndex = 0;
    bool _firstTemplate = false;
};

}  // namespace game::cleanclassroom
