#pragma once
// The cloth that wipes the steering wheel: it heads for the point under the finger on the wheel's
// plane, glides there a little behind it, and wipes with its painting tool; a buzz follows the
// drag speed while it is over the wheel.
//
// Target from a screen point (press and drag): R = the camera's ray through the point, origin O
// (on the camera's near plane), direction n (unit). The target is P = O + n * (O.y / s), s = |n.z|, the sine of the angle
// between the ray and its projection on the vertical x-y plane; so P lies on the plane
// z = O.z + O.y for every forward ray (the scene places the wheel there). The cloth's target
// becomes (P.x, P.y, the cloth's own z): the cloth never changes its depth. A ray with no
// forward part (s below 1e-6: parallel to the wheel's plane) has no such point: the target stays
// where it was.
//
// Every frame: the drag-speed haptics (below), then one critically damped step of the cloth's
// position toward the target with the carried velocity, smoothing time _smoothDampTime / 2
// (0.0375 s by default) and the frame time; so the first frame after a press already moves
// toward the pressed point, and the cloth never jumps onto it.
//
// Every physics step: _onPainting = whether a ray from the cloth along world +z, at most 40
// units long, hits a collider on the wheel's layers (LayerMask).
//
// Drag-speed haptics: _deltaX = min(|input DeltaX|, 30), 1 when that is not above 0; while the
// finger is down and the cloth is over the wheel, the running continuous haptic is updated to
// intensity 0.5 * _deltaX / 30 and sharpness 0.56 (straight to the haptics library, which does
// nothing while no continuous haptic runs; skipped while the player has vibration off).
//
// Press: a continuous haptic is asked for (0.5, 0.15, 99 s), the target is set from the point, a
// heavy impact plays, the finger counts as down, and the painting tool goes on (and stays on for
// the rest of the game). Drag: the target is set from the point. Release: the finger counts as
// up, haptics stop and a medium impact plays. The subscriptions follow the component: made when
// it is enabled, dropped (with the haptics stopped) when it is disabled.
//
// Editor-set: SetInputManager, Camera, LayerMask, SetPaintObject, SmoothDampTime.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::steerwheelclean {

class ClothInputManager;

class ClothController final : public engine::Component {
public:
    static constexpr float kDefaultSmoothDampTime = 0.075f;
    static constexpr float kOverWheelRayLength = 40.0f;
    static constexpr float kHapticDeltaCap = 30.0f;
    static constexpr float kHapticIntensity = 0.5f;
    static constexpr float kHapticSharpness = 0.56f;

    // Editor-set.
    engine::Ref<engine::Camera> Camera;
    engine::LayerMask LayerMask;
    float SmoothDampTime = kDefaultSmoothDampTime;
    void SetInputManager(const engine::Ref<ClothInputManager>& input) { _clothInputManager = input; }
    void SetPaintObject(const engine::Ref<engine::GameObject>& paint) { _paintObject = paint; }

    // The point on the wheel's plane seen through `screenPoint`, or none for a ray with no forward
    // part.
    static bool PointOnWheelPlane(const engine::Camera& camera, const engine::Vector2& screenPoint,
                                  engine::Vector3& point);

    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    bool IsContinuousPlaying() const { return _continuousPlaying; }
    bool IsOnPainting() const { return _onPainting; }
    float HapticDeltaX() const { return _deltaX; }
    const engine::Ref<engine::GameObject>& PaintObject() const { return _paintObject; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnObjectSelected(const engine::Vector2& point);
    void OnObjectDragged(const engine::Vector2& point);
    void OnObjectRelease();
    void SetTarget(const engine::Vector2& point);
    void DeltaVibration();

    engine::Ref<ClothInputManager> _clothInputManager;
    engine::Ref<engine::GameObject> _paintObject;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    engine::Vector3 velocity;
    float _deltaX = 0.0f;
    bool _continuousPlaying = false;
    bool _onPainting = false;
};

}  // namespace game::steerwheelclean
