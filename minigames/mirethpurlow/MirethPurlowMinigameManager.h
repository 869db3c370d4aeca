#pragma once
// The shirt-soak mini-game: a stained shirt hangs over a basin of stain remover; the player moves
// it up and down with a floating d-pad (MirethPurlowInputManager). While the shirt is in the liquid
// its stains bleed colour into the water, it wobbles and the soak timer runs (TimerBehaviour); once
// it has soaked 3 s in all, lifting it out above kLiftHeight finishes the level, and a shirt left
// in the liquid finishes by itself 4 s after the timer ended. One fixed scene: no variants, no
// tool picker.
//
// - Before activation: Instance is set (the variant index is not used).
// - Before deactivation: the continuous haptic and all haptics stop.
// - FinishGame(): only the first call of a run acts (the lift and the late finish may both ask):
//   it cancels every tween and delayed call bound to the soak timer's object (the pending late
//   finish), Score() (120 points 0.5 s later), enables the finish animation, shows the clean
//   particles, the success haptic, and 1.5 s later FinishMiniGame(true, none).
//
// Editor-set: SetCanvas, SetCamera, SetFinishAnimation (disabled until the finish),
// SetCleanParticle (inactive until the finish), SetTimerBehaviour.

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::mirethpurlow {

class TimerBehaviour;

class MirethPurlowMinigameManager final : public MiniGameManager {
public:
    static constexpr int kScore = 120;
    static constexpr float kScoreDelaySeconds = 0.5f;
    static constexpr float kFinishDelaySeconds = 1.5f;

    static inline engine::Ref<MirethPurlowMinigameManager> Instance;

    void SetCanvas(engine::Canvas& canvas) { Canvas = engine::Ref<engine::Canvas>(canvas); }
    void SetCamera(engine::Camera& camera) { Camera = engine::Ref<engine::Camera>(camera); }
    void SetFinishAnimation(engine::Animator& anim) { _finishAnimation = engine::Ref<engine::Animator>(anim); }
    void SetCleanParticle(engine::GameObject& p) { _cleanParticle = engine::Ref<engine::GameObject>(p); }
    void SetTimerBehaviour(TimerBehaviour& timer);

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void Score();
    bool FinishBegun() const { return _finish.Begun(); }

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;

protected:
    void OnJustBeforeMiniGameActivated(int) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<engine::Animator> _finishAnimation;
    engine::Ref<engine::GameObject> _cleanParticle;
    engine::Ref<TimerBehaviour> _timerBehaviour;
    engine::Ref<engine::GameObject> _timerObject;
    FinishOnce _finish;
};

}  // namespace game::mirethpurlow
