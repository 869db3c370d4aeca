#pragma once
// Puts the squirt's painter where the cleaner lands: on the bowl's surface kAhead units in front
// of the bottle (its curved neck squirts forward and down), every frame before the painters paint,
// so the cleaner covers the bowl where the stream meets it. A landing outside the rim is pulled
// in to just inside it, one over the water to the water's edge.
//
// Editor-set: SetPainter (the squirt's painter object, shown while squirting).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game::toiletcleaning {

class SquirtLanding final : public engine::Component {
public:
    // Before the painters (order 0) in the late update.
    static constexpr int ExecutionOrder = -10;
    static constexpr float kAhead = 2.5f;

    void SetPainter(engine::GameObject& painter) { _painter = engine::Ref<engine::GameObject>(painter); }

    // Where cleaner squirted from a bottle at `bottle` lands.
    static engine::Vector3 LandingFor(const engine::Vector3& bottle);

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _painter;
};

}  // namespace game::toiletcleaning
