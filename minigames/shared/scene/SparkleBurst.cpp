/*
 * Builds a one-shot particle burst whose playing is governed by its object's active state.
 * SparkleBurst configures the system and leaves it hidden; TriggeredSparkleBurst puts it on a
 * child and drives that child's Active property with a two-state animator.
 */
#include "minigames/shared/scene/SparkleBurst.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

namespace game::stage {

void SparkleBurst(engine::ObjectBuilder& b, const engine::Vector3& at, float radius) {
    // Turns the hemisphere's forward axis (z) to point up.
    b.At(at).Euler({-90.0f, 0.0f, 0.0f});
    // Speed, size and count all follow the radius: 0.6 gives 1 and 0.3 gives 0.5. Below a radius
    // of 0.15 the floor of 0.25 holds, so a tiny burst still has 22 and 12 specks.
    const float scale = std::max(radius / 0.6f, 0.25f);
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.duration = 0.6f;
    main.loop = false;
    main.startLifetime = engine::MinMaxCurve(0.7f, 1.3f);
    main.startSpeed = engine::MinMaxCurve(1.5f * scale, 3.6f * scale);
    main.startSize = engine::MinMaxCurve(0.08f * scale, 0.2f * scale);
    main.startColor =
        engine::MinMaxGradient(engine::Color(1.0f, 0.86f, 0.30f), engine::Color(0.75f, 1.0f, 0.88f));
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    const int first = static_cast<int>(90.0f * scale), second = static_cast<int>(50.0f * scale);
    // The second burst starts at 0.15 s while the first still lives (at least 0.7 s), so the cap
    // must hold both: 90 + 50 + 20 = 160 at scale 1.
    main.maxParticles = first + second + 20;
    engine::EmissionModule& emission = system.Emission();
    emission.rateOverTime = 0.0f;
    emission.bursts = {engine::ParticleBurst{0.0f, first}, engine::ParticleBurst{0.15f, second}};
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Hemisphere;
    shape.radius = radius;
    b.Active(false);
}

engine::Animator& TriggeredSparkleBurst(engine::ObjectBuilder& b, const engine::Vector3& at, float radius,
                                        const std::string& trigger) {
    const std::string name = b.Get().Name();
    b.Child("Sparkle", [&](engine::ObjectBuilder& s) { SparkleBurst(s, at, radius); });
    auto idle = std::make_shared<engine::AnimationClip>(name + "_Idle");
    // The curve finds its target by path, so "Sparkle" must match the child's name above.
    idle->SetCurve("Sparkle", engine::AnimatedProperty::Active,
                   engine::AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
    auto play = std::make_shared<engine::AnimationClip>(name + "_Play");
    // The last specks are born at 0.15 s and live up to 1.3 s, so 1.6 s lets them fade before the
    // child is hidden.
    play->SetCurve("Sparkle", engine::AnimatedProperty::Active,
                   engine::AnimationCurve::Constant(0.0f, 1.6f, 1.0f));
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddTrigger(trigger);
    controller->AddState("Idle", idle).loop = true;
    // Exit time 1 is the clip's end, after which Idle switches the child off and a later trigger
    // can show it afresh.
    controller->AddState("Play", play).AddTransition("Idle").ExitTime(1.0f);
    controller->AddAnyStateTransition("Play").When(trigger);
    auto& animator = b.Get().AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
}

}  // namespace game::stage
