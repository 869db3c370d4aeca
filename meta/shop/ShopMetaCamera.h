#pragma once
// The perspective camera of one shop scene. One finger pans it over the scene inside a fixed box,
// two fingers zoom it, and `ShopMetaMinigame::NewSequenceReceived` flies it to a bought item;
// `SequenceCompleted` is raised when a flight ends. Everything here runs while the game is frozen
// (time scale 0), so every tween ignores the time scale. The touch handlers are called by the
// shop's input surface (ShopCanvas) and read the platform's touch list themselves.
//
// Pan scale, computed at the component's first frame (Start): the viewport-to-world points of
// (0, 0, 0.1) and of (screen width, screen height, 0.1) in pixels taken as viewport coordinates;
// dpi factor = the x of their difference / the screen width, i.e. the view's world width at
// depth 0.1. camRight = the camera's right, normalised, x factor; camForward = its forward flat
// on the ground (y 0), normalised, x factor.
//
// Touches:
// - down: during a flight, ends it at once at its destination (both flight tweens cancelled with
//   their completions); else with two or more touches starts a pinch; else with one touch the
//   target becomes the current position.
// - drag (nothing during a flight): pinching with two touches zooms by (d1 - d0) / -10, d1 the
//   fingers' distance now and d0 one frame before (spreading zooms in); pinching with fewer
//   touches ends the pinch; otherwise touch 0's movement (dx, dy) pans: target = position -
//   (camRight dx + camForward dy) / 2, x clamped to [-300, 200], z to [-300, 150], y = 388.
//   Every moving finger delivers its own drag, so two moving fingers zoom twice in a frame.
// - up (nothing during a flight): with exactly two touches the pinch ends; the target becomes the
//   current position.
// Zoom: the field of view tweens from its value to value + step, clamped to [25, 60], in 0.1 s.
// Every frame while no flight runs the camera stands at its target.
//
// Flight (OnNewSequenceReceived): ignored during a flight; else the pinch ends and the camera
// moves to GoToPosition + (0, 300, 0) in 0.5 s while its field of view tweens to FiledOfView;
// at the move's end the camera is placed exactly there, the target follows, and
// SequenceCompleted is raised once. The end is not clamped: the next pan clamps it.
//
// Positions are in the scene's own coordinates: the camera is a child of its scene's root, which
// is placed away from the levels without rotation or scale, so the box, the height and the flight
// goals are those of the scene however far away it lies.
//
// Lifetime: Initialize() (every opening of the scene) restores the camera's pose and field of
// view from the scene, resets the flight (its tweens cancelled without completion) and listens to
// NewSequenceReceived; Close() stops the zoom (without completion) and stops listening. A flight
// still under way at Close ends by itself; the scene no longer listens to it by then.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/PointerEvent.h"
#include "meta/shop/AnimationSequence.h"

namespace engine {
class Camera;
}

namespace game {

class ShopMetaCamera : public engine::Component {
public:
    static constexpr float kXLeft = -300.0f;
    static constexpr float kXRight = 200.0f;
    static constexpr float kZLeft = -300.0f;
    static constexpr float kZRight = 150.0f;
    static constexpr float kYPos = 388.0f;
    static constexpr float kMinFov = 25.0f;
    static constexpr float kMaxFov = 60.0f;
    static constexpr float kMovementDepth = 0.1f;
    static constexpr float kZoomSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightHeight = 300.0f;

    // A flight has ended.
    engine::Event<> SequenceCompleted;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Initialize();
    void Reset();
    void Close();
    void ReleaseAllFingers() { _pinching = false; }

    void OnObjectSelected(const engine::PointerEvent& eventData);
    void OnObjectDragged(const engine::PointerEvent& eventData);
    void OnObjectReleased(const engine::PointerEvent& eventData);
    void OnNewSequenceReceived(const AnimationSequence& sequence);

    bool Pinching() const { return _pinching; }
    bool MovingBySequence() const { return _movingBySequence; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    float DpiFactor() const { return _dpiFactor; }
    // The pan target for a drag of (dx, dy) pixels from `position`, clamped to the box.
    engine::Vector3 PanTarget(const engine::Vector3& position, float dx, float dy) const;
    // The field of view a zoom step leads to from `fov`.
    static float ZoomedFov(float fov, float increment);

private:
    void ComputePanScale();
    void Zoom(float increment);
    void EndFlight();

    engine::Ref<engine::Camera> _camera;
    bool _pinching = false;
    bool _movingBySequence = false;
    engine::Vector3 _startPos;
    float _startFov = 60.0f;
    engine::Vector3 _targetMovementPosition;
    float _dpiFactor = 0.0f;
    engine::Vector3 _camRight;
    engine::Vector3 _camForward;
    engine::TweenWrapper _zoomTween;
    engine::TweenWrapper _animSeqMoveTween;
    engine::TweenWrapper _animSeqFOVTween;
};

}  // namespace game
