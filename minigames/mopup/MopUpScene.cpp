/*
 * Builds the whole mop-up level in code: light, camera, canvas, sparkle burst, room and mop, all
 * under one root whose manager is given references to the parts it needs. The small functions at
 * the top return settings or build one prop, and MakeMopUpPrefab puts them together. During play
 * the painter under the mop's head cleans the floor, the floor's counter falls, and the watch on
 * that counter shows the burst and finishes the game. The burst must be built before the room,
 * because the watch's handler takes a reference to it.
 */
#include "minigames/mopup/MopUpScene.h"

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/mopup/MopUpMiniGameManager.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/LeanToolBody.h"
#include "minigames/shared/mover/PointerLeanMover.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::mopup {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Used twice and has to match: the mop starts this far above the floor, and the painter sits this
// far below the mop's origin, which puts it back on the floor.
constexpr float kHeadHeight = 0.22f;  // the mop's origin above the floor

stage::Lighting KitchenLight() {
    stage::Lighting light;
    light.skyTop = {0.60f, 0.80f, 0.98f};
    light.skyHorizon = {0.96f, 0.96f, 0.94f};
    light.skyGround = {0.94f, 0.92f, 0.88f};
    light.ambient = {0.42f, 0.40f, 0.38f};
    light.sunEuler = {58.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// The camera is 9.4 above the floor at y -10. Tilted down by 58 degrees, its centre line meets the
// floor about 5.9 further on, near z 0.7, close to the floor's centre at z 1.
stage::CameraPose FloorCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, -0.6f, -5.2f};
    pose.euler = {58.0f, 0.0f, 0.0f};
    pose.fieldOfView = 56.0f;
    pose.background = {0.96f, 0.96f, 0.94f};
    return pose;
}

stage::FloorLayout KitchenFloor() {
    stage::FloorLayout floor;
    floor.centre = kFloorCentre;
    floor.size = kFloorSize;
    floor.tile = 1.0f;
    floor.grout = {0.97f, 0.98f, 1.0f};
    floor.surround = {0.93f, 0.88f, 0.80f};
    floor.wall = {0.98f, 0.60f, 0.50f};
    // The texture keeps the floor's proportions, so texels stay square: 384 over 6 units and 448
    // over 7 units both give 64 texels per unit. A change to kFloorSize needs a matching change
    // here.
    floor.dirt.width = 384;
    floor.dirt.height = 448;
    floor.dirt.clean = {0.72f, 0.86f, 0.97f};  // sky-blue tiles
    floor.dirt.dirtDark = {0.38f, 0.28f, 0.17f};
    floor.dirt.dirtLight = {0.55f, 0.45f, 0.30f};
    floor.dirt.coverage = 0.5f;
    floor.dirt.featureTexels = 40.0f;
    floor.dirt.seed = 31;
    floor.dirt.name = "MuddyFloor";
    return floor;
}

void BuildBucket(ObjectBuilder& room) {
    room.Child("Bucket", [](ObjectBuilder& b) {
        // The floor reaches 3 units to either side of its centre, so a bucket of radius 0.42 at x
        // 3.75 begins at 3.33 and covers no dirt. Raised by half its height of 0.9, it stands on
        // the floor's plane.
        b.At(kFloorCentre + Vector3(3.75f, 0.45f, 3.2f))
            .Apply(stage::Shape(P::Cylinder(0.42f, 0.9f, 32), Color(0.20f, 0.55f, 0.95f), 0.5f));
        b.Child("Water", [](ObjectBuilder& w) {
            // The disc is 0.01 thick and centred at 0.451, so its top is at 0.456, just above the
            // bucket's top at 0.45. Any lower and the bucket's own top would hide it.
            w.At({0.0f, 0.451f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.37f, 0.01f, 32), Color(0.55f, 0.82f, 0.95f), 0.8f));
        });
        b.Child("Handle", [](ObjectBuilder& h) {
            h.At({0.0f, 0.45f, 0.0f})
                .Euler({0.0f, 0.0f, 90.0f})
                .Apply(stage::Shape(P::Torus(0.4f, 0.025f, 32, 8), Color(0.85f, 0.87f, 0.9f), 0.6f));
        });
    });
}

// The mop at its start, bottom left of the floor; returns its mover.
MopMover& BuildMop(ObjectBuilder& root) {
    // Filled inside the callback below, so the return at the end relies on Child running its
    // callback before it returns.
    MopMover* mover = nullptr;
    root.Child(kMopName, [&](ObjectBuilder& mop) {
        mop.At(kFloorCentre + Vector3(-1.6f, kHeadHeight, -2.4f)).Euler({MopMover::kPitch, 0.0f, 0.0f});
        mop.With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.42f); });
        engine::Rigidbody& body = AddLeanToolBody(mop, 1.0f, 7.0f);
        // The head lies flat whatever the pitch of the body.
        mop.Child("Head", [](ObjectBuilder& head) {
            head.Euler({-MopMover::kPitch, 0.0f, 0.0f});
            head.Child("Block", [](ObjectBuilder& b) {
                b.At({0.0f, 0.02f, 0.0f})
                    .Apply(stage::Shape(P::RoundedBox({0.95f, 0.12f, 0.26f}, 0.05f),
                                        Color(0.15f, 0.70f, 0.55f), 0.4f));
            });
            // Eleven strands run from x -0.55 to 0.55 in steps of 0.11. Each is 0.17 wide, so
            // neighbours overlap; even and odd ones are shifted and tilted in opposite directions
            // to form two rows.
            for (int i = 0; i < 11; ++i) {
                head.Child("Strand", [i](ObjectBuilder& b) {
                    const float x = -0.55f + 0.11f * static_cast<float>(i);
                    b.At({x, -0.12f, (i % 2 == 0) ? 0.06f : -0.06f})
                        .Euler({(i % 2 == 0) ? 12.0f : -12.0f, 0.0f, 0.0f})
                        .Apply(
                            stage::Shape(P::Capsule(0.085f, 0.42f, 12, 4), Color(1.0f, 0.86f, 0.22f), 0.15f));
                });
            }
            head.Child("Painter", [](ObjectBuilder& b) {
                // The head is level, so this offset points straight down: from the start height of
                // -9.78 it lands at -10, the floor's plane.
                b.At({0.0f, -kHeadHeight, 0.0f});
                stage::AddRestorePainter(b, kBrushRadius, 0.6f);
            });
        });
        // A child of the mop and not of the levelled head, so the pole leans with the body's
        // pitch. It runs from 0.05 to 2.65 along that lean, with the grip centred at 2.45.
        mop.Child("Pole", [](ObjectBuilder& b) {
            b.At({0.0f, 1.35f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.07f, 2.6f, 16), Color(0.98f, 0.38f, 0.36f), 0.5f));
            b.Child("Grip", [](ObjectBuilder& g) {
                g.At({0.0f, 1.1f, 0.0f})
                    .Apply(stage::Shape(P::Capsule(0.06f, 0.5f, 16, 4), Color(0.97f, 0.97f, 0.98f), 0.3f));
            });
        });
        mover = &mop.Get().AddComponent<MopMover>();
        mover->SetRigidbody(&body);
    });
    return *mover;
}

}  // namespace

engine::Prefab MakeMopUpPrefab() {
    return engine::Prefab("MopUp", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<MopUpMiniGameManager>();
        manager.SetGameType(MiniGameTypes::MopUp);
        stage::ApplyLighting(root, manager, KitchenLight());
        engine::Camera& camera = stage::AddCamera(root, kMopUpCameraName, FloorCamera());
        manager.SetCamera(&camera);

        engine::Canvas& canvas = stage::AddCanvas(root, "MopUpCanvas");
        manager.SetCanvas(&canvas);
        manager.SetInputManager(&stage::AddInputSurface(canvas, "InputSurface").AddComponent<MopUpInput>());

        // Set while the burst is built and read by the floor watch further down.
        engine::GameObject* burst = nullptr;
        root.Child(kCleanParticleName, [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, kFloorCentre + Vector3(0.0f, 0.3f, 0.0f), 1.6f);
            burst = &b.Get();
        });

        root.Child("Room", [&](ObjectBuilder& room) {
            const stage::DirtyPlane floor = stage::BuildDirtyFloor(room, KitchenFloor());
            BuildBucket(room);
            room.Child("FloorWatch", [&](ObjectBuilder& b) {
                auto& watch = b.Get().AddComponent<ChangeCounterBehaviour>();
                watch.Counter = floor.counter;
                // The limit is a share of the dirt actually generated, not of the floor's area:
                // with 50000 dirty texels the watch fires when 5000 are left.
                watch.PaintValue = static_cast<float>(floor.dirtyTexels) * kDirtLeftAtFinish;
                watch.SetTrend(Trend::Descending);
                const engine::Ref<engine::GameObject> effect(burst);
                // The handler runs long after this function has returned, so it holds the burst
                // through a copied Ref and checks it before use. Local variables must not be
                // captured by reference here; manager refers to the component itself.
                watch.PaintEnd().Subscribe(manager, [&manager, effect] {
                    if (engine::GameObject* go = effect.Get()) go->SetActive(true);
                    manager.FinishGame();
                });
            });
        });
        // BuildMop adds the body before the mover, so the mover handed over here already has its
        // rigidbody.
        manager.SetMopMover(&BuildMop(root));
        rootObject.SetActive(false);
    });
}

}  // namespace game::mopup
