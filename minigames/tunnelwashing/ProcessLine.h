#pragma once
// The conveyor that carries the car through the tunnel toward -x at Speed units per second while
// Moving. Its world x drives the ride, checked after each step:
//
//   -1.9 < x <= -1.15, once   the brush's lowest height becomes 1 and its target is sent back to
//                             the reference height (the drag handler fed ratio (0, 0, 1));
//   x <= -1.9, once           lowest height 1.2, target back to the reference height;
//   x <= -3.1                 lowest height 1 (every frame);
//   x <= -3.5                 Speed 1;
//   x <= -3.8, once           the camera-follow object's animator is enabled and "Finish" set;
//                             the brush control is disposed;
//   x <= -4.7                 Moving stops.
// A conveyor that starts at or below -1.9 skips the change at -1.15.
//
// Editor-set: SetCameraFollow, SetController, Moving, Speed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::tunnelwashing {

class CameraFollow;
class TunnelWashingJoystickController;

class ProcessLine final : public engine::Component {
public:
    bool Moving = false;
    float Speed = 0.6f;

    void SetCameraFollow(CameraFollow& follow);
    void SetController(TunnelWashingJoystickController& controller);

    bool GameFinished() const { return _gameFinished; }

protected:
    void Update() override;

private:
    engine::Ref<CameraFollow> _cameraFollow;
    engine::Ref<TunnelWashingJoystickController> _controller;
    bool _firstStage = false;
    bool _heightFixed = false;
    bool _gameFinished = false;
};

}  // namespace game::tunnelwashing
