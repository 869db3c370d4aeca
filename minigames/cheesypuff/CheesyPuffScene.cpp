/*
 * Builds the whole cheese-puff scene as one prefab and wires its parts together. The manager
 * component comes first because the lighting, puff and sparkle steps take it; each input surface
 * must exist before the tool that receives it. The paint watch's end event leads to FinishGame,
 * and the puff list supplies the collector's total. Table, bag, puffs and tools are placed
 * relative to kTableTop and kTableCentreZ, so they move together when those change.
 */
#include "minigames/cheesypuff/CheesyPuffScene.h"

#include <cmath>
#include <string>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/cheesypuff/CheesePuffCollectorController.h"
#include "minigames/cheesypuff/CheesePuffInputs.h"
#include "minigames/cheesypuff/CheesePuffMinigameManager.h"
#include "minigames/cheesypuff/CheeseVacuumController.h"
#include "minigames/cheesypuff/CheesyPuffTools.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/suction/CheesePuffCollector.h"
#include "minigames/shared/suction/SuctionTrigger.h"

namespace game::cheesypuff {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

stage::Lighting LoungeLight() {
    stage::Lighting light;
    light.skyTop = {0.58f, 0.76f, 0.98f};
    light.skyHorizon = {1.0f, 0.93f, 0.84f};
    light.skyGround = {0.95f, 0.88f, 0.78f};
    light.ambient = {0.42f, 0.38f, 0.34f};
    light.sunColor = {1.0f, 0.93f, 0.80f};
    light.sunEuler = {50.0f, -30.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// From 6.4 up, the 63 degree pitch meets floor height at about z = -3.6 + 6.4 / tan(63) = -0.34.
stage::CameraPose TableCamera() {
    stage::CameraPose pose;
    pose.position = {0.2f, 6.4f, -3.6f};
    pose.euler = {63.0f, 0.0f, 0.0f};
    pose.fieldOfView = 54.0f;
    pose.background = {0.98f, 0.94f, 0.88f};
    return pose;
}

// Boxes are placed by their centres, so one standing on the floor has y at half its height: the
// seat is 0.9 high and sits at 0.45. The sofa back spans y 0.5 to 2.1 and overlaps the seat, which
// leaves no gap between them.
void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        room.Child("Floor", [](ObjectBuilder& b) {
            b.Apply(stage::Shape(P::Plane({16.0f, 18.0f}, 1, 1), Color(0.90f, 0.74f, 0.54f), 0.15f));
        });
        room.Child("Rug", [](ObjectBuilder& b) {
            b.At({0.0f, 0.01f, 0.4f})
                .Apply(stage::Shape(P::RoundedBox({5.6f, 0.02f, 4.2f}, 0.01f), Color(0.55f, 0.72f, 0.95f), 0.05f));
        });
        room.Child("SofaSeat", [](ObjectBuilder& b) {
            b.At({0.0f, 0.45f, 3.1f})
                .Apply(stage::Shape(P::RoundedBox({5.2f, 0.9f, 1.4f}, 0.25f), Color(0.96f, 0.52f, 0.45f), 0.1f));
        });
        room.Child("SofaBack", [](ObjectBuilder& b) {
            b.At({0.0f, 1.3f, 3.8f})
                .Apply(stage::Shape(P::RoundedBox({5.2f, 1.6f, 0.6f}, 0.25f), Color(0.92f, 0.46f, 0.40f), 0.1f));
        });
    });
}

// The coffee table with its dusty top; returns the paint watch.
ChangeCounterBehaviour& BuildTable(ObjectBuilder& root) {
    // Filled in by the nested TableWatch builder below; the dereference at the end relies on Child
    // running its callback before it returns.
    ChangeCounterBehaviour* watch = nullptr;
    root.Child(kTableName, [&](ObjectBuilder& table) {
        table.At({0.0f, kTableTop, kTableCentreZ});
        stage::DirtLook dust;
        dust.width = 256;
        dust.height = 192;
        dust.clean = {0.96f, 0.86f, 0.68f};  // pale birch
        dust.dirtDark = {0.96f, 0.52f, 0.10f};
        dust.dirtLight = {1.0f, 0.70f, 0.25f};
        dust.coverage = 0.55f;
        dust.featureTexels = 18.0f;
        dust.seed = 29;
        dust.name = "CheeseDust";
        // The rim stays clean: the vacuum's head reaches every dusty texel.
        dust.where = [](float u, float v) { return u > 0.07f && u < 0.93f && v > 0.09f && v < 0.91f; };
        const stage::DirtyPlane top = stage::BuildDirtyPlane(table, {kTableWidth, kTableDepth}, dust, 0.3f);
        table.With<engine::BoxCollider>([](engine::BoxCollider& c) {
            // Half of the 0.1 height is 0.05, so the collider's top lies at local y 0, level with
            // the dusty plane, and the puffs rest on the visible surface.
            c.SetCenter({0.0f, -0.05f, 0.0f});
            c.SetSize({kTableWidth, 0.1f, kTableDepth});
        });
        table.Child("Apron", [](ObjectBuilder& b) {
            b.At({0.0f, -0.1f, 0.0f})  // its top just under the dusty plane
                .Apply(stage::Shape(P::RoundedBox({kTableWidth + 0.12f, 0.16f, kTableDepth + 0.12f}, 0.05f),
                                    Color(0.70f, 0.48f, 0.30f), 0.3f));
        });
        for (int i = 0; i < 4; ++i) {
            // Bit pattern for the corners: i = 0 to 3 gives (-,-), (+,-), (-,+), (+,+) for x and
            // z, each leg inset 0.15 from the table's edges.
            const float sx = i % 2 == 0 ? -1.0f : 1.0f, sz = i < 2 ? -1.0f : 1.0f;
            table.Child("Leg_" + std::to_string(i), [&](ObjectBuilder& b) {
                b.At({sx * (kTableWidth * 0.5f - 0.15f), -0.3f, sz * (kTableDepth * 0.5f - 0.15f)})
                    .Apply(stage::Shape(P::Cylinder(0.07f, 0.42f, 16), Color(0.70f, 0.48f, 0.30f), 0.3f));
            });
        }
        table.Child("TableWatch", [&](ObjectBuilder& w) {
            watch = &w.Get().AddComponent<ChangeCounterBehaviour>();
            watch->Counter = engine::Ref<engine::ChangeCounter>(*top.counter);
            watch->SetTrend(Trend::Descending);
            // The mark scales with the texels that start dirty, not with all 256 x 192 = 49152.
            // With 10000 dirty texels and a share of 0.1, for example, it would be 1000. Changes
            // to coverage or to the clean rim therefore carry over to the mark.
            watch->PaintValue = static_cast<float>(top.dirtyTexels) * kCleanShare;
        });
    });
    return *watch;
}

void BuildSnackBag(ObjectBuilder& root) {
    root.Child("SnackBag", [](ObjectBuilder& bag) {
        bag.At({-1.45f, kTableTop + 0.12f, kTableCentreZ + 0.95f}).Euler({0.0f, 35.0f, 82.0f});
        bag.Apply(stage::Shape(P::RoundedBox({0.55f, 0.22f, 0.75f}, 0.1f), Color(0.92f, 0.20f, 0.28f), 0.5f));
        bag.Child("Label", [](ObjectBuilder& b) {
            // The bag's half thickness is 0.11 and the label's 0.005, so at 0.115 the label lies
            // flush on the bag's face.
            b.At({0.0f, 0.115f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.36f, 0.01f, 0.36f}, 0.004f), Color(1.0f, 0.82f, 0.15f), 0.4f));
        });
    });
}

// The puffs, spilled in a fan from the bag across the table.
void BuildPuffs(ObjectBuilder& root, CheesePuffMinigameManager& manager) {
    root.Child("Puffs", [&](ObjectBuilder& puffs) {
        const Color puff{1.0f, 0.56f, 0.10f}, puffLight{1.0f, 0.66f, 0.18f};
        const Vector3 size{0.26f, 0.11f, 0.11f};
        for (int i = 0; i < kPuffCount; ++i) {
            // Runs from 0 for the first puff to 1 for the last; kPuffCount must be at least 2, or
            // this divides by zero.
            const float t = static_cast<float>(i) / static_cast<float>(kPuffCount - 1);
            // The fractional part of i x 0.618 scatters the angles evenly without a random source,
            // so the layout is the same on every build. Angles stay between -0.55 and 0.70: i = 0
            // gives -0.55, i = 1 about 0.22, i = 2 about -0.25.
            const float angle = -0.55f + 1.25f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
            const float reach = 0.45f + 2.35f * t;
            // The fan opens from x -1.35, close to the bag at -1.45. For i = 0 the reach is 0.45,
            // so x = -1.35 + 0.45 x cos(-0.55), about -0.97, and z is about 0.67 beyond the
            // table's centre. The longest reach, 2.8, gives x 1.45 at most, so the clamp matters
            // only if the spread is widened.
            const float x = std::clamp(-1.35f + reach * std::cos(angle), -1.55f, 1.55f);
            const float z = std::clamp(kTableCentreZ + 0.75f - reach * 0.55f * std::sin(angle + 0.9f),
                                       kTableCentreZ - 1.05f, kTableCentreZ + 1.05f);
            puffs.Child("Puff_" + std::to_string(i), [&](ObjectBuilder& b) {
                // The centre sits half the box height plus 0.002 above the table, 0.057 in all, so
                // a puff does not start inside the table's collider. Yaw steps by 71 degrees and
                // wraps at 180: i = 3 gives 213 - 180 = 33.
                b.Layer(SuctionTrigger::kLooseItemLayer)
                    .At({x, kTableTop + size.y * 0.5f + 0.002f, z})
                    .Euler({0.0f, std::fmod(static_cast<float>(i) * 71.0f, 180.0f), 0.0f});
                b.Child("Shape", [&](ObjectBuilder& s) {
                    // Only the visible shape is turned, laying the capsule along x; the collider
                    // on the parent stays unturned and matches it at 0.26 x 0.11 x 0.11.
                    s.Euler({0.0f, 0.0f, 90.0f})
                        .Apply(stage::Shape(P::Capsule(0.055f, 0.26f, 16, 6), i % 3 == 0 ? puffLight : puff, 0.1f));
                });
                b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
                b.With<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetMass(0.02f); });
                // The size of this list is the total the collector must reach; a puff left out
                // would let the phase end one puff early.
                manager.CheesePuffs.emplace_back(b.Get());
            });
        }
    });
}

// "Start" shows the sparkle for a moment; a later "Start" plays it again.
void BuildPuffBurst(ObjectBuilder& root, CheesePuffMinigameManager& manager) {
    root.Child("PuffBurst", [&](ObjectBuilder& burst) {
        // One animator serves both the phase change and the finish, which is why the burst has to
        // be able to replay.
        manager.ParticleAnimator = engine::Ref<engine::Animator>(
            stage::TriggeredSparkleBurst(burst, {0.0f, kTableTop + 0.3f, kTableCentreZ}, 0.9f, "Start"));
    });
}

}  // namespace

engine::Prefab MakeCheesyPuffPrefab() {
    return engine::Prefab("CheesyPuff", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<CheesePuffMinigameManager>();
        manager.SetGameType(MiniGameTypes::CheesyPuff);
        stage::ApplyLighting(root, manager, LoungeLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kCameraName, TableCamera()));

        engine::Canvas& canvas = stage::AddCanvas(root, "CheesyCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& collectorSurface = stage::AddInputSurface(canvas, kCollectorSurfaceName);
        const engine::Ref<CheesePuffCollectorInputManager> collectorInput(
            collectorSurface.AddComponent<CheesePuffCollectorInputManager>());
        engine::GameObject& vacuumSurface = stage::AddInputSurface(canvas, kVacuumSurfaceName);
        const engine::Ref<CheeseVacuumInputManager> vacuumInput(vacuumSurface.AddComponent<CheeseVacuumInputManager>());
        // Off until the phase change, so that only the collector's surface takes touches at first.
        vacuumSurface.SetActive(false);

        BuildRoom(root);
        ChangeCounterBehaviour& watch = BuildTable(root);
        watch.PaintEnd().Subscribe(manager, [&manager] { manager.FinishGame(); });
        BuildSnackBag(root);
        BuildPuffs(root, manager);

        // Both tools share these limits, inset 0.25 from the table's sides and 0.2 from its front
        // and back. Each area's first point lies on the near edge, the collector's to the right at
        // x 1.2 and the vacuum's in the middle.
        const float hx = kTableWidth * 0.5f - 0.25f, hz = kTableDepth * 0.5f - 0.2f;
        const ToolArea collectorArea{{1.2f, kTableTop + 0.1f, kTableCentreZ - hz}, -hx, hx,
                                     kTableCentreZ - hz, kTableCentreZ + hz};
        CheesePuffCollectorController& collector = BuildCollector(root, collectorArea, collectorInput);
        // The total is looked up when asked for, not copied here, and is 0 as long as no manager
        // has set Instance.
        collector.Collector()->SetTotalSource([] {
            const CheesePuffMinigameManager* running = CheesePuffMinigameManager::Instance.Get();
            return running ? running->TotalCheesePuffs() : 0;
        });
        // The braces follow the struct's field order: input, controller, suction trigger.
        manager.CollectorObjects = {collectorInput, engine::Ref<CheesePuffCollectorController>(collector),
                                    collector.Collector()};

        const ToolArea vacuumArea{{0.0f, kTableTop + 0.12f, kTableCentreZ - hz}, -hx, hx,
                                  kTableCentreZ - hz, kTableCentreZ + hz};
        CheeseVacuumController& vacuum = BuildVacuum(root, vacuumArea, kTableTop, vacuumInput);
        manager.VacuumObjects = {vacuumInput, engine::Ref<CheeseVacuumController>(vacuum)};

        BuildPuffBurst(root, manager);
        // Done last, so the tree is handed over inactive with its references already wired.
        rootObject.SetActive(false);
    });
}

}  // namespace game::cheesypuff
