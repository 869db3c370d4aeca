#pragma once
// The roller's pick-up trigger. On contact with a dirt piece (a child of the running level's dirt
// parent that still has its box collider) it
// destroys that box collider, so the piece is never counted twice, makes the piece a child of the
// trigger keeping its world pose (it sticks to the roller and rides along) and reports the
// pick-up to the controller. Anything else the trigger meets (the floor, the walls) is left
// alone: only dirt pieces are taken and counted.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::rollandclean {

class RollAndCleanController;

class CleanerTrigger final : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Ref<RollAndCleanController> _controller;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    bool IsDirt(const engine::GameObject& piece) const;
};

}  // namespace game::rollandclean
