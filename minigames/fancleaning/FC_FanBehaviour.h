#pragma once
// The fan's motor, on the rotor (a dynamic rigidbody turned about world up). Holding a finger
// anywhere spins it up; lifting it lets it coast down.
//
// - Initialize (once, before the mini-game starts): the room's clouds start drifting; StartMotor
//   and StopMotor are subscribed to the input's OnSelected and OnRelease; the body's angular speed
//   cap becomes the top speed and its angular velocity zero; the fan stands still.
// - Every physics step while not fully stopped (dt the fixed step):
//   1. speed += positive acceleration x dt while held, else -= negative acceleration x dt,
//      clamped to [0, top speed];
//   2. the body's angular velocity = world up x speed;
//   3. a transient haptic of intensity 0.4 and sharpness clamp01(speed / top speed);
//   4. released and below 0.01: speed 0, fully stopped, angular velocity zero;
//   5. the room gets the speed ratio (speed / top speed).
// - A top speed that is not positive would divide by zero: it is logged at Initialize and the
//   ratio is then taken as 0.
//
// Editor-set: SetBody, SetInput, SetPositiveAcceleration, SetNegativeAcceleration,
// SetMaxAngularVelocity, SetCleaner.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"

namespace game::fancleaning {

class FC_InputManager;
class FC_RoomCleanerBehaviour;

class FC_FanBehaviour final : public engine::Component {
public:
    static constexpr float kHapticIntensity = 0.4f;
    static constexpr float kStopSpeed = 0.01f;

    void Initialize();
    void StartMotor();
    void StopMotor();

    // The speed ratio the clouds see (0..1).
    float SpeedRatio() const;
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsRotating() const { return _rotating; }
    bool IsFullyStopped() const { return _fullyStop; }
    float MaxAngularVelocity() const { return _maxAngularVelocity; }

    void SetBody(engine::Ref<engine::Rigidbody> body) { _body = std::move(body); }
    void SetInput(engine::Ref<FC_InputManager> input) { _input = std::move(input); }
    void SetPositiveAcceleration(float perSecond) { _positiveAcceleration = perSecond; }
    void SetNegativeAcceleration(float perSecond) { _negativeAcceleration = perSecond; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }
    void SetCleaner(engine::Ref<FC_RoomCleanerBehaviour> cleaner) { _cleaner = std::move(cleaner); }

protected:
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<FC_InputManager> _input;
    float _positiveAcceleration = 6.0f;
    float _negativeAcceleration = 4.0f;
    float _maxAngularVelocity = 20.0f;
    engine::Ref<FC_RoomCleanerBehaviour> _cleaner;
    engine::Vector2 _vibrationVector{kHapticIntensity, 0.0f};
    bool _rotating = false;
    bool _fullyStop = true;
    float _currentSpeed = 0.0f;
    engine::Subscription _selected;
    engine::Subscription _released;
};

}  // namespace game::fancleaning
