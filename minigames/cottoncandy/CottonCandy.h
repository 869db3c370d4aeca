#pragma once
// A cotton-candy cloud that grows over time on the particle system of its object, once switched
// on (Processing; nothing in the game sets it: a scene or its events do).
//
// - Awake: takes the particle system of its own object, sets its emitter shape kind to ShapeType,
//   its start colour to StartColor and the trails' colour to a random blend between the two
//   trail colours.
// - Every frame, only while Processing is set and the growth has not finished, with t the growth
//   time and C = MaxCapacity:
//   1. when t is at least C at the frame's start, the growth finishes (this frame still runs, later
//      frames do nothing);
//   2. t += frame time x 10 x SpeedMultiplier;
//   3. emission rate over time = t;
//   4. emitter shape scale = (t / C, t / C, InitialZValue + t / ZAxisMultiplier);
//   5. trail lifetime = base + t / LifeTimeMultiplier, trail width = base + t / TrailWidthMultiplier;
//   6. unless finished: simulation speed = 1.2 - t / SimulationSpeedMultiplier.
// - A divisor of 0 (MaxCapacity or a coefficient left at 0 in the scene) would write infinities
//   into the particle system: that growth term is taken as 0 instead, and the component logs it once
//   when it wakes.
// Without a particle system on its object it logs at Awake and does nothing.
//
// Editor-set (public fields): EndTransform (not read), the three records, ShapeType, MaxCapacity,
// SpeedMultiplier, Processing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/cottoncandy/CottonValues.h"

namespace game::cottoncandy {

class CottonCandy final : public engine::Component {
public:
    engine::Ref<engine::Transform> EndTransform;
    Multipliers _multiplierCoefficients;
    CottonParticleValues _values;
    CottonColors _colors;
    engine::ParticleSystemShapeType ShapeType = engine::ParticleSystemShapeType::Sphere;
    float MaxCapacity = 100.0f;
    float SpeedMultiplier = 1.0f;
    bool Processing = false;

    float ZAxisMultiplier() const { return MaxCapacity * _multiplierCoefficients.PositionZ; }
    float LifeTimeMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailLifeTime; }
    float TrailWidthMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailWidth; }
    float SimulationSpeedMultiplier() const { return MaxCapacity * _multiplierCoefficients.SimulationSpeed; }

    float Time() const { return _time; }
    bool ProcessFinished() const { return _processFinished; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> _cottonCandy;
    bool _processFinished = false;
    float _time = 0.0f;
};

}  // namespace game::cottoncandy
