/*
 * Builds the blower from primitives and paints the matching picker icons, both from the colours in
 * kLooks. The three models share one air stream, one magnet and one mover, so changing the variant
 * changes only the look. Everything is placed relative to the nozzle's tip, with AlongTube giving
 * the points up the tube. BuildBlower makes the stream before the mover, which is handed a
 * reference to it, and returns plain pointers to components that stay with their objects.
 */
#include "minigames/blowclean/BlowCleanTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"

namespace game::blowclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

struct BlowerLook {
    Color motor;
    Color tube;
    Color grip;
};

const std::array<BlowerLook, kBlowerVariantCount> kLooks{{
    {{0.30f, 0.66f, 1.0f}, {0.98f, 0.98f, 0.99f}, {0.22f, 0.23f, 0.27f}},
    {{1.0f, 0.80f, 0.10f}, {0.24f, 0.25f, 0.30f}, {0.24f, 0.25f, 0.30f}},
    {{1.0f, 0.42f, 0.36f}, {1.0f, 0.80f, 0.22f}, {0.98f, 0.98f, 0.99f}},
}};

// Clamps instead of failing: -1 gives the first look and 7 the last.
const BlowerLook& LookOf(int variant) {
    return kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kBlowerVariantCount - 1))];
}

// The tube runs from the tip up and back to the motor, kTubeTilt degrees below the horizontal.
constexpr float kTubeTilt = 36.0f;
// Measured from the tip to the tube's upper end; the motor's centre lies 0.12 beyond it.
constexpr float kTubeLength = 1.25f;

// Returns the point this far from the tip, up and backwards in the plane x = 0. A distance of 1
// gives (0, 0.588, -0.809), and 0 the tip itself.
Vector3 AlongTube(float distance) {
    const float rad = kTubeTilt * 3.14159265f / 180.0f;
    return {0.0f, distance * std::sin(rad), -distance * std::cos(rad)};
}

// The parts along the tube are turned by 36 - 90 = -54 degrees about x, which takes their upright
// y axis to (0, 0.588, -0.809), the very direction of AlongTube. A new tilt therefore carries all
// of them along.
void BlowerModel(ObjectBuilder& m, const BlowerLook& look) {
    // The drawn tube is 1.05 long and centred at 0.725, so it runs from 0.2 to 1.25 and leaves the
    // first stretch to the nozzle.
    const Vector3 tubeMiddle = AlongTube(kTubeLength * 0.5f + 0.1f);
    m.Child("Tube", [&](ObjectBuilder& b) {
        // A cylinder stands along y: tipped forward so it runs down to the nozzle.
        b.At(tubeMiddle)
            .Euler({kTubeTilt - 90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.085f, kTubeLength - 0.2f, 24), look.tube, 0.6f));
    });
    m.Child("Nozzle", [&](ObjectBuilder& b) {
        // A flared mouth, wide end at the tip.
        b.At(AlongTube(0.1f))
            .Euler({kTubeTilt - 90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cone(0.15f, 0.22f, 28), look.motor, 0.5f));
    });
    m.Child("Rim", [&](ObjectBuilder& b) {
        b.At(AlongTube(0.0f))
            .Euler({kTubeTilt - 90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Torus(0.15f, 0.03f, 28, 10), look.tube, 0.5f));
    });
    const Vector3 motor = AlongTube(kTubeLength + 0.12f);
    m.Child("Motor", [&](ObjectBuilder& b) {
        b.At(motor).Apply(stage::Shape(P::RoundedBox({0.56f, 0.44f, 0.58f}, 0.16f), look.motor, 0.55f));
    });
    m.Child("Vent", [&](ObjectBuilder& b) {
        // The housing is 0.28 wide on each side of its centre, so a 0.04 thick disc centred at
        // 0.29 shows 0.03 of itself.
        b.At(motor + Vector3(0.29f, 0.0f, 0.0f))
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Cylinder(0.15f, 0.04f, 24), look.grip, 0.3f));
    });
    m.Child("Grip", [&](ObjectBuilder& b) {
        // The ring's lower part sinks into the housing, whose top is 0.22 above its centre, so the
        // grip looks attached.
        b.At(motor + Vector3(0.0f, 0.34f, -0.02f))
            .Euler({0.0f, 90.0f, 90.0f})
            .Apply(stage::Shape(P::Torus(0.17f, 0.045f, 28, 10), look.grip, 0.3f));
    });
}

// Streaks of air blown out of the nozzle along its tube, down and forward.
void BuildAirStream(ObjectBuilder& b) {
    b.Euler({kTubeTilt, 0.0f, 0.0f});  // +z along the blow
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.duration = 1.0f;
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.22f, 0.36f);
    main.startSpeed = engine::MinMaxCurve(2.2f, 3.2f);
    main.startSize = engine::MinMaxCurve(0.12f, 0.22f);
    main.startColor = engine::MinMaxGradient(Color(1.0f, 1.0f, 1.0f, 0.9f), Color(0.70f, 0.88f, 1.0f, 0.8f));
    // In local space the streaks already in the air move along with the blower while it is
    // dragged.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    // At 200 streaks a second living at most 0.36 s, about 72 exist at once, so the cap does not
    // thin out the stream. A higher rate or longer life must keep that product below it.
    main.maxParticles = 160;
    system.Emission().rateOverTime = 200.0f;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.radius = 0.12f;
    shape.angle = 24.0f;
}

}  // namespace

Blower BuildBlower(ObjectBuilder& root, const BlowerArea& area) {
    Blower blower;
    root.Child(kBlowerName, [&](ObjectBuilder& tool) {
        tool.At(area.start);
        for (int variant = 0; variant < kBlowerVariantCount; ++variant) {
            tool.Child("Blower_" + std::to_string(variant), [&](ObjectBuilder& v) {
                BlowerModel(v, LookOf(variant));
                blower.models.emplace_back(v.Get());
                // Exactly one model starts visible, so the looks do not overlap before the picker
                // has chosen.
                v.Active(variant == 0);
            });
        }
        // Filled while AirStream is built and read by the mover's setup below, so that child has
        // to come first.
        engine::Ref<engine::GameObject> stream;
        tool.Child("AirStream", [&](ObjectBuilder& b) {
            BuildAirStream(b);
            stream = engine::Ref<engine::GameObject>(b.Get());
            b.Active(false);
        });
        tool.Child("Magnet", [&](ObjectBuilder& b) {
            b.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                c.SetIsTrigger(true);
                // Centre 0.32 and radius 0.38 make the sphere reach from 0.06 behind the tip to
                // 0.70 ahead of it.
                c.SetCenter({0.0f, 0.0f, kMagnetReach});
                c.SetRadius(kMagnetRadius);
            });
            b.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                // Kinematic and without gravity, the body follows the blower and is not thrown
                // about by the pieces it touches.
                r.SetIsKinematic(true);
                r.SetUseGravity(false);
            });
            b.With<DustBlowerMagnet>([&](DustBlowerMagnet& magnet) {
                // The inner radius spares only the pieces right at the tip.
                magnet.SetMagnetForce(kBlowForce);
                magnet.SetRadii(0.12f, 1.9f);
                blower.magnet = &magnet;
            });
        });
        tool.With<DustBlowerMover>([&](DustBlowerMover& mover) {
            mover.SetParticle(stream);
            mover.SetStepSize(kBlowerStep);
            mover.SetSmooth(kBlowerSmooth);
            mover.SetBounds(area.xMin, area.xMax, area.zMin, area.zMax);
            blower.mover = &mover;
        });
    });
    return blower;
}

std::shared_ptr<const engine::Sprite> MakeBlowerIcon(int variant) {
    const BlowerLook& look = LookOf(variant);
    return stage::PaintToolIcon("BlowerIcon" + std::to_string(variant),
                                {
                                    {{0.18f, 0.20f}, {0.58f, 0.52f}, 0.05f, look.tube},
                                    {{0.14f, 0.17f}, {0.20f, 0.22f}, 0.07f, look.motor},
                                    {{0.62f, 0.56f}, {0.76f, 0.66f}, 0.15f, look.motor},
                                    {{0.62f, 0.80f}, {0.82f, 0.84f}, 0.045f, look.grip},
                                });
}

}  // namespace game::blowclean
