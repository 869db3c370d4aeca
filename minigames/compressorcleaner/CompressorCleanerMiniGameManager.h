#pragma once
// The compressor-cleaner mini-game: after an opening camera move a compressed-air nozzle grows
// into view and follows the player's drag; its stream wears dirt pieces down hit by hit while the
// dust film fades; when every listed piece is gone, +200 and the end (CompressorCleanerController.h).
//
// Contract: the camera and canvas are the controller's; multi-touch on; the restart button hidden.
// Before activation the variant index is kept; after activation the controller's Init runs with
// it; the deactivation hooks do nothing (the finish closes the picker's strip).
//
// Editor-set (public field, set by MakeCompressorCleanerPrefab): _controller.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"

namespace game::compressorcleaner {

class CompressorCleanerController;

class CompressorCleanerMiniGameManager final : public MiniGameManager {
public:
    engine::Ref<CompressorCleanerController> _controller;

    engine::Ref<engine::Camera> MiniGameCamera() const override;
    engine::Ref<engine::Canvas> MiniGameCanvas() const override;
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    int LevelIndex() const { return _levelIndex; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    int _levelIndex = 0;
};

}  // namespace game::compressorcleaner
