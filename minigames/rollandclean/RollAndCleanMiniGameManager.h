#pragma once
// The roll-and-clean mini-game: the player steers a sticky roller with the on-screen joystick
// over a floor strewn with dirt; every piece it rolls over sticks to it. Past the level's share
// of its dirt the rest vanishes, the level plays its finish, +100, and the mini-game ends 1.2 s
// later (RollAndCleanController.h).
//
// Contract: the camera and canvas are the controller's; multi-touch on; the restart button
// hidden. Before activation the variant index is kept; after activation the controller's Init
// runs with it; before deactivation the tool picker closes its strip.
//
// Editor-set (public fields, set by MakeRollAndCleanPrefab): controller, _toolSetHandler.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"

namespace game {
class ToolSetHandler;
}

namespace game::rollandclean {

class RollAndCleanController;

class RollAndCleanMiniGameManager final : public MiniGameManager {
public:
    engine::Ref<RollAndCleanController> controller;
    engine::Ref<game::ToolSetHandler> _toolSetHandler;

    engine::Ref<engine::Camera> MiniGameCamera() const override;
    engine::Ref<engine::Canvas> MiniGameCanvas() const override;
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<game::ToolSetHandler>& ToolSetHandler() const { return _toolSetHandler; }
    int LevelIndex() const { return _levelIndex; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    int _levelIndex = 0;
};

}  // namespace game::rollandclean
