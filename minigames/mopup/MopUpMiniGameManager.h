#pragma once
// The mop-up mini-game: the player drags a mop (a lean mover, MopMover) over a muddy floor; the
// floor's painting and the test for its end belong to the scene, which calls FinishGame when the
// floor is clean enough (MopUpScene.h binds it to the floor's paint watch).
//
// - Before activation: the mop is handed the relay input and the camera and starts taking touches
//   (the variant index is not used: one floor serves every level of the kind).
// - FinishGame(): the mop is disposed (input off, haptics stopped), +120 (SmallFeedback), and
//   1.25 s later (a delayed call bound to this object, so it dies with the mini-game)
//   FinishMiniGame(true).
// - Score(): +120 (SmallFeedback); an entry point for scene events, no code calls it.
//
// Choice: FinishGame acts once per run. A second call (a second scene event) would pay the 120
// again while the level still ends once; it is ignored instead.
//
// Editor-set (MakeMopUpPrefab): SetCamera, SetCanvas, SetInputManager, SetMopMover.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/PointerLeanMover.h"

namespace game::mopup {

class MopUpMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 120;
    static constexpr float kFinishDelaySeconds = 1.25f;

    void SetCamera(const engine::Ref<engine::Camera>& camera) { _camera = camera; }
    void SetCanvas(const engine::Ref<engine::Canvas>& canvas) { _canvas = canvas; }
    void SetInputManager(const engine::Ref<MopUpInput>& input) { _inputManager = input; }
    void SetMopMover(const engine::Ref<MopMover>& mop) { _mopMover = mop; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void Score();

    const engine::Ref<MopMover>& Mop() const { return _mopMover; }
    bool IsGameFinished() const { return _gameFinished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<MopUpInput> _inputManager;
    engine::Ref<MopMover> _mopMover;
    bool _gameFinished = false;
};

}  // namespace game::mopup
