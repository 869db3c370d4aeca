#pragma once
// The trigger volume along the walls around the surface: a dust piece that enters it and is not
// disappearing yet disappears, at any time of the level (the blower's press is not needed).

#include "engine/core/Component.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::blowclean {

class Walls final : public engine::Component, public engine::ITriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::blowclean
