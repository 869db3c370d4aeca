/*
 * Builds the pool's template: static scenery, a repeatable scatter of rubbish, and the net with
 * its trigger, body and mover. The builders return or hand out what has to be connected, and
 * MakePoolCleaningPrefab does the wiring, so the camera and the input exist before the net that
 * needs them. The number of items really built goes to the manager, which checks it against the
 * catch that ends the game. Pool, rubbish, net and finish pose are placed relative to kPoolCentre;
 * the net takes only its z from there.
 */
#include "minigames/poolcleaning/PoolCleaningScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/poolcleaning/PoolCleaningMinigameManager.h"
#include "minigames/poolcleaning/PoolGarbage.h"
#include "minigames/shared/mover/CollectorLeanController.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/LeanToolBody.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::poolcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The bag, the pole's position and the spread of the collection points are derived from this, but
// the trigger's radius of 0.8 is a separate number to adjust along with it.
constexpr float kHoopRadius = 0.72f;
// The model's tilt in the body's frame: at the net's resting pitch (-260) it leans back by 30
// degrees, at its dragging pitch (-200) forward by 30.
constexpr float kModelTilt = -130.0f;

// The sun's colour isn't set here and keeps the default of stage::Lighting.
stage::Lighting SummerLight() {
    stage::Lighting light;
    light.skyTop = {0.40f, 0.68f, 0.98f};
    light.skyHorizon = {0.86f, 0.94f, 1.0f};
    light.skyGround = {0.96f, 0.92f, 0.84f};
    light.ambient = {0.46f, 0.44f, 0.42f};
    light.sunEuler = {55.0f, 30.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// The view axis meets y = 0 about 59 units away (47 / sin 53). The long distance with the narrow
// 17 degree field keeps perspective weak, so rubbish at the far end looks nearly as large as at
// the near end.
stage::CameraPose HighCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 47.0f, -26.0f};
    pose.euler = {53.0f, 0.0f, 0.0f};
    pose.fieldOfView = 17.0f;
    pose.background = {0.86f, 0.94f, 1.0f};
    return pose;
}

void BuildPool(ObjectBuilder& root) {
    root.Child("Pool", [](ObjectBuilder& pool) {
        pool.At(kPoolCentre);
        // The deck around the basin, in four slabs that leave the water open.
        const float deckX = kPoolWidth * 0.5f + 0.45f, deckZ = kPoolLength * 0.5f + 0.45f;
        // The far and near slabs are 20 deep and centred 10 beyond the edge, so their inner sides
        // lie exactly on it. The side slabs are 2 * deckZ long and fill just the space between, so
        // no two slabs overlap and flicker.
        const struct {
            Vector3 at;
            engine::Vector2 size;
        } slabs[] = {
            {{0.0f, 0.35f, deckZ + 10.0f}, {40.0f, 20.0f}},
            {{0.0f, 0.35f, -deckZ - 10.0f}, {40.0f, 20.0f}},
            {{deckX + 10.0f, 0.35f, 0.0f}, {20.0f, 2.0f * deckZ}},
            {{-deckX - 10.0f, 0.35f, 0.0f}, {20.0f, 2.0f * deckZ}},
        };
        for (const auto& slab : slabs) {
            pool.Child("Deck", [&slab](ObjectBuilder& b) {
                b.At(slab.at).Apply(
                    stage::Shape(P::Plane(slab.size, 1, 1), Color(0.95f, 0.86f, 0.72f), 0.1f));
            });
        }
        pool.Child("Water", [](ObjectBuilder& b) {
            b.Apply(
                stage::Shape(P::Plane({kPoolWidth, kPoolLength}, 1, 1), Color(0.30f, 0.72f, 0.96f), 0.85f));
        });
        pool.Child("Floor", [](ObjectBuilder& b) {
            b.At({0.0f, -1.2f, 0.0f})
                .Apply(stage::Shape(P::Plane({kPoolWidth, kPoolLength}, 1, 1), Color(0.55f, 0.85f, 0.98f),
                                    0.2f));
        });
        const float hx = kPoolWidth * 0.5f, hz = kPoolLength * 0.5f, t = 0.45f;
        struct Rim {
            const char* name;
            Vector3 at, size;
        };
        // The far and near pieces are longer by 2 * t and take the four corners, while the side
        // pieces stop at the pool's length. Their top is at 0.2 + 0.15 = 0.35, level with the
        // deck.
        const Rim rims[] = {
            {"RimFar", {0.0f, 0.2f, hz + t * 0.5f}, {kPoolWidth + 2 * t, 0.3f, t}},
            {"RimNear", {0.0f, 0.2f, -hz - t * 0.5f}, {kPoolWidth + 2 * t, 0.3f, t}},
            {"RimLeft", {-hx - t * 0.5f, 0.2f, 0.0f}, {t, 0.3f, kPoolLength}},
            {"RimRight", {hx + t * 0.5f, 0.2f, 0.0f}, {t, 0.3f, kPoolLength}},
        };
        for (const Rim& r : rims) {
            pool.Child(r.name, [&r](ObjectBuilder& b) {
                b.At(r.at).Apply(
                    stage::Shape(P::RoundedBox(r.size, 0.08f), Color(0.98f, 0.98f, 0.97f), 0.4f));
            });
        }
        // The rails stand 0.2 inside the right edge at z = 2.4 and 2.9, and the -20 degrees lean
        // their upper ends outward over the rim.
        pool.Child("Ladder", [hx](ObjectBuilder& b) {
            for (int side = 0; side < 2; ++side) {
                b.Child("Rail", [side, hx](ObjectBuilder& r) {
                    r.At({hx - 0.2f, 0.75f, 2.4f + 0.5f * static_cast<float>(side)})
                        .Euler({0.0f, 0.0f, -20.0f})
                        .Apply(stage::Shape(P::Capsule(0.05f, 1.2f, 12, 4), Color(0.82f, 0.85f, 0.9f), 0.8f));
                });
            }
        });
    });
}

enum class Rubbish { Leaf, Can, Bottle };

// One floating item at `at` (on the water), turned by `yaw`.
void BuildItem(ObjectBuilder& b, Rubbish kind, int i, const Vector3& at, float yaw) {
    // Used for leaves alone, picked by the item's number: items 0, 1 and 2 would get the three
    // colours in turn.
    const std::array<Color, 3> leaves{{{0.50f, 0.55f, 0.22f}, {0.60f, 0.44f, 0.22f}, {0.42f, 0.36f, 0.20f}}};
    b.At(at).Euler({0.0f, yaw, 0.0f});
    switch (kind) {
        case Rubbish::Leaf:
            // The shape is a child so that its scale and turn leave the item's own transform, and
            // with it the collider, untouched. The sphere is squashed to a leaf about 0.44 long,
            // 0.08 high and 0.26 wide.
            b.Child("Shape", [&](ObjectBuilder& s) {
                s.Scale({1.0f, 0.18f, 0.6f})
                    .Apply(
                        stage::Shape(P::Sphere(0.22f, 16, 8), leaves[static_cast<std::size_t>(i) % 3], 0.2f));
            });
            break;
        case Rubbish::Can:
            b.Child("Shape", [](ObjectBuilder& s) {
                s.Euler({0.0f, 0.0f, 90.0f})
                    .Apply(stage::Shape(P::Cylinder(0.1f, 0.32f, 16), Color(0.62f, 0.60f, 0.58f), 0.6f));
            });
            break;
        case Rubbish::Bottle:
            b.Child("Shape", [](ObjectBuilder& s) {
                s.Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Capsule(0.09f, 0.42f, 12, 4), Color(0.55f, 0.62f, 0.45f), 0.7f));
            });
            break;
    }
    // The same radius for each kind, so a thin leaf is as easy to catch as a can. Together with
    // the net's 0.8 the spheres touch once their centres are closer than 1.0.
    b.With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.2f); });
    b.With<CollectableGarbage>();
}

// 39 items on a jittered grid over the water, kept off the rim.
std::vector<engine::Ref<engine::Transform>> BuildGarbage(ObjectBuilder& root) {
    std::vector<engine::Ref<engine::Transform>> items;
    root.Child("Garbage", [&](ObjectBuilder& garbage) {
        // The 6 x 7 grid has 42 cells and three are left empty below, which gives the 39 items.
        // Changing the grid or the gaps changes the count and can leave the game without enough
        // items to end.
        constexpr int kColumns = 6, kRows = 7;
        int i = 0;
        for (int row = 0; row < kRows && i < kGarbageCount; ++row) {
            for (int column = 0; column < kColumns && i < kGarbageCount; ++column) {
                // A skipped cell doesn't advance `i`, so numbers and names have no holes: row 0
                // ends with Item_4 and Item_5 is the first of row 1.
                if ((row == 3 && column == 2) || (row == 0 && column == 5) || (row == 6 && column == 0))
                    continue;
                // The jitter depends on `i` alone, so each build gives the same layout. It stays
                // within 0.3 either way; with a spacing of 1.1 by 1.2, neighbours in a row keep at
                // least 0.5 between their centres. Item 0 gets jx = 0 and jz = 0.3 and lies at
                // (-2.75, 0.02, -3.3) from the pool's centre.
                const float jx = std::sin(static_cast<float>(i) * 12.9898f) * 0.3f;
                const float jz = std::cos(static_cast<float>(i) * 78.233f) * 0.3f;
                const Vector3 at = kPoolCentre + Vector3(-2.75f + 1.1f * static_cast<float>(column) + jx,
                                                         0.02f, -3.6f + 1.2f * static_cast<float>(row) + jz);
                // Out of each five items the second is a can, the fourth a bottle and the others
                // leaves: 8 cans, 8 bottles and 23 leaves among 39.
                const Rubbish kind =
                    i % 5 == 1 ? Rubbish::Can : (i % 5 == 3 ? Rubbish::Bottle : Rubbish::Leaf);
                garbage.Child("Item_" + std::to_string(i), [&](ObjectBuilder& b) {
                    // Steps of 137 degrees wrapped at 360 turn consecutive items in clearly
                    // different directions: item 2 gets 274, item 3 gets 411 - 360 = 51.
                    BuildItem(b, kind, i, at, std::fmod(static_cast<float>(i) * 137.0f, 360.0f));
                    items.emplace_back(b.transform());
                });
                ++i;
            }
        }
        // Added after the loops, when the list is complete.
        garbage.With<PoolGarbageManager>([&](PoolGarbageManager& m) { m.SetGarbageItems(items); });
    });
    return items;
}

// The net in the bottom middle of the pool, raised; returns its mover.
CollectorLeanController& BuildNet(ObjectBuilder& root, CollectorMagnet*& magnet) {
    // The returned mover and the pointer written to `magnet` belong to the net's object; the
    // caller borrows them for the wiring and must not delete them.
    CollectorLeanController* net = nullptr;
    root.Child(kNetName, [&](ObjectBuilder& n) {
        n.At({0.0f, CollectorLeanController::kRaisedHeight, kPoolCentre.z - 2.8f})
            .Euler({CollectorLeanController::kRestingPitch, 0.0f, 0.0f});
        // A trigger, so the net passes over the rubbish without pushing it. It reaches a little
        // beyond the hoop's 0.72, so items at the very edge count as well.
        n.With<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.SetIsTrigger(true);
            c.SetRadius(0.8f);
        });
        engine::Rigidbody& body = AddLeanToolBody(n, 1.0f, 10.0f);
        GarbageCollectionBehaviour* collection = nullptr;
        n.Child("Model", [&](ObjectBuilder& model) {
            // Both pitches are about x and simply add: -260 - 130 = -390, which is -30, and -200 -
            // 130 = -330, which is +30. Tilting this child leaves the net's own rotation to the
            // mover.
            model.Euler({kModelTilt, 0.0f, 0.0f});
            model.Child("Hoop", [](ObjectBuilder& b) {
                b.Apply(stage::Shape(P::Torus(kHoopRadius, 0.06f, 40, 10), Color(1.0f, 0.82f, 0.10f), 0.5f));
            });
            model.Child("Bag", [](ObjectBuilder& b) {
                b.At({0.0f, -0.22f, 0.0f})
                    .Scale({1.0f, 0.5f, 1.0f})
                    .Apply(stage::Shape(P::Sphere(kHoopRadius * 0.96f, 24, 12), Color(0.90f, 0.96f, 1.0f),
                                        0.1f));
            });
            model.Child("Pole", [](ObjectBuilder& b) {
                // Half of the 3.2 length is added to the hoop's radius, so the pole runs from z =
                // -0.72, right at the hoop, to -3.92.
                b.At({0.0f, 0.0f, -kHoopRadius - 1.6f})
                    .Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Cylinder(0.07f, 3.2f, 16), Color(0.98f, 0.36f, 0.34f), 0.5f));
            });
            model.Child("Collection", [&](ObjectBuilder& c) {
                collection = &c.Get().AddComponent<GarbageCollectionBehaviour>();
                // Spreads 16 points evenly over a disc: each turns on by about 137.5 degrees, and
                // the square root keeps the outer ones from thinning out. The radius grows from
                // about 0.10 at k = 0 to 0.53 at k = 15, well inside the hoop, and the depth
                // cycles through four levels from -0.12 to -0.18.
                for (int k = 0; k < 16; ++k) {
                    const float a = static_cast<float>(k) * 2.39996f;
                    const float r = std::sqrt((static_cast<float>(k) + 0.5f) / 16.0f) * kHoopRadius * 0.75f;
                    c.Child("Point_" + std::to_string(k), [&](ObjectBuilder& p) {
                        p.At({r * std::cos(a), -0.12f - 0.02f * static_cast<float>(k % 4), r * std::sin(a)});
                        collection->NetPointPositions.emplace_back(p.transform());
                    });
                }
            });
        });
        // Comes after the model, because the collection it is given is created in there.
        magnet = &n.Get().AddComponent<CollectorMagnet>();
        magnet->SetGarbageCollection(collection);
        net = &n.Get().AddComponent<CollectorLeanController>();
        net->SetRigidbody(&body);
    });
    return *net;
}

}  // namespace

engine::Prefab MakePoolCleaningPrefab() {
    return engine::Prefab("PoolCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<PoolCleaningMinigameManager>();
        manager.SetGameType(MiniGameTypes::PoolCleaning);
        stage::ApplyLighting(root, manager, SummerLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kPoolCameraName, HighCamera()));
        engine::Canvas& canvas = stage::AddCanvas(root, "PoolCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        auto& input = stage::AddInputSurface(canvas, "InputSurface").AddComponent<MallCleanerInputManager>();

        BuildPool(root);
        // Counts what was built and doesn't pass the constant, so the manager's check notices a
        // grid that yields too few.
        manager.SetItemCount(static_cast<int>(BuildGarbage(root).size()));
        CollectorMagnet* magnet = nullptr;
        CollectorLeanController& net = BuildNet(root, magnet);
        net.SetCamera(manager.Camera);
        net.SetInputManager(&input);
        manager.SetCollector(&net);
        manager.SetCollectorMagnet(magnet);

        // An empty object whose transform alone matters: the net glides to this spot above the
        // near right corner. Its pitch is 20 degrees off the resting one, -260 + 20 = -240.
        root.Child("FinishPose", [&](ObjectBuilder& b) {
            b.At(kPoolCentre + Vector3(kPoolWidth * 0.5f - 0.6f, 2.6f, -kPoolLength * 0.5f + 0.4f))
                .Euler({CollectorLeanController::kRestingPitch + 20.0f, -35.0f, 0.0f});
            manager.SetFinishTransform(&b.transform());
        });
        root.Child("CleanParticle", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, kPoolCentre + Vector3(0.0f, 0.3f, 0.0f), 1.8f);
            manager.SetCleanParticle(&b.Get());
        });
        rootObject.SetActive(false);
    });
}

}  // namespace game::poolcleaning
