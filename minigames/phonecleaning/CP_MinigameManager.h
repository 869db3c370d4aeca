#pragma once
// The phone-cleaning mini-game: a cleaning stick picks the dirt off a phone in two stages, steered
// with a floating d-pad (CP_InputManager); the stages are CP_Gameplay's.
//
// - Before activation (variant index i): Instance is set, level template i mod count is
//   instantiated under the manager's object (a negative index wraps the same way) and its game
//   play starts (CP_Gameplay::InitializeGamePlay).
// - The other three hooks do nothing; there is no tool picker.
// - Finish(delay): FinishMiniGame(true, none) after `delay` seconds, once.
// - The camera is the template's; there is no mini-game canvas (the input surface's canvas is the
//   mini-game's own). The restart button is hidden; multi-touch is on for the host, while the
//   d-pad itself takes one finger.
//
// Without level templates nothing is instantiated (logged) and the level cannot end.
//
// Editor-set: SetLevels, SetCamera, SetInputManager.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::phonecleaning {

class CP_Gameplay;
class CP_InputManager;

class CP_MinigameManager final : public MiniGameManager {
public:
    static inline engine::Ref<CP_MinigameManager> Instance;

    void SetLevels(std::vector<engine::Prefab> levels) { _gamePlays = std::move(levels); }
    void SetCamera(engine::Camera& camera) { _camera = engine::Ref<engine::Camera>(camera); }
    void SetInputManager(CP_InputManager& input);

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void Finish(float delay);

    const engine::Ref<CP_Gameplay>& CurrentGameplay() const { return _currentGameplay; }
    const engine::Ref<CP_InputManager>& InputManager() const { return _inputManager; }
    int LevelCount() const { return static_cast<int>(_gamePlays.size()); }
    bool IsFinishing() const { return _finish.Begun(); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    std::vector<engine::Prefab> _gamePlays;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<CP_InputManager> _inputManager;
    engine::Ref<CP_Gameplay> _currentGameplay;
    FinishOnce _finish;
};

}  // namespace game::phonecleaning
