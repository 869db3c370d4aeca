/*
 * Builds the whole mall-cleaning prefab in code and wires its parts together. The root gets the
 * manager, light, camera and canvas first, because the input surface and the machine need them.
 * The dirty floor then gets a colour counter, which the machine reads as its finish test. One
 * variant number runs through the looks table, the machine's skins, the icons and the picker's
 * entries, so all four must keep the same order. The finish show is built switched off and handed
 * to the manager, which switches it on.
 */
#include "minigames/mallcleaning/MallCleaningScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/paint/ColorCounter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/mallcleaning/MallCleanerController.h"
#include "minigames/mallcleaning/MallCleaningMinigameManager.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/LeanToolBody.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::mallcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Pieces under the machine are placed from this height: the deck, centred at -0.33 and 0.16 thick,
// has its underside at -0.41, which leaves 0.04 above the floor.
constexpr float kBodyHeight = 0.45f;  // the machine's origin above the floor
// Used both as the floor's clean colour and as the colour the counter looks for; the two must stay
// equal or cleaned texels would not be counted.
const Color kMarble{0.95f, 0.95f, 0.97f};

// The colours shared by a variant's 3D skin and its picker icon, so a change here reaches both;
// trim colours the bumper and, where there is one, the beacon.
struct MachineLook {
    Color body, deck, trim;
    bool beacon;
};
const std::array<MachineLook, kToolVariantCount> kLooks{{
    {{0.05f, 0.74f, 0.80f}, {0.20f, 0.24f, 0.30f}, {1.0f, 0.84f, 0.25f}, false},  // 0, free: teal
    {{1.0f, 0.78f, 0.08f}, {0.22f, 0.23f, 0.27f}, {1.0f, 0.42f, 0.30f}, false},   // 1, bought: sunny yellow
    {{0.62f, 0.30f, 0.95f},
     {0.30f, 0.20f, 0.42f},
     {1.0f, 0.80f, 0.22f},
     true},  // 2, rewarded: violet, beacon
}};

stage::Lighting MallLight() {
    stage::Lighting light;
    light.skyTop = {0.58f, 0.78f, 0.98f};
    light.skyHorizon = {0.97f, 0.97f, 0.99f};
    light.skyGround = {0.95f, 0.94f, 0.92f};
    light.ambient = {0.46f, 0.45f, 0.44f};
    light.sunEuler = {60.0f, 15.0f, 0.0f};
    light.sunIntensity = 0.8f;
    return light;
}

stage::CameraPose FloorCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 0.2f, -6.4f};
    pose.euler = {57.0f, 0.0f, 0.0f};
    pose.fieldOfView = 62.0f;
    pose.background = {0.97f, 0.97f, 0.99f};
    return pose;
}

stage::FloorLayout MallFloor() {
    stage::FloorLayout floor;
    floor.centre = kFloorCentre;
    floor.size = kFloorSize;
    floor.tile = 1.5f;
    floor.grout = {0.84f, 0.86f, 0.90f};
    floor.surround = {0.90f, 0.90f, 0.92f};
    floor.wall = {0.55f, 0.88f, 0.76f};  // mint kerbs
    floor.wallHeight = 0.35f;
    // The dirt texture has 576 x 480 = 276480 texels, and the machine finishes above 261500 of
    // them, about 94.6 percent. The threshold is an absolute count, so a new size here needs a new
    // kFinishSolidCount; at 512 x 480 = 245760 texels the level could never end.
    floor.dirt.width = 576;
    floor.dirt.height = 480;
    floor.dirt.clean = kMarble;
    floor.dirt.dirtDark = {0.42f, 0.36f, 0.30f};
    floor.dirt.dirtLight = {0.62f, 0.60f, 0.55f};
    floor.dirt.coverage = 0.52f;
    floor.dirt.featureTexels = 36.0f;
    floor.dirt.seed = 9;
    floor.dirt.name = "MallFloor";
    return floor;
}

void BuildShops(ObjectBuilder& mall) {
    const std::array<Color, 4> awnings{
        {{0.98f, 0.45f, 0.42f}, {0.25f, 0.62f, 0.98f}, {1.0f, 0.80f, 0.20f}, {0.45f, 0.82f, 0.55f}}};
    // The line of the shop fronts, 1.4 units beyond the floor's far edge; each front box is 0.6
    // deep and centred 0.3 behind it, so its face lies exactly here.
    const float backZ = kFloorCentre.z + kFloorSize.y * 0.5f + 1.4f;
    for (int i = 0; i < 4; ++i) {
        // Gives x = -4.5, -1.5, 1.5 and 4.5; fronts 2.7 wide at a spacing of 3 leave gaps of 0.3.
        const float x = -4.5f + 3.0f * static_cast<float>(i);
        mall.Child("Shop_" + std::to_string(i), [&, i, x](ObjectBuilder& shop) {
            shop.At({x, kFloorCentre.y, backZ});
            shop.Child("Front", [](ObjectBuilder& b) {
                b.At({0.0f, 1.6f, 0.3f})
                    .Apply(stage::Shape(P::RoundedBox({2.7f, 3.2f, 0.6f}, 0.1f), Color(0.97f, 0.96f, 0.94f),
                                        0.2f));
            });
            shop.Child("Window", [](ObjectBuilder& b) {
                // With a depth of 0.05 the pane reaches 0.035 in front of the shop's face, so the
                // two surfaces do not coincide and flicker.
                b.At({0.0f, 1.2f, -0.01f})
                    .Apply(stage::Shape(P::RoundedBox({2.1f, 1.6f, 0.05f}, 0.04f), Color(0.70f, 0.86f, 0.96f),
                                        0.9f));
            });
            shop.Child("Awning", [&, i](ObjectBuilder& b) {
                // The negative pitch lowers the edge nearer the camera, so the awning slopes down
                // toward the viewer.
                b.At({0.0f, 2.35f, -0.3f})
                    .Euler({-20.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::RoundedBox({2.5f, 0.12f, 0.8f}, 0.05f),
                                        awnings[static_cast<std::size_t>(i)], 0.3f));
            });
        });
    }
    // Steps from -1 straight to 1, so the sign mirrors the planter and the pillar across x = 0.
    for (int side = -1; side <= 1; side += 2) {
        mall.Child(side < 0 ? "PlanterLeft" : "PlanterRight", [side](ObjectBuilder& b) {
            b.At({5.4f * static_cast<float>(side), kFloorCentre.y + 0.4f, kFloorCentre.z + 2.6f})
                .Apply(
                    stage::Shape(P::RoundedBox({0.9f, 0.8f, 0.9f}, 0.12f), Color(0.96f, 0.70f, 0.45f), 0.2f));
            b.Child("Bush", [](ObjectBuilder& bush) {
                // Relative to the planter's centre, whose top is at 0.4; the sphere's bottom is at
                // 0.75 - 0.6 = 0.15, so the bush sits 0.25 deep in the box.
                bush.At({0.0f, 0.75f, 0.0f})
                    .Apply(stage::Shape(P::Sphere(0.6f, 20, 12), Color(0.30f, 0.72f, 0.40f), 0.1f));
            });
        });
        mall.Child(side < 0 ? "PillarLeft" : "PillarRight", [side](ObjectBuilder& b) {
            b.At({5.6f * static_cast<float>(side), kFloorCentre.y + 2.0f, kFloorCentre.z - 1.2f})
                .Apply(stage::Shape(P::Cylinder(0.35f, 4.0f, 24), Color(0.98f, 0.97f, 0.95f), 0.4f));
        });
    }
}

// Adds shapes only. The collider, rigid body and painter belong to the machine object, so swapping
// skins changes neither how it moves nor what it cleans.
void BuildSkin(ObjectBuilder& skin, const MachineLook& look) {
    skin.Child("Deck", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.33f, 0.15f}).Apply(stage::Shape(P::Cylinder(0.72f, 0.16f, 32), look.deck, 0.3f));
    });
    skin.Child("Bumper", [&](ObjectBuilder& b) {
        // Same centre and radius as the deck, so the ring runs along the deck's rim; move or
        // resize both together.
        b.At({0.0f, -0.33f, 0.15f}).Apply(stage::Shape(P::Torus(0.72f, 0.07f, 40, 10), look.trim, 0.4f));
    });
    skin.Child("Body", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.05f, -0.05f})
            .Apply(stage::Shape(P::RoundedBox({1.05f, 0.62f, 1.0f}, 0.22f), look.body, 0.55f));
    });
    skin.Child("Tank", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.42f, -0.2f})
            .Apply(stage::Shape(P::RoundedBox({0.8f, 0.2f, 0.55f}, 0.09f), Color(0.92f, 0.97f, 1.0f), 0.6f));
    });
    skin.Child("Handle", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.75f, -0.62f})
            .Euler({-25.0f, 0.0f, 0.0f})
            .Apply(
                stage::Shape(P::RoundedBox({0.9f, 0.09f, 0.09f}, 0.04f), Color(0.22f, 0.23f, 0.27f), 0.3f));
    });
    if (look.beacon) {
        skin.Child("Beacon", [&](ObjectBuilder& b) {
            // Unlit, so the beacon keeps its full trim colour whatever the mall's light.
            b.At({0.0f, 0.6f, 0.2f}).Apply(stage::Shape(P::Sphere(0.12f, 16, 10), stage::Unlit(look.trim)));
        });
    }
}

// The machine at its start, near the bottom left of the floor.
MallCleanerController& BuildMachine(ObjectBuilder& root, std::vector<RewardedObject>& variants) {
    // Filled inside the Child callback, which has run by the time the reference is returned below.
    MallCleanerController* controller = nullptr;
    root.Child(kMachineName, [&](ObjectBuilder& m) {
        m.At(kFloorCentre + Vector3(-2.6f, kBodyHeight, -2.2f));
        m.With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.6f); });
        engine::Rigidbody& body = AddLeanToolBody(m, 2.0f, 6.0f);
        for (int variant = 0; variant < kToolVariantCount; ++variant) {
            m.Child("Skin_" + std::to_string(variant), [&, variant](ObjectBuilder& skin) {
                BuildSkin(skin, kLooks[static_cast<std::size_t>(variant)]);
                // Indexes the caller's list without growing it, so the list must already hold
                // kToolVariantCount entries.
                variants[static_cast<std::size_t>(variant)].ObjectPieces.emplace_back(skin.transform());
                // The machine starts with the free skin showing; the others exist but stay hidden.
                skin.Active(variant == 0);
            });
        }
        m.Child("Painter", [](ObjectBuilder& b) {
            // Cancels the machine's height, so the brush lies at floor level, and shares the
            // deck's z offset of 0.15, so the cleaned trail is centred under the deck.
            b.At({0.0f, -kBodyHeight, 0.15f});
            stage::AddRestorePainter(b, kBrushRadius, 0.6f);
        });
        controller = &m.Get().AddComponent<MallCleanerController>();
        controller->SetRigidbody(&body);
    });
    return *controller;
}

// Paints the icon from distances to simple shapes, negative inside and positive outside, with each
// layer laid over the ones before it. The lambda may hold the look by reference because the table
// lives as long as the program.
std::shared_ptr<const engine::Sprite> MachineIcon(int variant) {
    const MachineLook& look = kLooks[static_cast<std::size_t>(variant)];
    return stage::PaintIcon("MallMachineIcon" + std::to_string(variant), [&look](Vector2 p, float texel) {
        const float deck = stage::CircleDistance(p, {0.5f, 0.36f}, 0.3f);
        const float body = stage::RoundedBoxDistance(p, {0.5f, 0.52f}, {0.25f, 0.2f}, 0.08f);
        // Taking 0.035 off the distance to a line turns it into a round-ended bar 0.07 thick.
        const float handle = stage::SegmentDistance(p, {0.3f, 0.8f}, {0.7f, 0.8f}) - 0.035f;
        // The smallest distance is that of the union, so the three parts get one common outline.
        const float all = std::min({deck, body, handle});
        // Starts as white that is opaque only within 0.035 of the silhouette, which leaves a white
        // border once the colours are laid on.
        Color c(1.0f, 1.0f, 1.0f, stage::Cover(all - 0.035f, texel));
        stage::Over(c, look.trim, stage::Cover(deck, texel));
        // Adding 0.04 shrinks the disc from radius 0.3 to 0.26, so a 0.04 ring of trim stays
        // visible as the bumper.
        stage::Over(c, look.deck, stage::Cover(deck + 0.04f, texel));
        stage::Over(c, Color(0.22f, 0.23f, 0.27f), stage::Cover(handle, texel));
        stage::Over(c, look.body, stage::Cover(body, texel));
        if (look.beacon)
            stage::Over(c, look.trim, stage::Cover(stage::CircleDistance(p, {0.5f, 0.76f}, 0.06f), texel));
        return c;
    });
}

// A gold ring that swells and fades over the floor, with the sparkle burst, played by an animator
// that stays off until the finish.
engine::Animator& BuildFinishShow(ObjectBuilder& root) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    engine::Animator* animator = nullptr;
    root.Child(kFinishShowName, [&](ObjectBuilder& show) {
        show.At(kFloorCentre + Vector3(0.0f, 0.05f, 0.0f));
        show.Child("Ring", [](ObjectBuilder& b) {
            // Zero scale keeps the ring invisible while the animator is off.
            b.Scale(0.0f).Apply(
                stage::Shape(P::Torus(2.0f, 0.08f, 64, 8), stage::Unlit(Color(1.0f, 0.85f, 0.30f))));
        });
        show.Child("Burst", [](ObjectBuilder& b) { stage::SparkleBurst(b, {0.0f, 0.3f, 0.0f}, 1.8f); });
        auto clip = std::make_shared<engine::AnimationClip>("Mall_Finish");
        // The curve paths are the child names given above, so renaming Ring or Burst means
        // changing them here too. Scale 1.6 at one second takes the ring's radius from 0 to 2.0 x
        // 1.6 = 3.2.
        for (auto axis :
             {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
            clip->SetCurve("Ring", axis, AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.6f));
        // The key at 0.99 holds the ring on until just before the end; without it the value would
        // start falling from the first key.
        clip->SetCurve("Ring", AnimatedProperty::Active,
                       AnimationCurve({{0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 0.0f}}));
        clip->SetCurve("Burst", AnimatedProperty::Active, AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}));
        auto controller = std::make_shared<engine::AnimatorController>("MallFinish");
        controller->AddState("Finish", clip);
        animator = &show.Get().AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Left on, the show would play at the start of the level instead of at FinishGame.
        animator->SetEnabled(false);
    });
    return *animator;
}

}  // namespace

engine::Prefab MakeMallCleaningPrefab() {
    return engine::Prefab("MallCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<MallCleaningMinigameManager>();
        manager.SetGameType(MiniGameTypes::MallCleaning);
        stage::ApplyLighting(root, manager, MallLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kMallCameraName, FloorCamera()));

        engine::Canvas& canvas = stage::AddCanvas(root, "MallCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        auto& input = stage::AddInputSurface(canvas, "InputSurface").AddComponent<MallCleanerInputManager>();

        engine::ColorCounter* counter = nullptr;
        root.Child("Mall", [&](ObjectBuilder& mall) {
            const stage::DirtyPlane floor = stage::BuildDirtyFloor(mall, MallFloor());
            // The counter sits on the paintable's own object; the pointer is kept outside the
            // callback because the machine gets it only later.
            counter = &floor.paintable->gameObject().AddComponent<engine::ColorCounter>();
            // The machine reads SolidCount(0), so marble must stay the first colour if others are
            // added.
            counter->SetColors({engine::Color32(kMarble)});
            counter->SetTolerance(12);
            counter->SetPaintable(floor.paintable);
            BuildShops(mall);
        });

        // Sized up front because BuildMachine writes each skin into its slot by index.
        std::vector<RewardedObject> variants(kToolVariantCount);
        MallCleanerController& machine = BuildMachine(root, variants);
        machine.SetInputManager(&input);
        // Copies the manager's camera reference, so the camera must have been assigned before
        // this.
        machine.SetCamera(manager.Camera);
        machine.SetChangeCounter(counter);
        manager.SetMallCleanerController(&machine);
        manager.SetFinishAnimation(&BuildFinishShow(root));

        for (int variant = 0; variant < kToolVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = MachineIcon(variant);
        // The list is moved into the picker here, so skins and icons must both be filled in by now
        // and the list not used afterwards.
        manager.ToolSetHandler = engine::Ref<ToolSetHandler>(
            AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);

        // Comes last: the finished tree is left inactive and waits for the root to be switched on.
        rootObject.SetActive(false);
    });
}

}  // namespace game::mallcleaning
