/*
 * Plays a pop, rest and sink by scale alone each time the object is enabled, 3.2 s in all.
 */
#include "minigames/deepcleaning/FoamSuds.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game::deepcleaning {

void FoamSuds::Awake() {
    // The built size has to be read here, before OnEnable sets the scale to zero.
    _size = transform().LocalScale();
}

void FoamSuds::OnEnable() {
    engine::Transform& t = transform();
    t.SetLocalScale(engine::Vector3::zero);
    // The callback looks the transform up again, so foam destroyed during the pop is skipped.
    engine::Ref<engine::Transform> self(t);
    engine::Tween::Scale(t, _size, kPopSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self] {
        if (engine::Transform* suds = self.Get())
            engine::Tween::Scale(*suds, engine::Vector3::zero, kSinkSeconds)
                .SetDelay(kRestSeconds)
                .SetEase(engine::Ease::InQuad);
    });
}

}  // namespace game::deepcleaning
