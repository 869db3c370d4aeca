#pragma once
// Keeps the brush's look turned to the vase: after movement, its object's forward points
// horizontally from the vase's axis (the axis object's up line through its position) out through
// the brush, with world up as up, whatever pose the path gave the brush's carrier. On the axis
// itself the pose is left as it is.
//
// Editor-set: SetAxis.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game::vaseclean {

class BrushFacing final : public engine::Component {
public:
    void SetAxis(engine::Transform& axis) { _axis = engine::Ref<engine::Transform>(axis); }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _axis;
};

}  // namespace game::vaseclean
