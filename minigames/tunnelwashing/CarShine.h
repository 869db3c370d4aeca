#pragma once
// How clean the tunnel's car looks: its paint starts under a film of road grime and brightens
// toward its clean colour for every second the brush touches it (kSecondsToClean of contact in all
// make it spotless). Only the look: the mini-game measures nothing.
//
// Editor-set: SetBrush (the brush's contact), SetPaint (the materials of the car's painted parts),
// the dirty and clean colours.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "minigames/tunnelwashing/TunnelParts.h"

namespace game::tunnelwashing {

class CarShine final : public engine::Component {
public:
    static constexpr float kSecondsToClean = 3.0f;

    engine::Color Dirty{0.55f, 0.42f, 0.34f};
    engine::Color Clean{1.0f, 0.42f, 0.36f};

    void SetBrush(BrushCollisionEvent& brush) { _brush = engine::Ref<BrushCollisionEvent>(brush); }
    void SetPaint(std::vector<std::shared_ptr<engine::Material>> paint) { _paint = std::move(paint); }
    float Cleanliness() const { return _clean; }

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();

    engine::Ref<BrushCollisionEvent> _brush;
    std::vector<std::shared_ptr<engine::Material>> _paint;
    float _clean = 0.0f;
};

}  // namespace game::tunnelwashing
