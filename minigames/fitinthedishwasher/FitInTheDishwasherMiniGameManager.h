#pragma once
// The dishwasher mini-game: the level takes some dishes out of the rack and lays them on the
// counter; the player drags each back into its own slot. A dish dropped over its slot snaps in; one
// dropped anywhere else flies back and the camera shakes. When every dish is back the game pays
// 130 and ends (FitInTheDishwasherController). There is no tool picker and no canvas of its own.
//
// Before activation the variant index is kept; after activation (so after any front offer has
// closed) the controller is started with it. The deactivation hooks do nothing.
//
// Editor-set (set by MakeFitInTheDishwasherPrefab): SetController.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"

namespace game::fitinthedishwasher {

class FitInTheDishwasherMiniGameManager final : public MiniGameManager {
public:
    void SetController(engine::Ref<FitInTheDishwasherController> controller) {
        _controller = std::move(controller);
    }
    const engine::Ref<FitInTheDishwasherController>& Controller() const { return _controller; }

    engine::Ref<engine::Camera> MiniGameCamera() const override;
    bool IsMultitouchOn() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<FitInTheDishwasherController> _controller;
    int _levelIndex = 0;
};

}  // namespace game::fitinthedishwasher
