/*
 * Builds the sink mini-game's object tree in code and wires its components by reference. One build
 * callback puts the manager, animator and event detector on the root, adds light, camera, canvas
 * and input, then the scenery, water and plungers, and last hands the plunger records to the tool
 * picker. The manager is the hub: the water reads it, while camera, canvas, input, tools and
 * picker are stored in it. The finish clip reaches its targets by name path from the root, so
 * object names and curve paths have to change together.
 */
#include "minigames/pumpthesink/PumpTheSinkScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/pumpthesink/PumpTheSinkInput.h"
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"
#include "minigames/pumpthesink/PumpTheSinkPlungers.h"
#include "minigames/pumpthesink/SinkWaterLevel.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::pumpthesink {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
using stage::Piece;
namespace P = engine::Primitives;

namespace {

// Where the cup seats: the drain in the middle of the basin.
const Vector3 kDrain{0.0f, 0.0f, 0.35f};

const stage::Lighting kBathroomLight{.skyTop = {0.66f, 0.84f, 0.98f},
                                     .skyHorizon = {0.95f, 0.97f, 0.99f},
                                     .skyGround = {0.90f, 0.93f, 0.95f},
                                     .ambient = {0.42f, 0.42f, 0.42f},
                                     .sunColor = {1.0f, 0.97f, 0.92f},
                                     .sunEuler = {50.0f, 25.0f, 0.0f},
                                     .sunIntensity = 0.8f};

// Looks into the basin from the front and a little above, so the plunger's stick stands up on the
// screen and every push shows; the sink fills the upper two thirds, the counter's edge the
// thumb's third.
const stage::CameraPose kSinkCamera{.position = {0.0f, 3.1f, -3.4f},
                                    .euler = {40.0f, 0.0f, 0.0f},
                                    .fieldOfView = 52.0f,
                                    .background = {0.85f, 0.93f, 0.98f}};

// The grout strips are centred at z 1.895, just in front of the wall's face at 1.95 - 0.05 = 1.90,
// so that the tile colour does not cover them.
void BuildTiles(ObjectBuilder& bathroom) {
    const Color tile{0.60f, 0.82f, 0.96f}, grout{0.93f, 0.97f, 1.0f};
    Piece(bathroom, "Wall", {0.0f, 1.2f, 1.95f}, P::Box({7.0f, 3.6f, 0.1f}), tile, 0.35f);
    // Rows run from y -0.25 to -0.25 + 0.55 x 5 = 2.5, inside the wall's span of -0.6 to 3.0.
    for (int row = 0; row < 6; ++row)
        Piece(bathroom, "GroutRow" + std::to_string(row), {0.0f, -0.25f + 0.55f * static_cast<float>(row), 1.895f},
              P::Box({7.0f, 0.025f, 0.01f}), grout, 0.2f);
    // The same 0.55 step as the rows makes the tiles square; 13 columns run from x -3.3 to 3.3 and
    // so stay centred on the wall.
    for (int col = 0; col < 13; ++col)
        Piece(bathroom, "GroutColumn" + std::to_string(col), {-3.3f + 0.55f * static_cast<float>(col), 1.2f, 1.895f},
              P::Box({0.025f, 3.6f, 0.01f}), grout, 0.2f);
}

void BuildFaucet(ObjectBuilder& bathroom) {
    const Color chrome{0.86f, 0.89f, 0.93f};
    bathroom.Child("Faucet", [&](ObjectBuilder& faucet) {
        faucet.At({0.75f, 0.0f, 1.35f}).Euler({0.0f, -20.0f, 0.0f});
        Piece(faucet, "Base", {0.0f, 0.06f, 0.0f}, P::Cylinder(0.16f, 0.12f, 24), chrome, 0.9f);
        Piece(faucet, "Neck", {0.0f, 0.4f, 0.0f}, P::Cylinder(0.07f, 0.65f, 16), chrome, 0.9f);
        faucet.Child("Spout", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.7f, -0.22f}).Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Capsule(0.06f, 0.55f, 16, 6), chrome, 0.9f));
        });
        // The lever is a node of its own at the top of the neck, with no rotation at rest. The
        // finish clip turns this node about y, and the bar and cap follow as its children.
        faucet.Child("Lever", [&](ObjectBuilder& lever) {
            lever.At({0.0f, 0.78f, 0.05f});
            Piece(lever, "Bar", {0.0f, 0.0f, 0.14f}, P::Capsule(0.04f, 0.34f, 12, 4), chrome, 0.9f);
            Piece(lever, "Cap", {0.0f, 0.02f, 0.0f}, P::Sphere(0.06f, 12, 8), Color(0.98f, 0.45f, 0.42f), 0.5f);
        });
    });
}

// Basin, bowl, drain and ring take x and z from kDrain and move with it, as do the water, plungers
// and sparkle. The counter, tiles, faucet and camera have fixed coordinates and would need moving
// by hand.
void BuildBathroom(ObjectBuilder& root) {
    root.Child("Bathroom", [](ObjectBuilder& bathroom) {
        BuildTiles(bathroom);
        Piece(bathroom, "Counter", {0.0f, -0.18f, 0.3f}, P::RoundedBox({5.2f, 0.34f, 3.2f}, 0.06f, 3),
              Color(0.64f, 0.90f, 0.80f), 0.3f);
        Piece(bathroom, "Basin", {kDrain.x, -0.12f, kDrain.z}, P::RoundedBox({2.5f, 0.26f, 2.0f}, 0.12f, 4),
              Color(0.99f, 0.99f, 0.98f), 0.7f);
        // Squashing the round disc to 0.78 in z gives an oval 2.0 wide and 1.56 deep, which fits
        // the 2.5 by 2.0 basin.
        bathroom.Child("BasinBowl", [](ObjectBuilder& b) {
            b.At({kDrain.x, 0.004f, kDrain.z}).Scale({1.0f, 1.0f, 0.78f})
                .Apply(stage::Shape(P::Cylinder(1.0f, 0.006f, 48), Color(0.90f, 0.93f, 0.95f), 0.6f));
        });
        Piece(bathroom, "Drain", {kDrain.x, 0.009f, kDrain.z}, P::Cylinder(0.15f, 0.006f, 24), Color(0.30f, 0.32f, 0.36f), 0.6f);
        Piece(bathroom, "DrainRing", {kDrain.x, 0.012f, kDrain.z}, P::Torus(0.15f, 0.025f, 24, 8), Color(0.86f, 0.89f, 0.93f), 0.9f);
        BuildFaucet(bathroom);
    });
}

// The murky pool over the drain, with a few bits of gunk floating on it.
SinkWaterLevel& BuildWater(ObjectBuilder& root) {
    // Filled inside the callback below and dereferenced at the end, which relies on Child running
    // its callback before it returns.
    SinkWaterLevel* level = nullptr;
    root.Child("Water", [&](ObjectBuilder& water) {
        // With the origin on the drain, scaling the pool pulls it toward the drain and not toward
        // the scene's centre.
        water.At({kDrain.x, 0.0f, kDrain.z});
        level = &water.Get().AddComponent<SinkWaterLevel>();
        water.Child("Pool", [&](ObjectBuilder& pool) {
            // One material is shared by the surface and the water level, so recolouring it there
            // shows on the surface; the gunk has its own colour. The start colour equals the murky
            // end of SinkWaterLevel's blend, so a full pool does not change tint on the first
            // update.
            auto material = stage::Lit(Color(0.43f, 0.36f, 0.20f), 0.85f);
            pool.Child("Surface", [&](ObjectBuilder& b) {
                // The oval shape is set on this child because SinkWaterLevel overwrites the pool's
                // own scale with equal x and z values on its updates. At 0.98 by 0.745 the surface
                // stays just inside the bowl's edge.
                b.At({0.0f, 0.02f, 0.0f}).Scale({1.0f, 1.0f, 0.76f}).Apply(stage::Shape(P::Cylinder(0.98f, 0.02f, 48), material));
            });
            const Vector3 bits[] = {{-0.45f, 0.035f, 0.2f}, {0.38f, 0.035f, -0.25f}, {0.15f, 0.035f, 0.4f}, {-0.2f, 0.035f, -0.35f}};
            // The bits are children of the pool and drift inward as it shrinks: the first, at x
            // -0.45, sits at -0.18 when the pool is at 0.4. Radii alternate between 0.07 and 0.09.
            for (int i = 0; i < 4; ++i)
                pool.Child("Gunk" + std::to_string(i), [&](ObjectBuilder& b) {
                    b.At(bits[i]).Scale({1.0f, 0.35f, 1.0f})
                        .Apply(stage::Shape(P::Sphere(0.07f + 0.02f * static_cast<float>(i % 2), 12, 8), Color(0.30f, 0.26f, 0.15f), 0.2f));
                });
            level->SetPool(engine::Ref<engine::Transform>(pool.transform()));
            level->SetWater(material);
        });
    });
    return *level;
}

// "Finish_Animation": the sparkle shows and the faucet's lever gives a happy turn; its last event
// ends the mini-game.
std::shared_ptr<engine::AnimatorController> SinkController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto finish = std::make_shared<engine::AnimationClip>("Finish_Animation");
    // Both keys are 1, so the sparkle is held active from the clip's start to its closing event.
    finish->SetCurve(kCleanParticleName, AnimatedProperty::Active, AnimationCurve({{0.0f, 1.0f}, {kFinishAnimationSeconds, 1.0f}}));
    // The lever swings to 35 degrees, back past rest to -20, and is home at 0.9 s, which leaves
    // 0.3 s of stillness before the event at 1.2 s. A finish time below 0.9 would fire the event
    // in mid-turn.
    finish->SetCurve("Bathroom/Faucet/Lever", AnimatedProperty::LocalEulerY,
                     AnimationCurve({{0.0f, 0.0f}, {0.3f, 35.0f}, {0.6f, -20.0f}, {0.9f, 0.0f}}));
    finish->AddEvent(kFinishAnimationSeconds, "OnAnimEventNonParam");
    auto controller = std::make_shared<engine::AnimatorController>("Sink");
    // Idle carries no clip, so it animates neither the sparkle nor the lever.
    controller->AddState("Idle");
    controller->AddState(PumpTheSinkMinigameManager::kFinishState, finish);
    return controller;
}

}  // namespace

engine::Prefab MakePumpTheSinkPrefab() {
    return engine::Prefab("PumpTheSink", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        // The manager comes first because the steps below store their results in it or take it as
        // an argument.
        auto& manager = rootObject.AddComponent<PumpTheSinkMinigameManager>();
        manager.SetGameType(MiniGameTypes::PumpTheSink);
        rootObject.AddComponent<engine::Animator>().SetController(SinkController());
        rootObject.AddComponent<AnimEventTriggerDetector>();
        stage::ApplyLighting(root, manager, kBathroomLight);
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kSinkCameraName, kSinkCamera));

        engine::Canvas& canvas = stage::AddCanvas(root, kSinkCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        manager.Input = engine::Ref<PumpTheSinkInput>(
            stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<PumpTheSinkInput>());

        BuildBathroom(root);
        BuildWater(root).SetManager(engine::Ref<PumpTheSinkMinigameManager>(manager));

        // Sized up front so that each record can be filled by index; a variant has the same index
        // here and in manager.Tools, and that pairing must hold if plungers are added or
        // reordered.
        std::vector<RewardedObject> variants(kPlungerVariantCount);
        root.Child("Plungers", [&](ObjectBuilder& plungers) {
            // The parent carries the drain's position, so BuildPlunger's objects are placed
            // relative to the drain.
            plungers.At(kDrain);
            for (int variant = 0; variant < kPlungerVariantCount; ++variant) {
                engine::GameObject& plunger = BuildPlunger(plungers, variant);
                manager.Tools.emplace_back(plunger);
                auto& record = variants[static_cast<std::size_t>(variant)];
                record.ObjectPieces.emplace_back(plunger.transform());
                record.Icon = MakePlungerIcon(variant);
            }
        });
        root.Child(kCleanParticleName, [&](ObjectBuilder& b) { stage::SparkleBurst(b, kDrain + Vector3(0.0f, 0.2f, 0.0f), 0.8f); });

        // Has to follow the plunger loop, since the records are moved out here and the vector is
        // not to be read afterwards.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtPlungerPrice));
        ListFrontOffers(manager);

        // Switched off last, so the template is stored inactive and an instance has to be
        // activated by whoever uses it.
        rootObject.SetActive(false);
    });
}

}  // namespace game::pumpthesink
