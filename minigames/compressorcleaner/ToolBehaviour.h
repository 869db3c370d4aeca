#pragma once
// The nozzle's air stream: while active, every physics step a ray from this object along its
// forward axis (at most 20 units, against CollisionLayers) looks for a dirt piece; the piece whose
// collider it hits loses health (ParticleTrigger::LowerTheHealth). The air effect
// (_airParticle) shows exactly while the ray hits something, and hides when the stream stops. A hit collider that belongs to no
// dirt piece is ignored.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace game::compressorcleaner {

class ToolBehaviour final : public engine::Component {
public:
    static constexpr float kRange = 20.0f;

    engine::LayerMask CollisionLayers = engine::LayerMask::Everything();
    engine::Ref<engine::GameObject> _airParticle;

    void Activate() { _active = true; }
    void DeActivate();
    bool IsActive() const { return _active; }

protected:
    void FixedUpdate() override;

private:
    void ShowAir(bool show);

    bool _active = false;
};

}  // namespace game::compressorcleaner
