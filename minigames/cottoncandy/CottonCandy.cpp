/*
 * Turns a single growing time value into the particle settings of a cloud. Awake writes the fixed
 * look once, and Update then rewrites the growing settings until the time has reached the
 * capacity.
 */
#include "minigames/cottoncandy/CottonCandy.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace game::cottoncandy {

namespace {

// t / divisor, or 0 when the divisor is 0.
float Over(float t, float divisor) {
    return divisor != 0.0f ? t / divisor : 0.0f;
}

}  // namespace

void CottonCandy::Awake() {
    _cottonCandy = engine::Ref<engine::ParticleSystem>(gameObject().GetComponent<engine::ParticleSystem>());
    engine::ParticleSystem* system = _cottonCandy.Get();
    if (!system) {
        engine::log::Error("CottonCandy on '{}' has no particle system", gameObject().Name());
        // _cottonCandy stays empty here, so Update returns early as well.
        return;
    }
    if (MaxCapacity == 0.0f || ZAxisMultiplier() == 0.0f || LifeTimeMultiplier() == 0.0f ||
        TrailWidthMultiplier() == 0.0f || SimulationSpeedMultiplier() == 0.0f)
        engine::log::Warn("CottonCandy on '{}' has a zero capacity or coefficient; those growth terms stay at 0",
                          gameObject().Name());
    system->Shape().shapeType = ShapeType;
    system->Main().startColor = _colors.StartColor;
    system->Trails().colorOverLifetime = engine::MinMaxGradient(_colors.TrailColors.Min, _colors.TrailColors.Max);
}

void CottonCandy::Update() {
    if (!Processing || _processFinished) return;
    engine::ParticleSystem* system = _cottonCandy.Get();
    if (!system) return;
    // The test precedes the advance, so the finishing frame still adds a step and t ends slightly
    // above MaxCapacity.
    if (_time >= MaxCapacity) _processFinished = true;
    // With a SpeedMultiplier of 1, t grows by 10 a second, so a capacity of 100 takes about ten
    // seconds.
    _time += engine::Time::DeltaTime() * 10.0f * SpeedMultiplier;
    const float t = _time;
    system->Emission().rateOverTime = t;
    // With the default values, t = 50 gives a scale of (0.5, 0.5, 1.0), a trail lifetime of 0.53,
    // a trail width of 0.9 and a simulation speed of 0.7.
    system->Shape().scale = {Over(t, MaxCapacity), Over(t, MaxCapacity), _values.InitialZValue + Over(t, ZAxisMultiplier())};
    system->Trails().lifetime = _values.TrailLifeTime + Over(t, LifeTimeMultiplier());
    system->Trails().widthOverTrail = _values.TrailWidth + Over(t, TrailWidthMultiplier());
    // The finishing frame skips this, so the speed keeps the value of the frame before.
    if (!_processFinished) system->Main().simulationSpeed = 1.2f - Over(t, SimulationSpeedMultiplier());
}

}  // namespace game::cottoncandy
