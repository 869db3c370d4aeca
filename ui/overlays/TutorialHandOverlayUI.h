#pragma once
// The tutorial hand overlay (OverlayTypes::TutorialHandOverlayUI): an animated hand on the canvas
// that shows the player a gesture of the 3D scene. TutorialManager opens it once at start-up (it
// stays open; the hand object inside is hidden until a gesture starts) and drives it.
//
// DoHandMovement(data):
//   1. the loop type is checked first: a value outside LoopTypes is logged as an error, the hand
//      is hidden and false returned (nothing else changes, so no frozen hand stays on screen);
//   2. the running step is cancelled (without its completion), the hand object shown and the
//      animator trigger named by the action ("Free", "Drag", "Click") set;
//   3. from / to = the camera's viewport point of the start / end (x, y) times this overlay's own
//      rectangle size (the overlay covers the canvas; the hand is anchored at its bottom-left
//      corner, its pivot on the fingertip); the hand is put at `from`;
//   4. the slide: a scaled value tween over data.Time (eased in and out, so the hand starts and
//      stops softly) writing the hand's anchored position. For a
//      Drag it is wrapped: when the slide starts "DragEnd" is reset, the hand put at the slide's
//      start and "Drag" set; when it completes "Drag" is reset and "DragEnd" set;
//   5. Normal -> StartLoopTween, PingPong -> StartLoopTweenPingPong, with the drag slide and an end
//      delay of kDragEndDelay for Drag or the plain slide and no delay otherwise, the start action
//      called before the delay; None -> one plain slide without drag triggers.
// Loops: the slide's start action runs now (and is removed), the slide waits the delay, runs, and
// on completion the hand waits the delay again before the next cycle (PingPong swaps the points).
// A Drag in a Normal loop with slide time T therefore cycles in T + 2 s; Free and Click loops have
// no waits. Every step is scaled game time: with the time scale at 0 the hand stands still. The
// running step (the slide or the wait) is kept in a TweenWrapper on the hand object.
//
// HideHand cancels the running step without its completion and hides the hand object.
// OnBeforeClose cancels the running step. While the chest room is open
// (RewardedKeysManager::RewardedGameOpening ... RewardedGameClosed, subscribed at initialisation)
// every graphic of the hand list is disabled, so the hand is invisible but keeps moving.
//
// Editor-set fields (scene builder code, TutorialHandOverlayBuilder.h): the hand's rectangle, its
// animator and its graphics.

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/manager/OverlayUI.h"
#include "ui/tutorial/HandMovementData.h"

namespace game {

class TutorialHandOverlayUI final : public OverlayUI {
public:
    static constexpr float kDragEndDelay = 1.0f;
    // The drag's end trigger is the drag trigger's name with this suffix: "DragEnd".
    static constexpr std::string_view kDragEndTriggerSuffix = "End";

    // Builds one slide from `from` to `to`; `onComplete` runs after the slide's own completion.
    using TweenFactory = std::function<engine::TweenHandle(engine::Vector2 from, engine::Vector2 to,
                                                           std::function<void()> onComplete)>;

    // Starts the gesture; false (logged, hand hidden) for a loop type outside LoopTypes.
    bool DoHandMovement(const HandMovementData& data);
    void HideHand();

    void StartLoopTween(engine::GameObject& hand, engine::Vector2 from, engine::Vector2 to,
                        const TweenFactory& factory, float delay, bool callStartBeforeDelay);
    void StartLoopTweenPingPong(engine::GameObject& hand, engine::Vector2 from, engine::Vector2 to,
                                const TweenFactory& factory, float delay, bool callStartBeforeDelay);

    engine::RectTransform* HandTransform() const { return _handTransform.Get(); }
    bool IsHandShown() const { return _handTransform && _handTransform->gameObject().ActiveSelf(); }

    // Editor-set fields.
    void SetHandTransform(engine::Ref<engine::RectTransform> hand) { _handTransform = std::move(hand); }
    void SetHandAnimator(engine::Ref<engine::Animator> animator) { _handAnimator = std::move(animator); }
    void SetHandGraphics(std::vector<engine::Ref<engine::Graphic>> graphics) {
        _handGraphics = std::move(graphics);
    }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override { _tweenWrapper.Cancel(false); }
    void OnAfterClose() override {}

private:
    void StartLoop(engine::GameObject& hand, engine::Vector2 from, engine::Vector2 to,
                   const TweenFactory& factory, float delay, bool callStartBeforeDelay, bool pingPong);
    void SetGraphicsEnabled(bool enabled);
    void SetTrigger(std::string_view name, bool set);

    engine::Ref<engine::RectTransform> _handTransform;
    engine::Ref<engine::Animator> _handAnimator;
    std::vector<engine::Ref<engine::Graphic>> _handGraphics;
    engine::TweenWrapper _tweenWrapper;
};

}  // namespace game
