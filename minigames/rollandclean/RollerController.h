#pragma once
// The sticky roller: hands the joystick, its cylinder model and the spin per unit of speed to the
// surface walker. Control_Activate / Control_DeActivate are entry points for scene events.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

namespace game::SurfaceWalker {
class PlayerMovement;
}

namespace game::rollandclean {

class RollerController final : public engine::Component {
public:
    // Editor-set.
    engine::Ref<engine::Transform> _cylinderTransform;
    engine::Ref<SurfaceWalker::PlayerMovement> _playerMovement;
    float _rotateMultiplier = 40.0f;  // degrees of cylinder spin per unit of speed per second

    void Init(engine::Ref<engine::Joystick> joystick);
    void Control_Activate();
    void Control_DeActivate();
};

}  // namespace game::rollandclean
