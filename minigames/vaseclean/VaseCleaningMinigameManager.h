#pragma once
// The vase-cleaning mini-game: a brush runs along a fixed path over a dirty vase and the player
// moves it back and forth with a floating d-pad. The brush paints the vase clean (the painter on
// the brush, the colour counter Color on the vase) and knocks off the clumps of dirt stuck to it.
//
// - Before activation (the variant index is not used: one vase serves every level of the kind):
//   the clumps are every CollideForceScript on the active objects at or below the dirts parent;
//   OnDirtCollected is subscribed to each one's OnCollected; the brush is initialised.
// - After deactivation: every haptic stops.
// - OnDirtCollected: a light impact, one more clump counted, CheckGameFinish().
// - Every physics step until the finish: once the colour count reaches the last vibrated count +
//   5000, that mark goes up by 5000 (one step per physics step, so a jump catches up over several
//   steps) and the default vibration plays; then CheckGameFinish().
// - CheckGameFinish (nothing once finished):
//   finish, when every clump is counted and the colour count is above 500000: the outside of the
//   vase is hidden, the pending fallback wait is cancelled, every clump still on is thrown off
//   (uncounted), confetti shows, haptics stop, +200 (SmallFeedback) and 1 s later (bound to this
//   object) FinishMiniGame(true);
//   otherwise the fallback, when at least four fifths of the clumps (as a float) are counted, the
//   colour count is above 450000 and no wait is pending: a 1-s wait on this object, after which
//   every clump counts as collected and CheckGameFinish() runs again (the finish then comes as
//   soon as the colour count is above 500000). A pending wait is never restarted.
// - The restart button is hidden; multi-touch is off for the host.
//
// Without a colour counter the count reads 0 and the level cannot end (logged at activation).
//
// Editor-set (MakeVaseCleanPrefab): SetCamera, SetCanvas, SetBrushController, SetColor,
// SetConfetti, SetVaseOutside, SetDirtsParent.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/ColorCounter.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::vaseclean {

class BrushController;
class CollideForceScript;

class VaseCleaningMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 200;
    static constexpr int kFinishColorCount = 500000;
    static constexpr int kFallbackColorCount = 450000;
    static constexpr int kVibrationStep = 5000;
    static constexpr float kFallbackWaitSeconds = 1.0f;
    static constexpr float kFinishDelaySeconds = 1.0f;

    void SetCamera(engine::Camera& camera) { _camera = engine::Ref<engine::Camera>(camera); }
    void SetCanvas(engine::Canvas& canvas) { _canvas = engine::Ref<engine::Canvas>(canvas); }
    void SetBrushController(BrushController& brush);
    void SetColor(engine::ColorCounter& counter) { _color = engine::Ref<engine::ColorCounter>(counter); }
    void SetConfetti(engine::GameObject& confetti) { _confetti = engine::Ref<engine::GameObject>(confetti); }
    void SetVaseOutside(engine::GameObject& outside) { _vaseOutside = engine::Ref<engine::GameObject>(outside); }
    void SetDirtsParent(engine::GameObject& parent) { _dirtsParent = engine::Ref<engine::GameObject>(parent); }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void OnDirtCollected();
    void CheckGameFinish();

    // The fallback's clump rule: four fifths of `total` (as a float) at most `collected`, so 7
    // clumps need 6.
    static bool FallbackReached(int collected, int total) {
        return 4.0f * static_cast<float>(total) / 5.0f <= static_cast<float>(collected);
    }

    // The colour counter's solid count (0 without a counter).
    int ColorCount() const;
    const std::vector<engine::Ref<CollideForceScript>>& Dirts() const { return _dirts; }
    int CollectedDirtCount() const { return _colllectedDirtCount; }
    float LastColorSolid() const { return _lastColorSolid; }
    bool IsGameFinished() const { return _finish.Begun(); }
    bool IsFallbackPending() const { return _fallbackPending; }
    const engine::Ref<BrushController>& Brush() const { return _brushController; }
    const engine::Ref<engine::ColorCounter>& Color() const { return _color; }
    const engine::Ref<engine::GameObject>& VaseOutside() const { return _vaseOutside; }
    const engine::Ref<engine::GameObject>& Confetti() const { return _confetti; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override;
    void FixedUpdate() override;

private:
    void Finish();
    void StartFallbackWait();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<BrushController> _brushController;
    engine::Ref<engine::ColorCounter> _color;
    engine::Ref<engine::GameObject> _confetti;
    engine::Ref<engine::GameObject> _vaseOutside;
    engine::Ref<engine::GameObject> _dirtsParent;

    std::vector<engine::Ref<CollideForceScript>> _dirts;
    int _colllectedDirtCount = 0;
    float _lastColorSolid = 0.0f;
    FinishOnce _finish;
    engine::TweenWrapper _waitGameCompleteTween;
    bool _fallbackPending = false;
};

}  // namespace game::vaseclean
