/*
 * Moves an on-screen hand between two scene points and, for the looping types, repeats the motion
 * until it is cancelled. A request is validated, its points are converted once to overlay
 * coordinates, and a factory that builds one slide goes to StartLoop, which chains slide, wait and
 * next slide through completion callbacks. _tweenWrapper holds whichever step is current, so
 * cancelling it breaks the chain. The animator poses the hand separately from that motion, steered
 * by triggers.
 */
#include "ui/overlays/TutorialHandOverlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "meta/keys/RewardedKeysManager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector2;

bool IsKnown(LoopTypes type) {
    return type == LoopTypes::None || type == LoopTypes::Normal || type == LoopTypes::PingPong;
}

// Drops the depth and keeps the position relative to the view: (0.5, 0.25) on a 1080 by 1920
// overlay becomes (540, 480) once scaled by its size.
Vector2 ViewportXY(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Vector3 v = camera.WorldToViewportPoint(world);
    return {v.x, v.y};
}

}  // namespace

void TutorialHandOverlayUI::OnInitialize() {
    Managers::RewardedKeysManager::RewardedGameOpening.Subscribe(*this,
                                                                 [this] { SetGraphicsEnabled(false); });
    Managers::RewardedKeysManager::RewardedGameClosed.Subscribe(*this, [this] { SetGraphicsEnabled(true); });
}

bool TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
    if (!IsKnown(data.LoopType)) {
        engine::log::Error("TutorialHandOverlayUI: loop type {} is out of range, the hand is hidden",
                           static_cast<int>(data.LoopType));
        HideHand();
        return false;
    }
    const std::string_view action = HandActionName(data.HandActionType);
    if (!_handTransform || !data.RenderingCam || action.empty()) {
        engine::log::Error("TutorialHandOverlayUI: {} , the hand is hidden",
                           !_handTransform      ? "no hand object"
                           : !data.RenderingCam ? "the gesture's camera is gone"
                                                : "the hand action is out of range");
        HideHand();
        return false;
    }

    // Must come before the new step starts. Passing false skips the completion, which in a loop
    // would begin the old gesture's next cycle.
    _tweenWrapper.Cancel(false);
    GameObject& hand = _handTransform->gameObject();
    hand.SetActive(true);
    SetTrigger(action, true);

    const Vector2 size = engine::RectTransform::Require(gameObject()).rect().size();
    // Both points are computed once per request, so a running loop keeps them even if the camera
    // moves.
    const Vector2 from = Vector2::Scale(ViewportXY(*data.RenderingCam, data.StartWorldPos), size);
    const Vector2 to = Vector2::Scale(ViewportXY(*data.RenderingCam, data.EndWorldPos), size);
    _handTransform->SetAnchoredPosition(from);

    const Ref<engine::RectTransform> handRect = _handTransform;
    const float seconds = data.Time;
    // The lambda outlives this call, so it holds the hand and the duration by value and tests the
    // reference again on each use.
    TweenFactory slide = [handRect, seconds](Vector2 a, Vector2 b, std::function<void()> onComplete) {
        if (!handRect) return TweenHandle();
        return Tween::Value(handRect->gameObject(), a, b, seconds,
                            [handRect](Vector2 v) {
                                if (handRect) handRect->SetAnchoredPosition(v);
                            })
            .SetEase(engine::Ease::InOutSine)
            .SetOnComplete(std::move(onComplete));
    };
    const std::string dragName(HandActionName(HandActionTypes::Drag));
    const std::string dragEnd = dragName + std::string(kDragEndTriggerSuffix);
    TweenFactory drag = [this, slide, handRect, dragName, dragEnd](Vector2 a, Vector2 b,
                                                                   std::function<void()> onComplete) {
        // An animator trigger stays set until a transition consumes it, so the opposite one is
        // reset first; a leftover could otherwise pull the hand out of its new pose.
        TweenHandle t = slide(a, b, [this, dragName, dragEnd, onComplete = std::move(onComplete)] {
            SetTrigger(dragName, false);
            SetTrigger(dragEnd, true);
            if (onComplete) onComplete();
        });
        t.SetOnStart([this, handRect, a, dragName, dragEnd] {
            SetTrigger(dragEnd, false);
            if (handRect) handRect->SetAnchoredPosition(a);
            SetTrigger(dragName, true);
        });
        return t;
    };

    const bool isDrag = data.HandActionType == HandActionTypes::Drag;
    const TweenFactory& loopFactory = isDrag ? drag : slide;
    const float delay = isDrag ? kDragEndDelay : 0.0f;
    switch (data.LoopType) {
        case LoopTypes::Normal:
            StartLoopTween(hand, from, to, loopFactory, delay, true);
            break;
        case LoopTypes::PingPong:
            StartLoopTweenPingPong(hand, from, to, loopFactory, delay, true);
            break;
        case LoopTypes::None:
            // The empty callback ends the chain after one slide, so the hand stays at `to` until
            // the next request or HideHand.
            _tweenWrapper = engine::TweenWrapper(slide(from, to, {}), hand);
            break;
    }
    return true;
}

void TutorialHandOverlayUI::HideHand() {
    _tweenWrapper.Cancel(false);
    if (_handTransform) _handTransform->gameObject().SetActive(false);
}

void TutorialHandOverlayUI::StartLoopTween(GameObject& hand, Vector2 from, Vector2 to,
                                           const TweenFactory& factory, float delay,
                                           bool callStartBeforeDelay) {
    StartLoop(hand, from, to, factory, delay, callStartBeforeDelay, false);
}

void TutorialHandOverlayUI::StartLoopTweenPingPong(GameObject& hand, Vector2 from, Vector2 to,
                                                   const TweenFactory& factory, float delay,
                                                   bool callStartBeforeDelay) {
    StartLoop(hand, from, to, factory, delay, callStartBeforeDelay, true);
}

// Runs one cycle and schedules the next. For a Drag with a delay of 1 s and a slide of 2 s, the
// press shows at 0, the slide runs from 1 to 3, "DragEnd" is set at 3 and the next cycle starts at
// 4.
void TutorialHandOverlayUI::StartLoop(GameObject& hand, Vector2 from, Vector2 to, const TweenFactory& factory,
                                      float delay, bool callStartBeforeDelay, bool pingPong) {
    // Every step is bound to the hand object, a child of this overlay: when the overlay goes, the
    // steps go with it and `this` is never reached afterwards.
    const Ref<GameObject> handRef(hand);
    // Copies the factory although the parameter is a reference: the first one is a local of
    // DoHandMovement and is gone by the time a later step runs.
    auto next = [this, handRef, from, to, factory, delay, callStartBeforeDelay, pingPong] {
        if (!handRef) return;
        if (pingPong)
            StartLoop(*handRef, to, from, factory, delay, callStartBeforeDelay, pingPong);
        else
            StartLoop(*handRef, from, to, factory, delay, callStartBeforeDelay, pingPong);
    };
    auto onComplete = [this, handRef, delay, next] {
        if (!handRef) return;
        if (delay > 0.0f)
            _tweenWrapper = engine::TweenWrapper(Tween::DelayedCall(*handRef, delay, next), *handRef);
        else
            next();
    };
    TweenHandle tween = factory(from, to, onComplete);
    if (callStartBeforeDelay) {
        // Taking the start action out of the tween makes it run once, now, so a dragging hand is
        // already pressed at its start point during the delay. A plain slide sets no start action,
        // hence the check.
        if (auto start = tween.TakeOnStart()) start();
    }
    tween.SetDelay(delay);
    _tweenWrapper = engine::TweenWrapper(tween, hand);
}

void TutorialHandOverlayUI::SetGraphicsEnabled(bool enabled) {
    for (auto& graphic : _handGraphics)
        if (graphic) graphic->SetEnabled(enabled);
}

void TutorialHandOverlayUI::SetTrigger(std::string_view name, bool set) {
    // Without an animator the hand still slides, only without its poses.
    if (!_handAnimator) return;
    if (set)
        _handAnimator->SetTrigger(name);
    else
        _handAnimator->ResetTrigger(name);
}

}  // namespace game
