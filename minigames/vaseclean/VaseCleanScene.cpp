/*
 * Builds the vase-cleaning stage as one prefab and hands its parts to the manager on the root. The
 * build order matters, because later parts take references to earlier ones: the canvas carries the
 * d-pad the brush listens to, the FallenDirt object becomes the clumps' new parent, and the vase
 * supplies the brush's path and axis. At play, the brush follows the path, its painter restores
 * the coat toward the clean texture that the colour counter is set up to match, and its layer is
 * what the clumps check before they come loose.
 */
#include "minigames/vaseclean/VaseCleanScene.h"

#include <array>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/vaseclean/BrushController.h"
#include "minigames/vaseclean/BrushFacing.h"
#include "minigames/vaseclean/CollideForceScript.h"
#include "minigames/vaseclean/InputController.h"
#include "minigames/vaseclean/VaseCleaningMinigameManager.h"
#include "minigames/vaseclean/VaseShapes.h"

namespace game::vaseclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Shared by the vase body, the clean texture and the counter's target colour. These must stay
// equal, or a cleaned coat would neither match the body nor be counted as clean.
const Color kGlaze{0.33f, 0.66f, 0.95f};
const Color kGold{1.0f, 0.80f, 0.28f};
const Color kMud{0.33f, 0.27f, 0.19f};
constexpr float kGlazeGloss = 0.55f;

// Where the clumps sit: (row of the path, angle from the front).
constexpr std::array<std::pair<int, float>, kClumpCount> kClumps{{{0, 60.0f},
                                                                  {1, 35.0f},
                                                                  {2, -55.0f},
                                                                  {2, 20.0f},
                                                                  {3, -10.0f},
                                                                  {4, 60.0f},
                                                                  {4, -40.0f},
                                                                  {5, 15.0f},
                                                                  {6, -60.0f},
                                                                  {7, 40.0f}}};

stage::Lighting SunRoomLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.82f, 0.96f};
    light.skyHorizon = {0.97f, 0.95f, 0.90f};
    light.skyGround = {0.93f, 0.88f, 0.80f};
    light.ambient = {0.46f, 0.43f, 0.40f};
    light.sunEuler = {38.0f, 28.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// The view tilts down 8.4 degrees from a height of 2.4, so over the 9.5 units to z = 0 its centre
// drops by about 1.4 and meets the vase's axis near y = 1.0.
stage::CameraPose VaseCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 2.4f, -9.5f};
    pose.euler = {8.4f, 0.0f, 0.0f};
    pose.fieldOfView = 42.0f;
    pose.background = {0.86f, 0.95f, 0.91f};
    return pose;
}

stage::DirtLook CoatOfGrime() {
    stage::DirtLook dirt;
    dirt.width = kTextureWidth;
    dirt.height = kTextureHeight;
    dirt.clean = kGlaze;
    dirt.dirtDark = {0.36f, 0.31f, 0.23f};
    dirt.dirtLight = {0.55f, 0.51f, 0.40f};
    dirt.coverage = 1.0f;
    dirt.featureTexels = 48.0f;
    dirt.seed = 77;
    dirt.name = "VaseGrime";
    return dirt;
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        stage::Piece(room, "Wall", {0.0f, 3.0f, 3.2f}, P::RoundedBox({16.0f, 12.0f, 0.3f}, 0.1f),
                     Color(0.80f, 0.93f, 0.86f), 0.1f);
        room.Child("Counter", [](ObjectBuilder& b) {
            // The top lies at -1.305 + 2.6 / 2 = -0.005, just under the vase's origin at y = 0, so
            // the two surfaces don't coincide. The collider below repeats the shape's size; change
            // both together, or loose clumps will land above or below the visible top.
            b.At({0.0f, -1.305f, 0.7f})
                .Apply(stage::Shape(P::RoundedBox({9.0f, 2.6f, 4.6f}, 0.12f), Color(0.93f, 0.72f, 0.45f), 0.3f));
            b.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({9.0f, 2.6f, 4.6f}); });
        });
    });
}

// The dirty coat: its texture, paintable and colour counter.
engine::ColorCounter& BuildCoat(ObjectBuilder& b) {
    const stage::DirtTextures textures = stage::MakeDirtTextures(CoatOfGrime());
    // White leaves the texture's own colours unchanged, and the gloss is the body's, so cleaned
    // patches look like the glaze beneath.
    std::shared_ptr<engine::Material> material = stage::Lit(Color(1.0f, 1.0f, 1.0f), kGlazeGloss);
    material->SetMainTexture(textures.dirty);
    b.Apply(stage::Shape(VaseShell(), material));
    auto& paintable = b.Get().AddComponent<engine::Paintable>();
    // The reference is what the brush's restore painter brings back, so painting replaces grime
    // with the clean picture.
    paintable.SetReference(textures.clean);
    auto& counter = b.Get().AddComponent<engine::ColorCounter>();
    // The target is the same glaze colour that fills the clean texture; kCleanTolerance sets how
    // far a texel may differ and still match.
    counter.SetColors({engine::Color32(kGlaze)});
    counter.SetTolerance(kCleanTolerance);
    counter.SetPaintable(&paintable);
    return counter;
}

// Requires i below kClumpCount and a kClumps row that exists in kRowHeights. For i = 1 the entry
// is row 1 at 35 degrees: the clump sits on the surface at that row's height and is turned 35
// degrees about y, so its thin side faces along the surface's outward direction.
void BuildClump(ObjectBuilder& b, int i, engine::Transform& fallen) {
    const auto [row, angle] = kClumps[static_cast<std::size_t>(i)];
    b.At(SurfacePoint(angle, kRowHeights[static_cast<std::size_t>(row)], 0.05f)).Euler({0.0f, angle, 0.0f});
    for (int k = 0; k < 3; ++k) {
        // For k = 0, 1, 2 the x offsets are -0.075, 0 and 0.075. The middle lump is larger and
        // higher, which makes a small heap instead of a row.
        const Vector3 at{(k - 1) * 0.075f, (k == 1 ? 0.03f : -0.02f), 0.0f};
        const float size = k == 1 ? 0.13f : 0.10f;
        b.Child("Lump", [&](ObjectBuilder& lump) {
            lump.At(at).Scale({1.0f, 0.8f, 0.6f}).Apply(stage::Shape(P::Sphere(size, 14, 10), kMud, 0.05f));
        });
    }
    // This collider only detects the brush and blocks nothing. With the brush's own radius of 0.2,
    // contact starts when the centres are 0.18 + 0.2 = 0.38 apart.
    b.With<engine::SphereCollider>([](engine::SphereCollider& c) {
        c.SetRadius(0.18f);
        c.SetIsTrigger(true);
    });
    // A trigger can't rest on anything, so this smaller solid sphere is what lets the loosened
    // clump land on the counter.
    b.Child("Core", [](ObjectBuilder& core) {
        core.With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.08f); });
    });
    b.With<engine::Rigidbody>([](engine::Rigidbody& body) {
        body.SetMass(0.2f);
        body.SetUseGravity(false);
        // Holds the clump to the vase until PushOff makes the body dynamic.
        body.SetIsKinematic(true);
    });
    b.With<CollideForceScript>([&fallen](CollideForceScript& dirt) {
        dirt.CollisionLayerIndex = kBrushLayer;
        // A plain force added once acts for a single physics step, hence the large values: at mass
        // 0.2, a force of 25 accelerates the clump by 125 units per second squared for that step
        // only. Changing the mass changes how far clumps fly.
        dirt.ForceOffsetX = 25.0f;
        dirt.ForceOffsetY = 30.0f;
        dirt.ForceOffsetZ = 12.0f;
        dirt.TorqueOffset = 1.5f;
        dirt.Newparent = engine::Ref<engine::Transform>(fallen);
    });
}

void BuildBrushLook(ObjectBuilder& brush, engine::Transform& axis) {
    // The look is a child so that BrushFacing can turn it alone. The follower, collider and
    // painter stay on the brush object, whose pose comes from the path.
    brush.Child("Look", [&axis](ObjectBuilder& look) {
        look.With<BrushFacing>([&axis](BrushFacing& f) { f.SetAxis(axis); });
        // Forward points out of the vase: the bristles touch it, the handle leans out and up.
        look.Child("Bristles", [](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, 0.02f}).Euler({90.0f, 0.0f, 0.0f}).Apply(
                stage::Shape(P::Cylinder(0.26f, 0.1f, 28), Color(0.98f, 0.97f, 0.94f), 0.2f));
        });
        look.Child("Head", [](ObjectBuilder& b) {
            // The head's back face is at 0.14 - 0.08 = 0.06 along forward, while the bristles
            // reach 0.02 + 0.05 = 0.07, so the two overlap slightly and show no gap.
            b.At({0.0f, 0.0f, 0.14f}).Apply(
                stage::Shape(P::RoundedBox({0.62f, 0.5f, 0.16f}, 0.07f), Color(1.0f, 0.82f, 0.14f), 0.5f));
        });
        look.Child("Handle", [](ObjectBuilder& b) {
            b.At({0.0f, 0.3f, 0.42f}).Euler({40.0f, 0.0f, 0.0f}).Apply(
                stage::Shape(P::Capsule(0.07f, 0.75f, 16, 4), Color(0.98f, 0.38f, 0.36f), 0.5f));
        });
    });
}

// The fraction of `path` nearest the front of its top row, where the brush starts in plain sight.
double FrontOfTopRow(const engine::SplineComputer& path) {
    // Samples only the first quarter of the path, in steps of 0.25 / 400 = 0.000625, so i = 160
    // tests the fraction 0.1. Lower rows pass the front too, but lie outside that range. If the
    // path gets fewer rows or a longer top one, the quarter has to be checked again.
    const Vector3 front = SurfacePoint(0.0f, kRowHeights[0]);
    double best = 0.0;
    float bestDistance = (path.EvaluatePosition(0.0) - front).SqrMagnitude();
    for (int i = 1; i <= 400; ++i) {
        const double at = 0.25 * i / 400.0;
        const float d = (path.EvaluatePosition(at) - front).SqrMagnitude();
        // The strict comparison keeps the earliest of equally near samples.
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    return best;
}

BrushController& BuildBrush(ObjectBuilder& root, engine::SplineComputer& path, engine::Transform& axis,
                            InputController& input) {
    BrushController* controller = nullptr;
    root.Child("Brush", [&](ObjectBuilder& brush) {
        // Clumps compare this layer with their CollisionLayerIndex, so without it the brush would
        // pass through them with no effect.
        brush.Layer(kBrushLayer);
        auto& follower = brush.Get().AddComponent<engine::SplineFollower>();
        // The spline is set before the fraction, so the starting fraction applies to this path.
        // The path must already have its points, because FrontOfTopRow evaluates it.
        follower.SetSpline(&path);
        follower.SetPercent(FrontOfTopRow(path));
        brush.With<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.SetRadius(0.2f);
            c.SetIsTrigger(true);
        });
        brush.With<engine::Rigidbody>([](engine::Rigidbody& body) {
            body.SetUseGravity(false);
            // Kinematic, so the follower alone decides where the brush is, and neither gravity nor
            // contacts push it off the path.
            body.SetIsKinematic(true);
        });
        stage::AddRestorePainter(brush, kBrushRadius, 0.75f);
        controller = &brush.Get().AddComponent<BrushController>();
        controller->SetInputController(input);
        controller->SetSplineFollower(follower);
        BuildBrushLook(brush, axis);
    });
    // The builder passed to Child has to have run by now, since it is what fills this pointer. The
    // component belongs to the brush object, and the caller gets only a reference.
    return *controller;
}

}  // namespace

engine::Prefab MakeVaseCleanPrefab() {
    return engine::Prefab("VaseClean", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<VaseCleaningMinigameManager>();
        manager.SetGameType(MiniGameTypes::VaseClean);
        stage::ApplyLighting(root, manager, SunRoomLight());
        manager.SetCamera(stage::AddCamera(root, kVaseCameraName, VaseCamera()));

        engine::Canvas& canvas = stage::AddCanvas(root, "VaseCanvas");
        manager.SetCanvas(canvas);
        auto& input = stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<InputController>();

        BuildRoom(root);
        // Created before the vase because each clump stores a reference to it. It sits beside the
        // vase, not under it, so loosened clumps leave the vase's hierarchy.
        engine::Transform* fallen = nullptr;
        root.Child("FallenDirt", [&](ObjectBuilder& b) { fallen = &b.transform(); });

        engine::SplineComputer* path = nullptr;
        engine::Transform* axis = nullptr;
        root.Child("Vase", [&](ObjectBuilder& vase) {
            axis = &vase.transform();
            vase.Child("VaseBody", [](ObjectBuilder& b) {
                b.Apply(stage::Shape(VaseBody(), kGlaze, kGlazeGloss));
                stage::Piece(b, "Lining", Vector3::zero, VaseBody(true), kGlaze, kGlazeGloss);
                stage::Piece(b, "LipBand", {0.0f, 3.1f, 0.0f}, P::Torus(0.67f, 0.035f, 48, 8), kGold, 0.7f);
                stage::Piece(b, "FootBand", {0.0f, 0.06f, 0.0f}, P::Torus(0.53f, 0.04f, 48, 8), kGold, 0.7f);
            });
            vase.Child("VaseOutside", [&](ObjectBuilder& b) {
                // The coat is a separate surface over the plain glazed body. The manager gets its
                // counter and its object separately.
                manager.SetColor(BuildCoat(b));
                manager.SetVaseOutside(b.Get());
            });
            vase.Child("BrushPath", [&](ObjectBuilder& b) {
                path = &b.Get().AddComponent<engine::SplineComputer>();
                // Points are set here, before BuildBrush searches the path for its starting
                // fraction.
                path->SetPoints(BrushPath());
            });
            vase.Child("Dirts", [&](ObjectBuilder& dirts) {
                for (int i = 0; i < kClumpCount; ++i)
                    dirts.Child("Clump", [&](ObjectBuilder& b) { BuildClump(b, i, *fallen); });
                // Clumps pushed off move to FallenDirt, so the ones remaining under this parent
                // are still on the vase.
                manager.SetDirtsParent(dirts.Get());
            });
        });
        // Has to follow the vase block, which fills both path and axis; earlier, these would be
        // null pointers.
        manager.SetBrushController(BuildBrush(root, *path, *axis, input));

        root.Child("Confetti", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, 2.2f, -1.0f}, 0.9f);
            manager.SetConfetti(b.Get());
        });
        // Done last, once the manager has all its parts. The stage stays inactive until something
        // activates the root.
        rootObject.SetActive(false);
    });
}

}  // namespace game::vaseclean
