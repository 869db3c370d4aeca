#pragma once
// The blower's mover: the player drags anywhere and the blower glides over the surface after the
// finger. Its target is its own position plus the drag (SelfRelativeTarget.h), so it keeps no
// target object.
//
// - Drag (dx, dy): p = the blower's world position; target = (p.x + step dx, p.y, p.z + step dy),
//   x clamped to [MinX, MaxX] and z to [MinZ, MaxZ]; the blower moves at once to the blend from p
//   toward the target by dt * _smooth (dt: the frame's scaled time step; above 1 counts as 1).
// - Every frame after Initialize (also after Dispose), the blower's position takes one critically
//   damped step toward the target with smoothing time _smoothDampTime (0.075 s), carrying
//   `velocity` from frame to frame, without a speed limit.
// - Press: the air stream (_particle) shows, a heavy-impact haptic, a continuous haptic (0.3,
//   sharpness 1, 99 s, hosted by the mover) and the magnet is enabled. Release: the stream hides,
//   every haptic stops and a soft-impact haptic plays; the magnet stays enabled.
// - Initialize(input, magnet) stores both, subscribes the three handlers, puts the target on the
//   blower and hides the stream. Dispose() hides the stream and drops the subscriptions for good.
//
// Editor-set: SetParticle, SetStepSize, SetSmooth, SetBounds (MinX, MaxX, MinZ, MaxZ),
// SetSmoothDampTime.

#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/mover/SelfRelativeTarget.h"

namespace game::blowclean {

class DustBlowerInputManager;
class DustBlowerMagnet;

class DustBlowerMover final : public engine::Component {
public:
    static constexpr float kHapticIntensity = 0.3f;
    static constexpr float kHapticSharpness = 1.0f;
    static constexpr float kHapticSeconds = 99.0f;

    void Initialize(const engine::Ref<DustBlowerInputManager>& collectHairsInputManager,
                    const engine::Ref<DustBlowerMagnet>& dustBlowerMagnet);
    void Dispose();

    void OnObjectSelected();
    void OnObjectDragged(const engine::Vector3& delta);
    void OnObjectReleased();

    void SetParticle(const engine::Ref<engine::GameObject>& particle) { _particle = particle; }
    void SetStepSize(float step) { _stepSize = step; }
    void SetSmooth(float smooth) { _smooth = smooth; }
    void SetBounds(float minX, float maxX, float minZ, float maxZ) { _box = {minX, maxX, minZ, maxZ}; }
    void SetSmoothDampTime(float seconds) { _smoothDampTime = seconds; }

    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    const engine::Vector3& Velocity() const { return velocity; }
    const DragBox& Bounds() const { return _box; }
    float StepSize() const { return _stepSize; }
    bool IsSubscribed() const { return _subscribed; }
    const engine::Ref<engine::GameObject>& Particle() const { return _particle; }

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> _particle;
    float _stepSize = 0.01f;
    float _smooth = 10.0f;
    DragBox _box;
    float _smoothDampTime = 0.075f;
    engine::Vector3 _targetMovementPosition{};
    engine::Vector3 velocity{};
    engine::Ref<DustBlowerInputManager> _collectHairsInputManager;
    engine::Ref<DustBlowerMagnet> _dustBlowerMagnet;
    engine::Subscription _selected, _dragged, _released;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace game::blowclean
