#pragma once
// The tyre-cleaning mini-game: the player foams a dirty car tyre with a foam hose, then rinses it
// with a water hose, steering the hose with a floating d-pad (TierCleaningInputManager) while the
// camera leans with it; the stages and their counters are TierCleaningGamePlay's.
//
// - Before activation (variant index i): the tool picker is initialised, Instance is set, level
//   template i mod count is instantiated under the manager's object (a negative index wraps the
//   same way), its camera becomes the mini-game camera and the canvas's world camera (with the
//   variant's plane distance), and its game play starts with the d-pad.
// - After activation: the variant's Items0..Items2 are registered with the picker as tool variants
//   0..2 (no icons: the strip's are the template's) and the picker applies the stored statuses,
//   which shows the pieces of the selected variant.
// - Before deactivation: the picker closes.
// - The restart button is hidden; multi-touch is off for the host (the d-pad hands over itself).
//
// Without level templates nothing is instantiated (logged) and the level cannot end.
//
// Editor-set: SetLevels, SetMiniGameCanvas, SetToolSetHandler, SetInputManager.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::tyrecleaning {

class TierCleaningGamePlay;
class TierCleaningInputManager;

class TierCleaningMiniGameManager final : public MiniGameManager {
public:
    static inline engine::Ref<TierCleaningMiniGameManager> Instance;

    void SetLevels(std::vector<engine::Prefab> levels) { _levels = std::move(levels); }
    void SetMiniGameCanvas(engine::Canvas& canvas) { _miniGameCanvas = engine::Ref<engine::Canvas>(canvas); }
    void SetToolSetHandler(game::ToolSetHandler& handler);
    void SetInputManager(TierCleaningInputManager& input);

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void InitializeMiniGame(int levelIndex);

    const engine::Ref<TierCleaningGamePlay>& CurrentGamePlay() const { return _currentGamePlay; }
    const engine::Ref<TierCleaningInputManager>& InputManager() const { return _inputManager; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { InitializeMiniGame(minigameLevelIndex); }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    std::vector<engine::Prefab> _levels;
    engine::Ref<engine::Canvas> _miniGameCanvas;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<game::ToolSetHandler> _toolSetHandler;
    engine::Ref<TierCleaningInputManager> _inputManager;
    engine::Ref<TierCleaningGamePlay> _currentGamePlay;
};

}  // namespace game::tyrecleaning
