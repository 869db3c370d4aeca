#pragma once
// The fan mini-game (FanCleaning): the player holds a finger on the screen to spin up a ceiling
// fan; the faster it turns, the bigger the bad-smell clouds it blows out of the room, smallest
// first. When a cloud of the largest size has left, the level is won (+50).
//
// - Before activation: InitializeGame sets Instance and initialises the gameplay (the variant
//   index is not used: every level plays the one room). The other hooks do nothing.
// - FinishGamePlay (called by a Level3 cloud that has left) forwards to FC_Gameplay::FinishGame,
//   which pays and ends once.
// - The restart button is hidden; there is no tool picker and no mini-game canvas is reported
//   (the input surface's canvas is the scene's own).
//
// Editor-set (set by MakeFanCleaningPrefab): SetGamePlay, SetCamera.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game::fancleaning {

class FC_Gameplay;

class FC_MiniGameManager final : public MiniGameManager {
public:
    // The running manager; the clouds reach it through this.
    static inline engine::Ref<FC_MiniGameManager> Instance;

    void InitializeGame();
    void FinishGamePlay();

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return _isMultitouchOn; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<FC_Gameplay>& GamePlay() const { return _gamePlay; }

    void SetGamePlay(engine::Ref<FC_Gameplay> gamePlay) { _gamePlay = std::move(gamePlay); }
    void SetCamera(engine::Ref<engine::Camera> camera) { _camera = std::move(camera); }

protected:
    void OnJustBeforeMiniGameActivated(int) override { InitializeGame(); }
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<FC_Gameplay> _gamePlay;
    engine::Ref<engine::Camera> _camera;
    // Answered from fields of their own that nothing sets.
    bool _isMultitouchOn = false;
    engine::Ref<engine::Canvas> _miniGameCanvas;
    bool _hasOwnKeyCollectionImplementation = false;
};

}  // namespace game::fancleaning
