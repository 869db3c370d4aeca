#pragma once
// The small parts of the tunnel:
//
// TunnelCar            on the car's animated object: its animation event "FinishGame" ends the
//                      mini-game (the running manager's FinishGame, once-guarded there).
// BrushCollisionEvent  on the brush's trigger: an object on kCarLayer entering sets the contact,
//                      its exit clears it; every physics step the timer grows by the step, also
//                      without contact, and when it reaches 0.12 s during a contact it restarts
//                      and a heavy-impact haptic plays (so the first buzz of a contact comes at the
//                      next step once the last one is 0.12 s old).
// ParticleTriggerEvent a spray station: a collider tagged "Player" entering sets its particles'
//                      emission to 60 per second, leaving to 0.

#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::tunnelwashing {

inline constexpr int kCarLayer = 8;

class TunnelCar final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void FinishGame();
    void OnAnimationEvent(std::string_view function, std::string_view) override {
        if (function == "FinishGame") FinishGame();
    }
};

class BrushCollisionEvent final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kBuzzSeconds = 0.12f;
    bool Touching() const { return _discontinuousPlaying; }

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool _discontinuousPlaying = false;
    float _elapsed = 0.0f;
};

class ParticleTriggerEvent final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kRate = 60.0f;
    engine::Ref<engine::ParticleSystem> ParticleSystem;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game::tunnelwashing
