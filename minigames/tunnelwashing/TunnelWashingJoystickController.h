#pragma once
// The tunnel brush's height control: the d-pad moves only the brush's height, from the reference
// height toward MaxZ (ratio.y > 0) or MinZ (otherwise) by |ratio.y| (the reference-height mapping,
// AxisMapping.h), and the brush makes a damped approach (0.075 s) toward it every frame, also after
// Dispose. The reference height is MaxZ - (MaxZ - MinZ) / 2 with the values at start; the conveyor
// changes MinZ later, which moves the lower end of the mapping, not the reference.
//
// - Start: subscribes to the d-pad; the target is the brush's position.
// - Drag: target height as above, target x and z the brush's own. Press: a selection haptic.
//   Release: a failure haptic; the brush stays at its last target.
// - Dispose(): unsubscribes: the brush no longer reacts to the finger and settles at its target.
//
// Editor-set: SetInputManager, SetBrush, MaxZ, MinZ (world heights), MaxX, MinX (only for the
// unused horizontal reference).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game::tunnelwashing {

class TunnelWashingInputManager;

class TunnelWashingJoystickController final : public engine::Component {
public:
    float MaxZ = 2.0f;
    float MinZ = 0.5f;
    float MaxX = 0.0f;
    float MinX = 0.0f;

    void SetInputManager(TunnelWashingInputManager& input);
    void SetBrush(engine::Transform& brush) { _brush = engine::Ref<engine::Transform>(brush); }

    void OnDrag(const engine::Vector3& ratio);
    void Dispose();

    float ReferencePoint() const { return _referencePointZ; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    bool Disposed() const { return _subscriptions.empty(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<TunnelWashingInputManager> _inputManager;
    engine::Ref<engine::Transform> _brush;
    std::vector<engine::Subscription> _subscriptions;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    DampedApproach _approach{0.075f};
    float _referencePointZ = 0.0f;
    float _referencePointX = 0.0f;
};

}  // namespace game::tunnelwashing
