#pragma once
// The liquid's trigger of the shirt-soak mini-game. A collider entering it (the shirt's, moved by
// the d-pad) is looked at for every marker it carries (MirethMarkers.h):
//   DirtPoint whose plume is off: the plume on;
//   NoisePoint: a continuous haptic (0.65, 0.48, 10 s, this component as host), the wobble, and the
//     soak timer runs;
//   SplashPoint: the splash shows.
// Leaving: a DirtPoint whose plume is on: plume off; a NoisePoint: the haptics stop, the wobble
// ends and the timer pauses.
//
// The soak timer is the TimerBehaviour on the same object, taken when the component wakes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"

namespace game::mirethpurlow {

class MirethBehaviour final : public engine::Component, public engine::ITriggerHandler {
protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<TimerBehaviour> _timerBehaviour;
};

}  // namespace game::mirethpurlow
