#pragma once
// The toilet-cleaning mini-game: the player cleans a toilet bowl in two stages. First a cleaner
// bottle (GlimmexController) hovers over the bowl and squirts cleaner onto it; then a toilet brush
// (ToiletBrushController) takes its place and the player turns it around the bowl until it is
// scrubbed. There is one scene layout: every level of the kind plays it, whatever its variant.
//
// - Before activation: the tool picker is initialised, _animator is the animator on the manager's
//   own object and Instance is set.
// - HandleRewardedObject (at activation and again after a front offer closes): every bottle and
//   brush skin of _tools is hidden and the pair of the stored selected tool variant is shown. A
//   selected variant without a pair (fewer tool sets than variants, or a missing bottle) is logged
//   and pair 0 shows instead, both its skins, so no tool is ever left out of range or unmatched.
// - After activation: the picker draws its strip from the store; the stage switch is subscribed
//   to the bottle's JobDone.
// - Stage switch (the bottle's JobDone): Success haptic; the bottle's Outro; the brush component
//   is enabled and Activate()d; the bottle's input object is hidden and the brush's shown.
// - FinishGame() (called by the brush when it is done): the animator plays "Outro", +100
//   (SmallFeedback), and 3 s later (bound to this object) the Success haptic and
//   FinishMiniGame(true). A second call does nothing.
// - Score(): +100 (SmallFeedback), for the scene's animations; nothing in the game calls it.
// - Before deactivation the picker closes its strip.
// - The restart button stays; multi-touch is off for the host.
//
// Editor-set (public fields, set by MakeToiletCleaningPrefab): ToolSetHandler, Canvas, Camera,
// SetBrush, SetGlimmex, SetGlimmexInput, SetBrushInput, SetTools.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game {
class ToolSetHandler;
}

namespace game::toiletcleaning {

class GlimmexController;
class ToiletBrushController;

// One tool variant's skins: the bottle's and the brush's.
struct ToolSet {
    engine::Ref<engine::GameObject> Glimmex;
    engine::Ref<engine::GameObject> Brush;
};

class ToiletCleaningMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kScore = 100;
    static constexpr float kFinishDelaySeconds = 3.0f;
    static constexpr const char* kOutroState = "Outro";

    // The running manager, set before activation.
    static inline engine::Ref<ToiletCleaningMiniGameManager> Instance;

    // Editor-set.
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    void SetBrush(ToiletBrushController& brush);
    void SetGlimmex(GlimmexController& glimmex);
    void SetGlimmexInput(engine::GameObject& input) { _glimmexInput = engine::Ref<engine::GameObject>(input); }
    void SetBrushInput(engine::GameObject& input) { _brushInput = engine::Ref<engine::GameObject>(input); }
    void SetTools(std::vector<ToolSet> tools) { _tools = std::move(tools); }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void HandleRewardedObject() override;
    void FinishGame();
    void Score();

    const engine::Ref<GlimmexController>& Glimmex() const { return _glimmexController; }
    const engine::Ref<ToiletBrushController>& Brush() const { return _toiletBrushController; }
    const engine::Ref<engine::GameObject>& GlimmexInput() const { return _glimmexInput; }
    const engine::Ref<engine::GameObject>& BrushInput() const { return _brushInput; }
    const std::vector<ToolSet>& Tools() const { return _tools; }
    const engine::Ref<engine::Animator>& OutroAnimator() const { return _animator; }
    bool IsFinishing() const { return _finish.Begun(); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void SwitchToBrush();

    engine::Ref<ToiletBrushController> _toiletBrushController;
    engine::Ref<GlimmexController> _glimmexController;
    engine::Ref<engine::GameObject> _glimmexInput;
    engine::Ref<engine::GameObject> _brushInput;
    std::vector<ToolSet> _tools;
    engine::Ref<engine::Animator> _animator;
    FinishOnce _finish;
};

}  // namespace game::toiletcleaning
