/*
 * Adds up the time the brush touches the car and blends its paint from Dirty to Clean, stopping
 * once _clean reaches 1.
 */
#include "minigames/tunnelwashing/CarShine.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game::tunnelwashing {

void CarShine::Update() {
    const BrushCollisionEvent* brush = _brush.Get();
    if (!brush || !brush->Touching() || _clean >= 1.0f) return;
    // Half a second of contact adds about 0.17.
    _clean = engine::Mathf::Clamp01(_clean + engine::Time::DeltaTime() / kSecondsToClean);
    Apply();
}

void CarShine::Apply() {
    for (const auto& material : _paint) material->SetColor(engine::Color::Lerp(Dirty, Clean, _clean));
}

}  // namespace game::tunnelwashing
