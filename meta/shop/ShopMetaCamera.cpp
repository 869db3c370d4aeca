/*
 * Moves the shop camera in one of two modes: by touch, or on a flight to the place an
 * AnimationSequence names. Touch dragging only sets a target position, which Update applies, while
 * pinching tweens the field of view. During a flight _movingBySequence makes Update and the touch
 * handlers stand back, and the flight ends by raising SequenceCompleted. Awake must run before
 * Initialize(), which returns the camera to the pose stored there and subscribes to new sequences
 * until Close().
 */
#include "meta/shop/ShopMetaCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "meta/shop/ShopMetaMinigame.h"

namespace game {

using engine::Vector3;

void ShopMetaCamera::Awake() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) _camera = engine::Ref<engine::Camera>(*camera);
    _startPos = transform().LocalPosition();
    if (_camera) _startFov = _camera->FieldOfView();
    // Without this the first Update would move the camera to whatever the target held before.
    _targetMovementPosition = _startPos;
}

void ShopMetaCamera::Start() {
    ComputePanScale();
}

void ShopMetaCamera::ComputePanScale() {
    if (!_camera) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const Vector3 bottomLeft = _camera->ViewportToWorldPoint({0.0f, 0.0f, kMovementDepth});
    // The pixel sizes go in as viewport coordinates: the factor is the view's world width at the
    // movement depth, the same on every screen.
    const Vector3 upperRight = _camera->ViewportToWorldPoint({width, height, kMovementDepth});
    // Example, with the camera's right axis along world x: a view 20 units wide at this depth on a
    // 1000-pixel screen gives diagonal.x = 20000 and a factor of 20. A zero width gives 0, which
    // turns panning off instead of dividing by zero.
    const Vector3 diagonal = upperRight - bottomLeft;
    _dpiFactor = width > 0.0f ? diagonal.x / width : 0.0f;
    _camRight = transform().Right().Normalized() * _dpiFactor;
    Vector3 forward = transform().Forward();
    // Flattened before normalizing, so a vertical drag moves along the ground at full length
    // however far the camera tilts down.
    forward.y = 0.0f;
    _camForward = forward.Normalized() * _dpiFactor;
}

// The target is written every frame, so code that moves the camera outside a flight must set the
// target as well or its move is overwritten.
void ShopMetaCamera::Update() {
    if (!_movingBySequence) transform().SetLocalPosition(_targetMovementPosition);
}

void ShopMetaCamera::Initialize() {
    transform().SetLocalPosition(_startPos);
    if (_camera) _camera->SetFieldOfView(_startFov);
    // Follows the move to the start position because Reset() takes the pan target from where the
    // camera stands.
    Reset();
    ShopMetaMinigame::NewSequenceReceived.Unsubscribe(*this);
    ShopMetaMinigame::NewSequenceReceived.Subscribe(
        *this, [this](const AnimationSequence& sequence) { OnNewSequenceReceived(sequence); });
}

void ShopMetaCamera::Reset() {
    _animSeqMoveTween.Cancel(false);
    _animSeqFOVTween.Cancel(false);
    _pinching = false;
    _movingBySequence = false;
    _targetMovementPosition = transform().LocalPosition();
}

void ShopMetaCamera::Close() {
    _zoomTween.Cancel(false);
    ShopMetaMinigame::NewSequenceReceived.Unsubscribe(*this);
}

// The move is subtracted, so the camera goes against the finger and the scene follows it. With
// _camRight = (2, 0, 0), dx = 3 and dy = 0, x drops by 3 before clamping.
Vector3 ShopMetaCamera::PanTarget(const Vector3& position, float dx, float dy) const {
    const Vector3 move = _camRight * dx + _camForward * dy;
    Vector3 target = position - move / 2.0f;
    target.x = engine::Mathf::Clamp(target.x, kXLeft, kXRight);
    target.z = engine::Mathf::Clamp(target.z, kZLeft, kZRight);
    target.y = kYPos;
    return target;
}

float ShopMetaCamera::ZoomedFov(float fov, float increment) {
    return engine::Mathf::Clamp(fov + increment, kMinFov, kMaxFov);
}

void ShopMetaCamera::OnObjectSelected(const engine::PointerEvent&) {
    // A touch during a flight is used up by ending it and starts neither a pan nor a pinch.
    if (_movingBySequence) {
        EndFlight();
        return;
    }
    if (engine::Input::TouchCount() > 1) {
        _pinching = true;
    } else if (engine::Input::TouchCount() == 1) {
        _targetMovementPosition = transform().LocalPosition();
    }
}

void ShopMetaCamera::OnObjectDragged(const engine::PointerEvent&) {
    if (_movingBySequence) return;
    const int touches = engine::Input::TouchCount();
    if (_pinching) {
        // Reading touch 1 below needs two fingers, so the pinch ends as soon as one is gone.
        if (touches < 2) {
            _pinching = false;
            return;
        }
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const float now = (a.position - b.position).Magnitude();
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
        // Fingers 150 pixels apart before and 200 now give -5: spreading them narrows the field of
        // view and zooms in.
        Zoom((now - before) / -10.0f);
        return;
    }
    if (touches < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    _targetMovementPosition = PanTarget(transform().LocalPosition(), touch.deltaPosition.x, touch.deltaPosition.y);
}

void ShopMetaCamera::OnObjectReleased(const engine::PointerEvent&) {
    if (_movingBySequence) return;
    if (engine::Input::TouchCount() == 2) _pinching = false;
    _targetMovementPosition = transform().LocalPosition();
}

// Each step replaces the running tween and starts from the field of view reached so far, so two
// tweens never compete for it.
void ShopMetaCamera::Zoom(float increment) {
    if (!_camera) return;
    _zoomTween.Cancel(false);
    const float from = _camera->FieldOfView();
    const engine::Ref<engine::Camera> camera = _camera;
    _zoomTween = engine::TweenWrapper(
        engine::Tween::Value(gameObject(), from, ZoomedFov(from, increment), kZoomSeconds,
                             [camera](float fov) {
                                 if (camera) camera->SetFieldOfView(fov);
                             })
            .SetIgnoreTimeScale(),
        gameObject());
}

void ShopMetaCamera::OnNewSequenceReceived(const AnimationSequence& sequence) {
    // A sequence that arrives during a flight is dropped, not queued.
    if (_movingBySequence) return;
    _pinching = false;
    EndFlight();  // the tweens of an earlier flight have ended already: this only forgets them
    _movingBySequence = true;
    const Vector3 destination = sequence.GoToPosition + Vector3(0.0f, kFlightHeight, 0.0f);
    _animSeqMoveTween = engine::TweenWrapper(
        engine::Tween::MoveLocal(transform(), destination, kFlightSeconds)
            .SetIgnoreTimeScale()
            .SetOnComplete([this, destination] {
                // The target must be set before the flag is cleared, or Update would pull the
                // camera back to its place before the flight. The event comes last, so a listener
                // can start the next sequence at once.
                transform().SetLocalPosition(destination);
                _targetMovementPosition = destination;
                _movingBySequence = false;
                SequenceCompleted.Raise();
            }),
        gameObject());
    // Without a camera component the flight still moves and completes; only the field of view is
    // left out.
    if (!_camera) return;
    const float fov = sequence.FiledOfView;
    const engine::Ref<engine::Camera> camera = _camera;
    _animSeqFOVTween = engine::TweenWrapper(
        engine::Tween::Value(gameObject(), _camera->FieldOfView(), fov, kFlightSeconds,
                             [camera](float value) {
                                 if (camera) camera->SetFieldOfView(value);
                             })
            .SetIgnoreTimeScale()
            .SetOnComplete([camera, fov] {
                if (camera) camera->SetFieldOfView(fov);
            }),
        gameObject());
}

void ShopMetaCamera::EndFlight() {
    _animSeqMoveTween.Cancel(true);
    _animSeqFOVTween.Cancel(true);
}

}  // namespace game
