#pragma once
// Walks the roller over whatever surface it stands on. The component sits on the roller's
// orientation object (the cylinder model and the three ground-check points are its children);
// the rigidbody is a separate object that Init re-parents under the running controller, so the
// body moves freely through the level and the orientation object follows it.
//
// - Every frame while Enabled the orientation object takes the body's position.
// - Every physics step while Enabled (d = the step time, kept in `delta`):
//   Grounded: speed = Speed, or 0 while both joystick axes are exactly 0; the ground move; when
//     the ground probe finds nothing below (along -GroundDir) the state becomes InAir.
//   InAir: the air move; when the probe finds ground the state becomes Grounded and the gravity
//     speed is reset to 5.
//   On a step without a state change the cylinder spins about its own z axis by
//   rotateMultiplier x |velocity| x d degrees.
// - Ground move: the joystick (h, v) is a world direction (h, 0, v), not turned with the camera.
//   The smoothed ground normal GroundDir and the object's up lean toward the floor normal (the
//   normalised sum of the object's up and the hit normals of three rays cast down from the
//   ground checks), the object turns toward the input (or keeps its facing) at turnSpeed, and the
//   body's velocity eases toward forward x speed - normal x DownwardPush at Acceleration. Without
//   input the move direction leans toward the current velocity and the target speed is 0: the
//   roller brakes instead of stopping at once, while being pushed into the surface.
// - Air move: gravity builds from 5 toward GravityAmt at GravityBuildSpeed along -GroundDir, and
//   the body's velocity eases toward the input direction plus that fall.
//
// Choices
// - A facing that would be parallel to the object's up (input straight into a wall it climbs)
//   has no look rotation; the object keeps its facing on that step instead of turning to NaN.
// - Without three ground checks, a rigidbody or a joystick, Init logs and the component stays
//   disabled (Enabled false), so it never reads a missing reference.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"

namespace game::SurfaceWalker {

class DetectCollision;

class PlayerMovement final : public engine::Component {
public:
    enum class WorldState { Grounded = 0, InAir = 1 };

    static constexpr float kGroundedGravity = 5.0f;
    static constexpr float kGroundRayLength = 10.0f;
    static constexpr float kBrakeLean = 12.0f;
    static constexpr float kBrakeSpeedFactor = 0.8f;

    // Editor-set.
    engine::Ref<engine::Rigidbody> Rigid;
    std::array<engine::Ref<engine::Transform>, 3> GroundChecks;
    float DownwardPush = 2.0f;
    float GravityAmt = 20.0f;
    float GravityBuildSpeed = 3.0f;
    engine::LayerMask GroundLayers = engine::LayerMask::Everything();
    float GravityRotationSpeed = 10.0f;
    float Speed = 15.0f;
    float Acceleration = 4.0f;
    float turnSpeed = 2.0f;

    // Run-time state.
    WorldState States = WorldState::Grounded;
    float delta = 0.0f;
    float ActGravAmt = kGroundedGravity;
    engine::Vector3 MovDirection;
    engine::Vector3 targetDir;
    engine::Vector3 GroundDir = engine::Vector3::up;
    bool Enabled = false;

    void Init(engine::Ref<engine::Joystick> joystick, engine::Ref<engine::Transform> rotateObject,
              float rotateMultiplier);
    // State Grounded with the gravity speed reset (an entry point for scene events).
    void SetGrounded();

    // The floor normal under the ground checks (the object's up when no ray hits).
    engine::Vector3 FloorAngleCheck() const;

    const engine::Ref<DetectCollision>& Colli() const { return _colli; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    bool HasInput(float& h, float& v) const;
    engine::Vector3 TargetDirection(float h, float v, bool input) const;
    // Reads the joystick into targetDir, eases GroundDir toward the floor normal and returns it.
    engine::Vector3 Sense(float d, bool& input);
    // Leans the object's up toward `normal` by `t` (the shortest rotation on top of the current one).
    void Tilt(const engine::Vector3& normal, float t);
    // Turns the object toward facing `direction` with its current up, by `t`.
    void Face(const engine::Vector3& direction, float t);
    void GroundMove(float d, float speed, float acceleration);
    void AirMove(float d, float acceleration);

    engine::Ref<DetectCollision> _colli;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> _rotateObject;
    float _rotateObjectMultiplier = 0.0f;
};

}  // namespace game::SurfaceWalker
