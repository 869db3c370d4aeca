#pragma once
// The blocked sink's murky water, a scene piece that shows how far the pumping has got: each
// counted stroke shrinks the pool toward the drain and clears its colour a little, and once the
// sink is clear the last of it drains away. It reads the manager and changes nothing of the game;
// the pool eases toward its target so every stroke is seen as a gulp.
//
// Editor-set: SetManager, SetPool (the water disc, scaled in x and z), SetWater (its own material).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game::pumpthesink {

class PumpTheSinkMinigameManager;

class SinkWaterLevel final : public engine::Component {
public:
    // The pool's size after n strokes is 1 - n x kShrinkPerStroke of the full one (0 once clear).
    static constexpr float kShrinkPerStroke = 0.2f;

    void SetManager(engine::Ref<PumpTheSinkMinigameManager> manager) { _manager = std::move(manager); }
    void SetPool(engine::Ref<engine::Transform> pool) { _pool = std::move(pool); }
    void SetWater(std::shared_ptr<engine::Material> water) { _water = std::move(water); }

    float Fill() const { return _fill; }

protected:
    void Update() override;

private:
    engine::Ref<PumpTheSinkMinigameManager> _manager;
    engine::Ref<engine::Transform> _pool;
    std::shared_ptr<engine::Material> _water;
    float _fill = 1.0f;
};

}  // namespace game::pumpthesink
