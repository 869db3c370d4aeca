/*
 * Turns the manager's stroke count into a target fill on each update, eases the current fill
 * toward it, and shows the result as the pool's size and colour.
 */
#include "minigames/pumpthesink/SinkWaterLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/time/Time.h"
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"

namespace game::pumpthesink {

void SinkWaterLevel::Update() {
    const PumpTheSinkMinigameManager* manager = _manager.Get();
    if (!manager) return;
    // Two strokes give 1 - 0.2 x 2 = 0.6; from five on the target stays at 0.
    const float target = manager->GameFinished()
                             ? 0.0f
                             : std::max(0.0f, 1.0f - kShrinkPerStroke * static_cast<float>(manager->PlungedCount()));
    // Eases toward the target in about a quarter of a second.
    _fill += (target - _fill) * (1.0f - std::exp(-engine::Time::DeltaTime() * 9.0f));
    if (engine::Transform* pool = _pool.Get()) {
        // The floor keeps the scale from collapsing to zero as the fill nears 0.
        const float scale = std::max(_fill, 0.001f);
        pool->SetLocalScale({scale, 1.0f, scale});
    }
    if (_water) {
        const engine::Color murky(0.43f, 0.36f, 0.20f), clear(0.55f, 0.80f, 0.92f);
        _water->SetColor(engine::Color::Lerp(clear, murky, _fill));
    }
}

}  // namespace game::pumpthesink
