/*
 * Builds the level templates in code from a table of layouts. MakeLevelPrefab wraps one layout in
 * a prefab whose builder lays the floor, the dirt, the roller and the finish effect, and fills the
 * RollAndCleanLevel fields as the objects come into being. The floors, the walls and the dirt
 * spiral share the same extents, and the dirt takes its height from the layout's heightAt, so a
 * floor shape and its height function have to change together. The root is left inactive for the
 * controller to switch on.
 */
#include "minigames/rollandclean/RollAndCleanLevels.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "minigames/rollandclean/CleanerTrigger.h"
#include "minigames/rollandclean/RollAndCleanLevel.h"
#include "minigames/rollandclean/RollerController.h"
#include "minigames/rollandclean/surfacewalker/DetectCollision.h"
#include "minigames/rollandclean/surfacewalker/PlayerMovement.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::rollandclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// One radius serves the solid sphere, the start height, the ground probe's offset and the drawn
// cylinder; splitting it would make the roller float or sink. The length also sets the reach of
// the pick-up trigger.
constexpr float kRollerRadius = 0.42f;
constexpr float kRollerLength = 1.5f;
constexpr float kHalfWidth = 3.3f;  // the floor's half width (x)
// The near and far ends of the floor, 8.8 apart with their middle at z 2.2. The rug and the
// sparkle burst use that 2.2 as a literal, so they do not follow a change here.
constexpr float kNearZ = -2.2f, kFarZ = 6.6f;

// The cover colours the cylinder, the handle colours the axle and arm, and the cap colours the end
// caps, the stripe and the grip.
struct Skin {
    Color cover, handle, cap;
};
const std::array<Skin, 3> kSkins{{
    {{0.99f, 0.97f, 0.90f}, {1.0f, 0.42f, 0.36f}, {1.0f, 0.78f, 0.20f}},  // cream and coral
    {{0.74f, 0.96f, 0.86f}, {0.24f, 0.60f, 1.0f}, {1.0f, 1.0f, 1.0f}},    // mint and sky blue
    {{0.86f, 0.78f, 1.0f}, {1.0f, 0.80f, 0.10f}, {0.60f, 0.30f, 0.95f}},  // lavender and gold
}};

// The recipe of one level. dirtCount is both the number of flecks built and the DirtCount behind
// the finish target, so the two cannot drift apart.
struct Layout {
    const char* name;
    float finishPercent;
    int dirtCount;
    std::array<Color, 3> dirt;  // fleck colours, taken in turn
    Vector3 fleck;              // a fleck's size
    // Radians added to each fleck's angle, so that the levels do not share one pattern.
    float spiralTurn;
    std::function<void(ObjectBuilder&)> floor;
    // The height of the floor under (x, z): the flecks lie on it.
    std::function<float(float, float)> heightAt;
};

// A static ground collider of `size` on the ground layer.
auto Ground(const Vector3& size) {
    // The size is captured by value because the returned function runs after this call has ended.
    // Callers pass the size of the mesh they draw, which keeps collider and picture equal.
    return [size](ObjectBuilder& b) {
        b.Layer(kGroundLayer).With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
    };
}

std::shared_ptr<engine::Texture2D> TileTexture(const Color& a, const Color& b, const Color& grout, int tilesX,
                                              int tilesZ) {
    constexpr int kTile = 32;
    auto texture = std::make_shared<engine::Texture2D>(tilesX * kTile, tilesZ * kTile, "RollTiles");
    for (int y = 0; y < tilesZ * kTile; ++y)
        for (int x = 0; x < tilesX * kTile; ++x) {
            const int tx = x / kTile, ty = y / kTile, ix = x % kTile, iy = y % kTile;
            // Grout lies only on a tile's first column and row, so neighbours share a single
            // one-pixel line. Pixel (33, 40) is tile (1, 1) at offset (1, 8): no grout, even sum,
            // colour a.
            const bool line = ix < 1 || iy < 1;
            texture->SetPixel(x, y, line ? grout : ((tx + ty) % 2 == 0 ? a : b));
        }
    return texture;
}

// The floor slab with its texture or colour, and the low walls that fence the play area.
void Slab(ObjectBuilder& level, const std::shared_ptr<engine::Material>& material) {
    const Vector3 size{kHalfWidth * 2.0f, 0.4f, kFarZ - kNearZ};
    level.Child("Floor", [&](ObjectBuilder& b) {
        // The slab is 0.4 thick and centred at -0.2, which puts its top at y 0, the height the
        // flat layouts report for their dirt.
        b.At({0.0f, -0.2f, (kNearZ + kFarZ) * 0.5f})
            .Apply(stage::Shape(P::Box(size), material))
            .Apply(Ground(size));
    });
}

void Walls(ObjectBuilder& level, const Color& color) {
    const float midZ = (kNearZ + kFarZ) * 0.5f, depth = kFarZ - kNearZ;
    struct Wall {
        const char* name;
        Vector3 at, size;
    };
    // Centres sit half a thickness outside the floor, so the inner faces land exactly on its edges
    // (3.3 + 0.15 - 0.15). The side walls are 0.6 longer than the floor to cover the ends of the
    // 0.3 thick near and far walls and close the corners.
    const std::array<Wall, 4> walls{{
        {"WallLeft", {-kHalfWidth - 0.15f, 0.45f, midZ}, {0.3f, 0.9f, depth + 0.6f}},
        {"WallRight", {kHalfWidth + 0.15f, 0.45f, midZ}, {0.3f, 0.9f, depth + 0.6f}},
        {"WallFar", {0.0f, 0.45f, kFarZ + 0.15f}, {kHalfWidth * 2.0f, 0.9f, 0.3f}},
        {"WallNear", {0.0f, 0.45f, kNearZ - 0.15f}, {kHalfWidth * 2.0f, 0.9f, 0.3f}},
    }};
    for (const Wall& w : walls)
        level.Child(w.name, [&](ObjectBuilder& b) {
            b.At(w.at)
                .Apply(stage::Shape(P::RoundedBox(w.size, 0.08f), color, 0.2f))
                .With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(w.size); });
        });
    // A wall behind the floor, so the far view is a room and not a void.
    level.Child("BackWall", [&](ObjectBuilder& b) {
        // Drawn only, without a collider: WallFar, in front of it, is what stops the roller.
        b.At({0.0f, 2.0f, kFarZ + 0.6f}).Apply(stage::Shape(P::Box({kHalfWidth * 2.0f + 6.0f, 4.4f, 0.2f}),
                                                            Color(0.98f, 0.93f, 0.86f), 0.05f));
    });
}

void KitchenFloor(ObjectBuilder& level) {
    auto material = stage::Lit(Color::white, 0.45f);
    material->SetMainTexture(TileTexture({0.99f, 0.99f, 0.98f}, {0.70f, 0.86f, 1.0f}, {0.85f, 0.88f, 0.92f}, 8, 11));
    Slab(level, material);
    Walls(level, {1.0f, 0.55f, 0.48f});
}

void RugFloor(ObjectBuilder& level) {
    Slab(level, stage::Lit({0.94f, 0.84f, 0.68f}, 0.1f));
    // The rug's top is at 0.012 and the border's at 0.006, so the rug hides the border's middle
    // and leaves a 0.2 frame on each side. Neither has a collider, so the roller still runs on the
    // slab at y 0.
    level.Child("Rug", [](ObjectBuilder& b) {
        b.At({0.0f, 0.006f, 2.2f})
            .Apply(stage::Shape(P::RoundedBox({5.6f, 0.012f, 7.4f}, 0.006f), Color(0.62f, 0.92f, 0.80f), 0.05f));
    });
    level.Child("RugBorder", [](ObjectBuilder& b) {
        b.At({0.0f, 0.003f, 2.2f})
            .Apply(stage::Shape(P::RoundedBox({6.0f, 0.006f, 7.8f}, 0.003f), Color(1.0f, 0.85f, 0.35f), 0.05f));
    });
    Walls(level, {0.45f, 0.68f, 0.98f});
}

constexpr float kStageTop = 0.5f, kRampStartZ = 2.0f, kRampEndZ = 4.4f;

float StageHeightAt(float /*x*/, float z) {
    if (z <= kRampStartZ) return 0.0f;
    if (z >= kRampEndZ) return kStageTop;
    return kStageTop * (z - kRampStartZ) / (kRampEndZ - kRampStartZ);
}

void StageFloor(ObjectBuilder& level) {
    Slab(level, stage::Lit({0.92f, 0.76f, 0.56f}, 0.2f));
    const Color stageColor{0.99f, 0.95f, 0.88f};
    // The slope's length, not its ground run: a rise of 0.5 over 2.4 gives about 2.45 at about
    // 11.8 degrees. 57.29578 converts radians to degrees.
    const float rampLength = std::hypot(kRampEndZ - kRampStartZ, kStageTop);
    const float angle = std::atan2(kStageTop, kRampEndZ - kRampStartZ) * 57.29578f;
    level.Child("Ramp", [&](ObjectBuilder& b) {
        const Vector3 size{kHalfWidth * 2.0f, 0.2f, rampLength};
        // The ramp's top face runs from the floor at kRampStartZ to the stage top at kRampEndZ.
        const float c = std::cos(angle / 57.29578f), s = std::sin(angle / 57.29578f);
        // The middle of the top face belongs at y 0.25, z 3.2. The box's centre lies half its 0.2
        // thickness below that, measured along the tilted normal, hence the cosine in y and the
        // sine in z: about y 0.152, z 3.220.
        b.At({0.0f, kStageTop * 0.5f - 0.1f * c, (kRampStartZ + kRampEndZ) * 0.5f + 0.1f * s})
            .Euler({-angle, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Box(size), Color(0.97f, 0.84f, 0.66f), 0.2f))
            .Apply(Ground(size));
    });
    level.Child("Stage", [&](ObjectBuilder& b) {
        const Vector3 size{kHalfWidth * 2.0f, kStageTop, kFarZ - kRampEndZ};
        // A solid block from y 0 to 0.5 that starts at kRampEndZ, so its top edge meets the ramp's
        // without a step.
        b.At({0.0f, kStageTop * 0.5f, (kRampEndZ + kFarZ) * 0.5f})
            .Apply(stage::Shape(P::Box(size), stageColor, 0.2f))
            .Apply(Ground(size));
    });
    Walls(level, {0.98f, 0.50f, 0.62f});
}

// The order here is the level index. By TargetFor the levels finish on piece 28 of 30, 37 of 40
// and 31 of 36 (0.85 x 36 = 30.6, truncated to 30).
std::vector<Layout> Layouts() {
    const auto flat = [](float, float) { return 0.0f; };
    return {
        {"Ca", 0.9f, 30,
         {Color(0.55f, 0.38f, 0.22f), Color(0.30f, 0.22f, 0.16f), Color(0.66f, 0.52f, 0.32f)},
         {0.26f, 0.05f, 0.22f}, 0.4f, KitchenFloor, flat},
        {"Cb", 0.9f, 40,
         {Color(0.52f, 0.52f, 0.48f), Color(0.42f, 0.36f, 0.28f), Color(0.50f, 0.55f, 0.30f)},
         {0.28f, 0.04f, 0.16f}, 1.3f, RugFloor, flat},
        {"Cc", 0.85f, 36,
         {Color(0.40f, 0.30f, 0.20f), Color(0.48f, 0.44f, 0.30f), Color(0.34f, 0.30f, 0.26f)},
         {0.30f, 0.05f, 0.26f}, 2.2f, StageFloor, StageHeightAt},
    };
}

// The dirt flecks, spread over the floor on a sunflower spiral (even, deterministic).
void BuildDirt(ObjectBuilder& level, const Layout& layout, RollAndCleanLevel& behaviour) {
    level.Child(kDirtsName, [&](ObjectBuilder& dirts) {
        // CleanerTrigger compares a piece's parent with this transform, so the flecks have to be
        // its direct children.
        behaviour._dirtsParent = engine::Ref<engine::Transform>(dirts.transform());
        constexpr float kGoldenAngle = 2.39996323f;
        // The margins put fleck centres between z -0.4 and 6.2. The roller starts at z -1.4 with a
        // trigger radius of 0.8, so it reaches only -0.6 and no fleck centre lies within it at the
        // start.
        const float centreZ = (kNearZ + 1.8f + kFarZ - 0.4f) * 0.5f;
        const float radiusX = kHalfWidth - 0.45f, radiusZ = (kFarZ - 0.4f - kNearZ - 1.8f) * 0.5f;
        for (int i = 0; i < layout.dirtCount; ++i) {
            // The square root gives each fleck an equal share of area; a linear radius would crowd
            // the middle. The half step keeps r between 0 and 1: for 30 flecks it runs from about
            // 0.13 to 0.99.
            const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(layout.dirtCount));
            const float a = layout.spiralTurn + kGoldenAngle * static_cast<float>(i);
            const float x = radiusX * r * std::cos(a), z = centreZ + radiusZ * r * std::sin(a);
            const float y = layout.heightAt(x, z);
            dirts.Child("Dirt_" + std::to_string(i), [&](ObjectBuilder& b) {
                // Only flecks on the slope, strictly between floor and stage height, are tilted,
                // by the same angle as the ramp. On flat layouts y is 0 and the tilt stays 0.
                const float tilt = y > 0.0f && y < kStageTop ? -std::atan2(kStageTop, kRampEndZ - kRampStartZ) * 57.29578f : 0.0f;
                b.Layer(kDirtLayer)
                    .At({x, y + layout.fleck.y * 0.5f + 0.01f, z})
                    .Euler({tilt, std::fmod(static_cast<float>(i) * 137.0f, 360.0f), 0.0f})
                    .Apply(stage::Shape(P::RoundedBox(layout.fleck, 0.02f),
                                        layout.dirt[static_cast<std::size_t>(i) % layout.dirt.size()], 0.05f))
                    .With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                        // The box is 0.1 taller than the drawn fleck, which gives the trigger
                        // sphere more to touch than a thin flake. As a trigger itself it does not
                        // block the roller's body.
                        c.SetSize(layout.fleck + Vector3(0.0f, 0.1f, 0.0f));
                        c.SetIsTrigger(true);
                    });
            });
        }
    });
}

// One skin's cover on the cylinder pivot and its handle on the orientation object.
void BuildSkin(ObjectBuilder& pivot, ObjectBuilder& orientation, int index, RollAndCleanLevel& level) {
    const Skin& skin = kSkins[static_cast<std::size_t>(index)];
    // Cover and handle go into the same list, so the tool picker gets both as one variant although
    // they hang under different parents.
    auto& items = index == 0 ? level._items_0 : index == 1 ? level._items_1 : level._items_2;
    pivot.Child("Cover_" + std::to_string(index), [&](ObjectBuilder& cover) {
        // The cylinder's axis lies along the pivot's z (the roller's x).
        cover.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Cylinder(kRollerRadius, kRollerLength, 32), skin.cover, 0.15f));
        for (int side = -1; side <= 1; side += 2)
            cover.Child(side < 0 ? "CapLeft" : "CapRight", [&](ObjectBuilder& cap) {
                // Inside the rotated cover the cylinder's axis is still y. The offset of 0.78 sets
                // the 0.06 thick cap flush against the end at 0.75.
                cap.At({0.0f, side * (kRollerLength * 0.5f + 0.03f), 0.0f})
                    .Apply(stage::Shape(P::Cylinder(kRollerRadius * 0.55f, 0.06f, 24), skin.cap, 0.5f));
            });
        cover.Child("Stripe", [&](ObjectBuilder& stripe) {
            // Slightly wider than the cover, so that the stripe is not hidden inside it.
            stripe.Apply(stage::Shape(P::Cylinder(kRollerRadius + 0.01f, 0.08f, 32), skin.cap, 0.3f));
        });
        items.emplace_back(cover.transform());
    });
    // The handle hangs on the orientation and not on the pivot, so it does not take part in turns
    // of the cylinder.
    orientation.Child("Handle_" + std::to_string(index), [&](ObjectBuilder& handle) {
        handle.Child("Axle", [&](ObjectBuilder& b) {
            b.Euler({0.0f, 0.0f, 90.0f}).Apply(stage::Shape(P::Capsule(0.05f, kRollerLength + 0.3f, 12, 4), skin.handle, 0.4f));
        });
        handle.Child("Arm", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.55f, -0.55f}).Euler({-45.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Capsule(0.06f, 1.6f, 12, 4), skin.handle, 0.4f));
        });
        handle.Child("Grip", [&](ObjectBuilder& b) {
            b.At({0.0f, 1.15f, -1.15f}).Euler({-45.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Capsule(0.11f, 0.6f, 16, 6), skin.cap, 0.5f));
        });
        items.emplace_back(handle.transform());
    });
}

void BuildRoller(ObjectBuilder& level, RollAndCleanLevel& behaviour) {
    const Vector3 start{0.0f, kRollerRadius, kNearZ + 0.8f};
    // Filled while the body child is built and read by the orientation child below, so the body
    // has to be built first.
    engine::Ref<engine::Rigidbody> body;
    level.Child("Roller", [&](ObjectBuilder& roller) {
        auto& controller = roller.Get().AddComponent<RollerController>();
        behaviour._rollerController = engine::Ref<RollerController>(controller);
        roller.Child(kRollerBodyName, [&](ObjectBuilder& b) {
            b.Layer(kRollerLayer).At(start);
            b.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                c.SetRadius(kRollerRadius);
                engine::PhysicMaterial slick;
                // With Minimum the lower friction of a touching pair counts, so the floor and
                // walls cannot brake the sphere whatever their own material says.
                slick.friction = 0.0f;
                slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
                c.SetMaterial(slick);
            });
            b.With<engine::Rigidbody>([&](engine::Rigidbody& r) {
                r.SetMass(1.0f);
                // The engine's gravity is off because the movement component below is given
                // gravity settings of its own; both together would pull twice.
                r.SetUseGravity(false);
                // The sphere must not spin under physics: the pick-up trigger and the flecks stuck
                // to it are carried below this object and would tumble with it.
                r.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
                body = engine::Ref<engine::Rigidbody>(r);
            });
            b.Child(kPickUpName, [](ObjectBuilder& p) {
                p.Layer(kRollerLayer)
                    .With<engine::SphereCollider>([](engine::SphereCollider& c) {
                        // The radius is 0.8, but the centre rides 0.42 above the floor, so at
                        // floor level it reaches about 0.68 to each side.
                        c.SetRadius(kRollerLength * 0.5f + 0.05f);
                        c.SetIsTrigger(true);
                    })
                    .With<CleanerTrigger>();
            });
        });
        roller.Child("Orientation", [&](ObjectBuilder& orientation) {
            // The same start point as the body, since this object is its sibling and does not
            // inherit its position.
            orientation.At(start);
            auto& movement = orientation.Get().AddComponent<SurfaceWalker::PlayerMovement>();
            auto& probe = orientation.Get().AddComponent<SurfaceWalker::DetectCollision>();
            probe.bottomOffset = kRollerRadius;
            probe.collisionRadius = 0.16f;
            probe.GroundLayer = engine::LayerMask::Of(kGroundLayer);
            movement.Rigid = body;
            movement.GroundLayers = engine::LayerMask::Of(kGroundLayer);
            movement.Speed = 4.2f;
            movement.Acceleration = 5.0f;
            movement.turnSpeed = 8.0f;
            movement.DownwardPush = 1.5f;
            movement.GravityAmt = 12.0f;
            movement.GravityBuildSpeed = 3.0f;
            controller._playerMovement = engine::Ref<SurfaceWalker::PlayerMovement>(movement);
            // Left, right and ahead of the centre. The loop writes by index and adds nothing, so
            // GroundChecks needs at least three slots.
            const std::array<Vector3, 3> checks{{{-0.6f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.35f}}};
            for (std::size_t i = 0; i < checks.size(); ++i)
                orientation.Child("GroundCheck_" + std::to_string(i), [&](ObjectBuilder& c) {
                    c.At(checks[i]);
                    movement.GroundChecks[i] = engine::Ref<engine::Transform>(c.transform());
                });
            orientation.Child("Cylinder", [&](ObjectBuilder& pivot) {
                // Turns the pivot's z onto the roller's x, so the covers lie across the direction
                // of travel.
                pivot.Euler({0.0f, 90.0f, 0.0f});
                controller._cylinderTransform = engine::Ref<engine::Transform>(pivot.transform());
                for (int skin = 0; skin < 3; ++skin) BuildSkin(pivot, orientation, skin, behaviour);
            });
        });
    });
}

std::shared_ptr<engine::AnimatorController> FinishController() {
    auto finish = std::make_shared<engine::AnimationClip>("Level_Finish");
    // "Sparkle" is the name of the child made in MakeLevelPrefab; if either is renamed alone, the
    // clip no longer finds its object.
    finish->SetCurve("Sparkle", engine::AnimatedProperty::Active, engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    auto controller = std::make_shared<engine::AnimatorController>("RollLevel");
    controller->AddTrigger(RollAndCleanLevel::kFinishTrigger);
    controller->AddState("Idle");
    controller->AddState("Finish", finish);
    // ToSelf(false) keeps a repeated trigger from restarting the finish state.
    controller->AddAnyStateTransition("Finish").When(RollAndCleanLevel::kFinishTrigger).ToSelf(false);
    return controller;
}

engine::Prefab MakeLevelPrefab(const Layout& layout) {
    // The layout is captured by value: the list from Layouts() is gone once MakeLevelPrefabs
    // returns, while the prefab is instantiated later.
    return engine::Prefab(std::string("Level_") + layout.name, [layout](engine::GameObject& root) {
        ObjectBuilder level(root);
        auto& behaviour = root.AddComponent<RollAndCleanLevel>();
        behaviour._finishPercent = layout.finishPercent;
        behaviour._dirtCount = layout.dirtCount;
        layout.floor(level);
        BuildDirt(level, layout, behaviour);
        BuildRoller(level, behaviour);
        level.Child("Sparkle", [](ObjectBuilder& b) { stage::SparkleBurst(b, {0.0f, 0.4f, 2.2f}, 1.6f); });
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(FinishController());
        behaviour._animator = engine::Ref<engine::Animator>(animator);
        // Left off so that the controller can register the skins before it activates the level.
        root.SetActive(false);
    });
}

}  // namespace

std::vector<engine::Prefab> MakeLevelPrefabs() {
    std::vector<engine::Prefab> prefabs;
    for (const Layout& layout : Layouts()) prefabs.push_back(MakeLevelPrefab(layout));
    return prefabs;
}

}  // namespace game::rollandclean
