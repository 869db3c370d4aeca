#pragma once
// The foam the hose leaves on a stain it sprays: the target area's first child, shown by the hose
// at the hit. When shown it pops up from nothing to its built size, rests a while and then sinks
// into the fabric (shrinks away), so the vacuum stage starts on a bare seat.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game::deepcleaning {

class FoamSuds final : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kRestSeconds = 2.2f;
    static constexpr float kSinkSeconds = 0.7f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 _size = engine::Vector3::one;
};

}  // namespace game::deepcleaning
