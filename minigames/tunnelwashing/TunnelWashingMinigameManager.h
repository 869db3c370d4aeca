#pragma once
// The car-wash tunnel mini-game: a car rides a conveyor through the tunnel on its own (ProcessLine)
// while the player raises and lowers a turning brush with a floating d-pad so that it scrubs along
// the car's outline; spray stations switch on while the car is inside them and a camera follows the
// car. Nothing is measured: when the ride is over the camera's finish bumps the car, whose
// animation calls TunnelCar::FinishGame.
//
// - Before activation: Instance is set (the variant index is not used); the other hooks do nothing.
// - FinishGame(): only the first call of a run acts (a looping clip may send the car's event
//   twice): Score() (140 points 0.5 s later) and, 1 s later, the success haptic and
//   FinishMiniGame(true, none); both delays start together.
//
// Editor-set: SetCanvas, SetCamera.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::tunnelwashing {

class TunnelWashingMinigameManager final : public MiniGameManager {
public:
    static constexpr int kScore = 140;

    static inline engine::Ref<TunnelWashingMinigameManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void Score();
    bool FinishBegun() const { return _finish.Begun(); }

protected:
    void OnJustBeforeMiniGameActivated(int) override { Instance = engine::Ref<TunnelWashingMinigameManager>(*this); }
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    FinishOnce _finish;
};

}  // namespace game::tunnelwashing
