#pragma once
// Turns the nozzle toward the orientation a trigger zone of the level asks for. While active,
// every physics step the turned transform's local Euler angles ease toward _targetRotation by
// step time x _rotateSpeed, each component the short way round (350 to 10 degrees turns 20, not
// 340). Activate starts from the transform's own local angles, so nothing jumps whatever its
// parent's rotation; entering a ToolRotatorTrigger zone sets the target to the local angles of
// that zone's guide transform.
//
// The component sits on the nozzle's model with a kinematic rigidbody and a trigger collider, so
// the zones' trigger colliders report to it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::compressorcleaner {

// A zone of the level in which the nozzle takes the local orientation of rotateGuideTransform.
class ToolRotatorTrigger final : public engine::Component {
public:
    engine::Ref<engine::Transform> rotateGuideTransform;
};

class ToolRotator final : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Ref<engine::Transform> _targetRotateTransform;
    float _rotateSpeed = 5.0f;

    void Activate();
    void DeActivate() { _active = false; }
    bool IsActive() const { return _active; }
    const engine::Vector3& TargetRotation() const { return _targetRotation; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Vector3 _targetRotation;
    bool _active = false;
};

}  // namespace game::compressorcleaner
