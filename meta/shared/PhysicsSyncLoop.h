#pragma once
// The physics sync loop of the meta scenes: while a meta scene holds the time scale at 0 the
// physics world does not step, so colliders of objects moved meanwhile (chests dealt onto their
// places) would stay where the last step left them and taps would miss them. The loop is an
// endless value tween on `host`, one fixed time step long and ignoring the time scale, that
// pushes every moved transform into the physics world at each repeat
// (Physics::SyncTransforms). Cancel the returned wrapper (Cancel(false)) to stop it.

#include "engine/core/GameObject.h"
#include "engine/tween/TweenWrapper.h"

namespace game {

engine::TweenWrapper StartPhysicsSyncLoop(engine::GameObject& host);

}  // namespace game
