/*
 * Builds the vacuum tools from primitive meshes and paints their picker icons pixel by pixel, both
 * from one table of looks, so a tool and its icon share their colours. BuildTool lays out the
 * object tree first and collects references to the target, model, body, trigger, indicator and
 * stream while the children are built; it then hands them to the controller that moves and
 * switches the tool. The icon path creates no scene objects: it describes the tool as flat shapes
 * given by distances and blends them in paint order.
 */
#include "minigames/handheldcleaner/HandheldCleanerTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "minigames/handheldcleaner/HandheldCleanerController.h"
#include "minigames/handheldcleaner/HandheldVacuumCleaner.h"
#include "minigames/shared/mover/RelayInput.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::handheldcleaner {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Each variant's colours and nozzle; the tools are the most saturated objects of the scene.
struct ToolLook {
    Color body;
    Color bin;  // the dust bin in front of the motor
    Color handle;
    Color nozzle;
    Color trim;  // the ring at the mouth
    bool wideNozzle;
    // Sizes the motor body and, less 0.01, the dust bin; it also sets the indicator's height and
    // the body's thickness in the icon.
    float bodyRadius;
};

// Indexed by tool variant. The rows are filled by position, so reordering the fields of ToolLook
// without reordering these values would swap colours silently, and a missing row would still
// compile, with zero values.
const std::array<ToolLook, kToolVariantCount> kLooks{{
    // 0, free: turquoise with a white handle.
    {{0.05f, 0.72f, 0.95f},
     {0.62f, 0.90f, 1.0f},
     {0.97f, 0.97f, 0.98f},
     {0.25f, 0.27f, 0.32f},
     {1.0f, 0.84f, 0.25f},
     false,
     0.17f},
    // 1, bought: sunny yellow with a charcoal handle and a wide floor nozzle.
    {{1.0f, 0.78f, 0.06f},
     {1.0f, 0.93f, 0.60f},
     {0.22f, 0.23f, 0.27f},
     {0.22f, 0.23f, 0.27f},
     {1.0f, 0.45f, 0.30f},
     true,
     0.18f},
    // 2, rewarded: violet with gold trim and a slimmer, longer body.
    {{0.66f, 0.28f, 0.95f},
     {0.88f, 0.72f, 1.0f},
     {1.0f, 0.80f, 0.22f},
     {0.30f, 0.20f, 0.42f},
     {1.0f, 0.80f, 0.22f},
     false,
     0.15f},
}};

// Wider than the drawn mouth (half width 0.15 for the wide nozzle, radius 0.075 for the round
// one), so the trigger reaches items that the visible nozzle has not touched yet.
constexpr float kTriggerRadius = 0.26f;
// Degrees about z, with the pivot at the mouth: a point 0.80 behind it rises by about 0.80 *
// sin(12°) = 0.17, while the mouth itself stays in place.
constexpr float kShellTilt = -12.0f;  // the back of the tool rises

// Out-of-range variants get the nearest look instead of reading past the table: -1 gives look 0, 5
// gives look 2.
const ToolLook& LookOf(int variant) {
    return kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kToolVariantCount - 1))];
}

// Places the parts along x, with the mouth at the origin and everything else at negative x. The
// indicator's renderer is returned through the reference parameter, because the controller needs
// it later.
void BuildShell(ObjectBuilder& shell, const ToolLook& look, engine::Ref<engine::MeshRenderer>& indicator) {
    shell.Euler({0.0f, 0.0f, kShellTilt});
    shell.Child("Nozzle", [&](ObjectBuilder& b) {
        if (look.wideNozzle) {
            // Centred at -0.22 with a length of 0.44, so the nozzle ends exactly at the mouth (x
            // 0); the round one below spans the same range once its turn about z lays it along x.
            b.At({-0.22f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.44f, 0.09f, 0.30f}, 0.04f), look.nozzle, 0.3f));
        } else {
            b.At({-0.22f, 0.0f, 0.0f})
                .Euler({0.0f, 0.0f, 90.0f})
                .Apply(stage::Shape(P::Cylinder(0.075f, 0.44f, 24), look.nozzle, 0.3f));
        }
    });
    shell.Child("MouthRing", [&](ObjectBuilder& b) {
        if (look.wideNozzle) {
            b.At({-0.02f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.05f, 0.11f, 0.33f}, 0.02f), look.trim, 0.5f));
        } else {
            b.At({-0.02f, 0.0f, 0.0f})
                .Euler({0.0f, 0.0f, 90.0f})
                .Apply(stage::Shape(P::Torus(0.08f, 0.026f, 32, 10), look.trim, 0.5f));
        }
    });
    shell.Child("DustBin", [&](ObjectBuilder& b) {
        // Spans x -0.64 to -0.40 and so overlaps the nozzle's rear end by 0.04, which leaves no
        // gap between the two.
        b.At({-0.52f, 0.04f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Cylinder(look.bodyRadius - 0.01f, 0.24f, 32), look.bin, 0.7f));
    });
    shell.Child("MotorBody", [&](ObjectBuilder& b) {
        b.At({-0.80f, 0.06f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Capsule(look.bodyRadius, 0.56f, 32, 8), look.body, 0.55f));
    });
    shell.Child("Handle", [&](ObjectBuilder& b) {
        b.At({-0.86f, 0.22f, 0.0f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Torus(0.17f, 0.045f, 32, 10), look.handle, 0.4f));
    });
    shell.Child(kToolIndicatorName, [&](ObjectBuilder& b) {
        // Its own unlit material: the controller recolours it on every press and release.
        b.At({-0.62f, 0.06f + look.bodyRadius, 0.0f})
            .Apply(stage::Shape(P::Sphere(0.055f, 20, 12),
                                stage::Unlit(HandheldCleanerController::SwitchButtonColors::Off())));
        indicator = engine::Ref<engine::MeshRenderer>(b.Get().GetComponent<engine::MeshRenderer>());
    });
}

// A soft stream of light specks drawn into the mouth while the vacuum runs.
void BuildSuctionStream(ObjectBuilder& b) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.duration = 1.0f;
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.18f, 0.26f);
    // The sphere shape emits outward, so the negative speed turns the specks around. They travel
    // between 1.1 * 0.18 = 0.20 and 1.6 * 0.26 = 0.42 units, about the emitter's radius of 0.34.
    main.startSpeed = engine::MinMaxCurve(-1.6f, -1.1f);  // inward, toward the mouth
    main.startSize = engine::MinMaxCurve(0.05f, 0.10f);
    main.startColor =
        engine::MinMaxGradient(Color(0.55f, 1.0f, 0.70f, 0.95f), Color(1.0f, 1.0f, 1.0f, 0.85f));
    // Local space carries living specks along with the moving tool instead of leaving a trail
    // behind it.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    main.maxParticles = 80;
    // At most about 120 * 0.26 = 31 specks live at once, well under the cap of 80; a longer
    // lifetime or higher rate has to keep to that cap.
    system.Emission().rateOverTime = 120.0f;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    shape.radius = 0.34f;
}

}  // namespace

// Child runs its callback before it returns, which is why the locals captured by reference are
// filled by the time the controller is set up and the tool is returned.
engine::GameObject& BuildTool(ObjectBuilder& parent, int variant, const ToolPlacement& placement,
                              const engine::Ref<RelayInput>& input) {
    const ToolLook& look = LookOf(variant);
    engine::GameObject* tool = nullptr;
    parent.Child("Tool_" + std::to_string(variant), [&](ObjectBuilder& root) {
        tool = &root.Get();
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, body, stream;
        engine::Ref<HandheldVacuumCleaner> trigger;
        engine::Ref<engine::MeshRenderer> indicator;

        root.Child("Target", [&](ObjectBuilder& b) {
            b.At(placement.start);
            target = engine::Ref<engine::Transform>(b.transform());
        });
        root.Child(kToolModelName, [&](ObjectBuilder& m) {
            // Model and target start at the same point, so there is no distance to catch up before
            // the first drag.
            m.At(placement.start);
            model = engine::Ref<engine::GameObject>(m.Get());
            m.Child("Body", [&](ObjectBuilder& bodyBuilder) {
                // The yaw the mover gives at the start position (its threshold is x 0, at or below
                // which the body keeps this one), so the first frame does not snap.
                bodyBuilder.Euler({0.0f, LagFollowMover::YawAt(std::max(placement.start.x, 0.0f)), 0.0f});
                body = engine::Ref<engine::GameObject>(bodyBuilder.Get());
                bodyBuilder.Child("Suction", [&](ObjectBuilder& s) {
                    s.At({0.0f, -0.04f, 0.0f});
                    s.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                        c.SetIsTrigger(true);
                        c.SetRadius(kTriggerRadius);
                        c.SetEnabled(false);  // live only while the finger is down
                    });
                    s.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                        // Kinematic, so the trigger volume follows the tool's transform and
                        // neither gravity nor contacts push it away.
                        r.SetIsKinematic(true);
                        r.SetUseGravity(false);
                    });
                    s.With<HandheldVacuumCleaner>(trigger);
                    engine::Ref<engine::Transform> mouth, inside;
                    s.Child(kToolMouthName,
                            [&](ObjectBuilder& p) { mouth = engine::Ref<engine::Transform>(p.transform()); });
                    s.Child("Inside", [&](ObjectBuilder& p) {
                        // Suction is a sibling of Shell and does not share its tilt. In Body space
                        // this point is at height 0.12 - 0.04 = 0.08; the tilted bin's centre is
                        // at about 0.15 and its radius is at least 0.14, so the point lies inside
                        // the bin.
                        p.At({-0.52f, 0.12f, 0.0f});
                        inside = engine::Ref<engine::Transform>(p.transform());
                    });
                    trigger->SetMagnetPoints(mouth, inside);
                });
                bodyBuilder.Child("Shell", [&](ObjectBuilder& shell) { BuildShell(shell, look, indicator); });
                bodyBuilder.Child("SuctionStream", [&](ObjectBuilder& g) {
                    g.At({0.0f, -0.02f, 0.0f});
                    BuildSuctionStream(g);
                    stream = engine::Ref<engine::GameObject>(g.Get());
                    g.Active(false);
                });
            });
        });
        // Added after the children, since the references passed here are empty until those have
        // been built.
        root.With<HandheldCleanerController>([&](HandheldCleanerController& c) {
            c.SetInputManager(input);
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetToolBody(body);
            c.SetBounds(placement.xMin, placement.xMax, placement.zMin, placement.zMax);
            c.SetHandheldCleaner(trigger);
            c.SetSwitchIndicator(indicator);
            c.SetRunningEffect(stream);
        });
        root.Active(false);
    });
    return *tool;
}

using stage::Cover;
using stage::SegmentDistance;

// Works in icon units from 0 to 1 with y pointing up. Each part is a signed distance, negative
// inside the shape, and Cover turns it into a coverage about one texel soft at the edge.
std::shared_ptr<const engine::Sprite> MakeToolIcon(int variant) {
    const ToolLook& look = LookOf(variant);
    constexpr int kSize = 128;
    const float texel = 1.0f / kSize;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, engine::Color32(0, 0, 0, 0),
                                                       "HandheldToolIcon" + std::to_string(variant));
    const engine::Vector2 nozzleA{0.14f, 0.30f}, nozzleB{0.42f, 0.40f};
    const engine::Vector2 bodyA{0.44f, 0.42f}, bodyB{0.78f, 0.42f};
    const engine::Vector2 handleCentre{0.66f, 0.56f};
    const engine::Vector2 dot{0.52f, 0.58f};
    const float nozzleR = look.wideNozzle ? 0.085f : 0.06f, bodyR = look.bodyRadius + 0.01f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples the pixel's centre: column 0 is at 0.5 / 128 = 0.0039.
            const engine::Vector2 p{(x + 0.5f) * texel, (y + 0.5f) * texel};
            const float dNozzle = SegmentDistance(p, nozzleA, nozzleB) - nozzleR;
            const float dBody = SegmentDistance(p, bodyA, bodyB) - bodyR;
            const float ring = std::fabs((p - handleCentre).Magnitude() - 0.15f) - 0.04f;
            // Keeps only the upper part of the ring; below y 0.54 the distance of 1 puts the pixel
            // far outside the handle.
            const float dHandle = p.y > handleCentre.y - 0.02f ? ring : 1.0f;
            const float dDot = (p - dot).Magnitude() - 0.04f;
            // The minimum is the union of the parts. The dot is left out, so it gets no outline of
            // its own.
            const float dAll = std::min({dNozzle, dBody, dHandle});
            // A white outline around the silhouette, then the parts painted over it.
            Color c(1.0f, 1.0f, 1.0f, Cover(dAll - 0.035f, texel));
            const auto over = [&c](const Color& top, float coverage) {
                // The target is opaque, so the blend raises the alpha as well; a coverage of 0
                // leaves the pixel as it was.
                c = Color::Lerp(c, Color(top.r, top.g, top.b, 1.0f), coverage);
            };
            over(look.nozzle, Cover(dNozzle, texel));
            over(look.handle, Cover(dHandle, texel));
            // Painted after the handle so that the body hides the ring where they overlap.
            over(look.body, Cover(dBody, texel));
            // The maximum is an intersection: the bin is the part of the body left of x 0.56.
            over(look.bin, Cover(std::max(dBody, p.x - 0.56f), texel));
            over(HandheldCleanerController::SwitchButtonColors::On(), Cover(dDot, texel));
            texture->SetPixel(x, y, c);
        }
    }
    return engine::Sprite::Create(texture, "HandheldToolIcon" + std::to_string(variant));
}

}  // namespace game::handheldcleaner
