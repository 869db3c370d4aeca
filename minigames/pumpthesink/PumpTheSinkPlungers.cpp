/*
 * Builds the plunger models from primitives and the animator controller that moves them. A variant
 * number picks a row of colours and selects the extra shapes, while the animation clips are the
 * same for all variants. The clips find the moving parts by child name and reach the Plunger
 * component through animation events, so names, event keys and timings here have to agree with
 * that component.
 */
#include "minigames/pumpthesink/PumpTheSinkPlungers.h"

#include <array>
#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Primitives.h"
#include "minigames/pumpthesink/Plunger.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolSetStrip.h"

namespace game::pumpthesink {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
namespace P = engine::Primitives;

namespace {

// One variant's colours and stick thickness. Differences in shape are not stored here but chosen
// by variant number in BuildCup and BuildHandle.
struct Look {
    Color cup;
    Color stick;
    Color grip;
    float stickRadius;
};

// Indexed by variant, so the row order must match the variant tests in the build functions.
const std::array<Look, kPlungerVariantCount> kLooks{{
    {{0.93f, 0.22f, 0.24f}, {0.86f, 0.64f, 0.40f}, {0.78f, 0.55f, 0.32f}, 0.055f},
    {{1.0f, 0.78f, 0.12f}, {0.99f, 0.99f, 0.97f}, {1.0f, 0.62f, 0.20f}, 0.06f},
    {{0.25f, 0.62f, 1.0f}, {0.82f, 0.86f, 0.90f}, {0.16f, 0.42f, 0.86f}, 0.065f},
}};

constexpr float kStickLength = 1.5f;

void BuildCup(ObjectBuilder& plunger, int variant, const Look& look) {
    plunger.Child("Cup", [&](ObjectBuilder& cup) {
        cup.Child("Dome", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.13f, 0.0f}).Scale({1.0f, 0.62f, 1.0f}).Apply(stage::Shape(P::Sphere(0.38f, 28, 16), look.cup, 0.55f));
        });
        cup.Child("Lip", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.03f, 0.0f}).Apply(stage::Shape(P::Torus(0.36f, 0.045f, 32, 10), look.cup * 0.85f, 0.5f));
        });
        if (variant == 1)
            for (int i = 0; i < 3; ++i)
                cup.Child("Bellows" + std::to_string(i), [&](ObjectBuilder& b) {
                    // Each ring sits higher and is narrower than the last: heights 0.34, 0.43 and
                    // 0.52 with radii 0.16, 0.135 and 0.11, which tapers the bellows towards the
                    // stick.
                    b.At({0.0f, 0.34f + 0.09f * static_cast<float>(i), 0.0f})
                        .Apply(stage::Shape(P::Torus(0.16f - 0.025f * static_cast<float>(i), 0.05f, 24, 8), look.cup, 0.55f));
                });
        if (variant == 2)
            cup.Child("Flange", [&](ObjectBuilder& b) {
                b.At({0.0f, 0.015f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.44f, 0.03f, 32), look.grip, 0.4f));
            });
    });
}

void BuildHandle(ObjectBuilder& plunger, int variant, const Look& look) {
    plunger.Child("Handle", [&](ObjectBuilder& handle) {
        handle.Child("Stick", [&](ObjectBuilder& b) {
            // The stick is placed by its centre, 0.3 + 0.75 = 1.05, so it spans y 0.3 to 1.8 and
            // the grip is set at its upper end.
            b.At({0.0f, 0.3f + kStickLength * 0.5f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(look.stickRadius, kStickLength, 16), look.stick, variant == 2 ? 0.9f : 0.3f));
        });
        const float top = 0.3f + kStickLength;
        handle.Child("Grip", [&](ObjectBuilder& b) {
            if (variant == 0)
                b.At({0.0f, top, 0.0f}).Apply(stage::Shape(P::Sphere(0.1f, 16, 10), look.grip, 0.3f));
            else if (variant == 1)
                b.At({0.0f, top, 0.0f}).Apply(stage::Shape(P::Capsule(0.09f, 0.3f, 16, 6), look.grip, 0.5f));
            else
                b.At({0.0f, top, 0.0f}).Euler({0.0f, 0.0f, 90.0f}).Apply(stage::Shape(P::Capsule(0.07f, 0.55f, 16, 6), look.grip, 0.5f));
        });
    });
}

}  // namespace

// The curve paths "Cup" and "Handle" are the child names given in BuildCup and BuildHandle;
// renaming a child there without changing the path here would leave that part still.
std::shared_ptr<const engine::AnimatorController> MakePlungerController() {
    auto in = std::make_shared<engine::AnimationClip>("Plunger_In");
    // Heights are absolute local values, so the plunger comes to rest at y 0 of its parent. It
    // dips to -0.04 at 0.38 s, the moment the cup is flattest, then rebounds to 0.03 and settles.
    in->SetCurve("", AnimatedProperty::LocalPositionY,
                 AnimationCurve({{0.0f, 2.2f}, {0.38f, -0.04f}, {0.48f, 0.03f}, {kEntrySeconds, 0.0f}}));
    in->SetCurve("Cup", AnimatedProperty::LocalScaleY, AnimationCurve({{0.0f, 1.0f}, {0.38f, 0.7f}, {kEntrySeconds, 1.0f}}));
    // Fires at 0.55 - 0.05 = 0.5 s, just before the pump state takes over. A drag in that gap may
    // already set the speed, but the entry has no speed parameter and plays on unchanged.
    in->AddEvent(kEntrySeconds - 0.05f, "OnAnimEventNonParam");

    const float s = kStrokeSeconds;
    auto pump = std::make_shared<engine::AnimationClip>("Plunger_Pump");
    // Handle and cup curves share their key times so they move as one: down by 0.27 s, held until
    // 0.36 s, back at 0.6 s. Change the fractions together.
    pump->SetCurve("Handle", AnimatedProperty::LocalPositionY,
                   AnimationCurve({{0.0f, 0.0f}, {s * 0.45f, -0.26f}, {s * 0.6f, -0.26f}, {s, 0.0f}}));
    pump->SetCurve("Cup", AnimatedProperty::LocalScaleY,
                   AnimationCurve({{0.0f, 1.0f}, {s * 0.45f, 0.45f}, {s * 0.6f, 0.45f}, {s, 1.0f}}));
    pump->SetCurve("Cup", AnimatedProperty::LocalScaleX,
                   AnimationCurve({{0.0f, 1.0f}, {s * 0.45f, 1.22f}, {s * 0.6f, 1.22f}, {s, 1.0f}}));
    pump->SetCurve("Cup", AnimatedProperty::LocalScaleZ,
                   AnimationCurve({{0.0f, 1.0f}, {s * 0.45f, 1.22f}, {s * 0.6f, 1.22f}, {s, 1.0f}}));
    // Placed at 0.57 s, inside the loop, so a stroke counts when the handle is almost back up. At
    // a steady speed of 1 the third stroke comes after 0.57 + 2 * 0.6 = 1.77 s of pumping; lower
    // speeds take longer.
    pump->AddEvent(s * 0.95f, "OnAnimEvent", Plunger::kStrokeEvent);
    pump->SetLength(s);

    auto out = std::make_shared<engine::AnimationClip>("Plunger_Out");
    out->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 2.6f));
    out->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, -25.0f));

    auto controller = std::make_shared<engine::AnimatorController>("Plunger");
    controller->AddFloat(Plunger::kSpeedParameter, 0.0f);
    controller->AddState(Plunger::kInState, in).AddTransition("Plunger_Pump").ExitTime(1.0f);
    engine::AnimatorState& pumping = controller->AddState("Plunger_Pump", pump);
    pumping.loop = true;
    // At speed 0 the state holds its current pose, so a stroke interrupted by a pause resumes
    // where it stopped when dragging goes on.
    pumping.speedParameter = Plunger::kSpeedParameter;
    // No transition leads here; the state is entered by name from Plunger::Finish.
    controller->AddState(Plunger::kOutState, out);
    return controller;
}

engine::GameObject& BuildPlunger(ObjectBuilder& parent, int variant) {
    // Clamping keeps the table lookup in range: 7 would read row 2 and -1 row 0.
    const Look& look = kLooks[static_cast<std::size_t>(engine::Mathf::Clamp(variant, 0, kPlungerVariantCount - 1))];
    engine::GameObject* plunger = nullptr;
    parent.Child("Plunger_" + std::to_string(variant), [&](ObjectBuilder& b) {
        BuildCup(b, variant, look);
        BuildHandle(b, variant, look);
        b.Get().AddComponent<engine::Animator>().SetController(MakePlungerController());
        b.Get().AddComponent<AnimEventTriggerDetector>();
        b.Get().AddComponent<Plunger>();
        b.Active(false);
        plunger = &b.Get();
    });
    // Relies on Child having run its callback before returning, since that is where the pointer is
    // set.
    return *plunger;
}

std::shared_ptr<const engine::Sprite> MakePlungerIcon(int variant) {
    // Reads the same row as the model, so a new cup colour in the table changes the icon too.
    const Look& look = kLooks[static_cast<std::size_t>(engine::Mathf::Clamp(variant, 0, kPlungerVariantCount - 1))];
    return MakeRoundToolIcon(look.cup, "PlungerIcon" + std::to_string(variant));
}

}  // namespace game::pumpthesink
