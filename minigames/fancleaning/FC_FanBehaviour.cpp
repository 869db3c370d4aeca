/*
 * Integrates the motor's speed in the physics step and passes it on to the rotor, the haptics and
 * the room. The input callbacks only flip flags, so the speed itself changes in FixedUpdate alone.
 * Between release and rest both flags are false, and that state is the coasting phase.
 */
#include "minigames/fancleaning/FC_FanBehaviour.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "minigames/fancleaning/FC_InputManager.h"
#include "minigames/fancleaning/FC_RoomCleanerBehaviour.h"

namespace game::fancleaning {

void FC_FanBehaviour::Initialize() {
    if (FC_RoomCleanerBehaviour* cleaner = _cleaner.Get())
        cleaner->Initialize();
    else
        engine::log::Error("Fan '{}' has no room: no cloud will drift or leave", gameObject().Name());
    if (FC_InputManager* input = _input.Get()) {
        _selected = input->OnSelected.Subscribe([this] { StartMotor(); });
        _released = input->OnRelease.Subscribe([this] { StopMotor(); });
    } else {
        engine::log::Error("Fan '{}' has no input: it never turns", gameObject().Name());
    }
    if (!(_maxAngularVelocity > 0.0f))
        engine::log::Error("Fan '{}' has a top speed of {}: the clouds never see it turn", gameObject().Name(),
                           _maxAngularVelocity);
    if (engine::Rigidbody* body = _body.Get()) {
        body->SetMaxAngularVelocity(_maxAngularVelocity);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
    _rotating = false;
    _fullyStop = true;
}

void FC_FanBehaviour::StartMotor() {
    _rotating = true;
    _fullyStop = false;
}

void FC_FanBehaviour::StopMotor() {
    // Leaves _fullyStop false so that FixedUpdate keeps running and brings the speed down; setting
    // it here would skip the slowdown.
    _rotating = false;
}

float FC_FanBehaviour::SpeedRatio() const {
    return _maxAngularVelocity > 0.0f ? _currentSpeed / _maxAngularVelocity : 0.0f;
}

void FC_FanBehaviour::FixedUpdate() {
    if (_fullyStop) return;
    const float dt = engine::Time::FixedDeltaTime();
    // With the default values, 20 / 6 gives about 3.3 s from rest to top speed and 20 / 4 gives 5
    // s back down.
    _currentSpeed += _rotating ? _positiveAcceleration * dt : -_negativeAcceleration * dt;
    _currentSpeed = engine::Mathf::Clamp(_currentSpeed, 0.0f, std::max(_maxAngularVelocity, 0.0f));

    engine::Rigidbody* body = _body.Get();
    if (body) body->SetAngularVelocity(engine::Vector3::up * _currentSpeed);

    const float sharpness = engine::Mathf::Clamp01(SpeedRatio());
    _vibrationVector.y = sharpness;
    VibrationManager::TransientVibration(_vibrationVector.x, sharpness);

    // Testing _rotating matters on the first held step: at 6 per second, a step of 0.001 s gives
    // 0.006, which is under the threshold and would otherwise switch the motor off at once.
    if (!_rotating && _currentSpeed < kStopSpeed) {
        _currentSpeed = 0.0f;
        _fullyStop = true;
        if (body) body->SetAngularVelocity(engine::Vector3::zero);
    }
    if (FC_RoomCleanerBehaviour* cleaner = _cleaner.Get()) cleaner->UpdateSmell(SpeedRatio());
}

}  // namespace game::fancleaning
