/*
 * Builds the whole level in code as one prefab: light, camera and canvas first, then room, wall
 * triggers, dust and blower, and last the tool picker. Each build helper hangs a branch under the
 * root, and what the manager needs at run time is stored in its public fields on the way. Boards,
 * triggers, dust grid and blower bounds all derive from the floor constants in the header, so they
 * move together when the floor is resized. The picker's entries refer to the blower's models, so
 * they can be filled only after BuildBlower.
 */
#include "minigames/blowclean/BlowCleanScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/BlowCleanTools.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerInputManager.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "minigames/blowclean/Walls.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::blowclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr float kBoardHeight = 0.28f;
constexpr float kBoardThickness = 0.14f;
// With z running from -1.0 to 3.3 the centre is 1.15 and the depth 4.3.
constexpr float kFloorCentreZ = (kFloorNearZ + kFloorFarZ) * 0.5f;
constexpr float kFloorDepth = kFloorFarZ - kFloorNearZ;

stage::Lighting MiddayLight() {
    stage::Lighting light;
    light.skyTop = {0.55f, 0.76f, 0.98f};
    light.skyHorizon = {0.96f, 0.96f, 0.94f};
    light.skyGround = {0.95f, 0.92f, 0.86f};
    light.ambient = {0.43f, 0.41f, 0.39f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {56.0f, -24.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// The floor fills the upper two thirds of the portrait screen; the bottom third shows only the
// near boards, where the thumb drags.
stage::CameraPose FloorCamera() {
    // From height 8 and a pitch of 67 degrees the view's axis meets the floor at z = -3.1 + 8 /
    // tan(67), about 0.3. That is nearer than the floor's centre at 1.15, which is what lifts the
    // floor into the upper part of the screen; position and pitch have to be changed together.
    stage::CameraPose pose;
    pose.position = {0.0f, 8.0f, -3.1f};
    pose.euler = {67.0f, 0.0f, 0.0f};
    pose.fieldOfView = 54.0f;
    pose.background = {0.92f, 0.97f, 0.95f};
    return pose;
}

// Gives the drawn board a collider of the same size and centre. The 0.04 rounding belongs to the
// visible shape only, so pieces meet a plain box.
void Board(ObjectBuilder& room, const std::string& name, const Vector3& centre, const Vector3& size) {
    room.Child(name, [&](ObjectBuilder& b) {
        b.At(centre).Apply(stage::Shape(P::RoundedBox(size, 0.04f), Color(0.98f, 0.98f, 0.97f), 0.35f));
        b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
    });
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        // Floorboards along z, in two honey tones; one static collider under them all.
        const int planks = 8;
        // 3.6 units over 8 planks give 0.45 each, with centres from -1.575 to 1.575. Each plank is
        // drawn 0.015 narrower than its share, which leaves the visible seams.
        const float plankWidth = kFloorHalfWidth * 2.0f / static_cast<float>(planks);
        for (int i = 0; i < planks; ++i) {
            const float x = -kFloorHalfWidth + plankWidth * (static_cast<float>(i) + 0.5f);
            const Color tone = i % 2 == 0 ? Color(0.93f, 0.76f, 0.52f) : Color(0.89f, 0.71f, 0.47f);
            stage::Piece(room, "Plank_" + std::to_string(i), {x, -0.05f, kFloorCentreZ},
                         P::RoundedBox({plankWidth - 0.015f, 0.1f, kFloorDepth + 0.3f}, 0.01f), tone, 0.3f);
        }
        room.Child("FloorCollider", [](ObjectBuilder& b) {
            // A centre at -0.05 and a height of 0.1 put the top at y = 0, level with the planks.
            // The box sticks out 0.3 past the floor on each side, more than the boards' 0.14
            // thickness, so no gap opens at their feet.
            b.At({0.0f, -0.05f, kFloorCentreZ});
            b.With<engine::BoxCollider>([](engine::BoxCollider& c) {
                c.SetSize({kFloorHalfWidth * 2.0f + 0.6f, 0.1f, kFloorDepth + 0.6f});
            });
        });
        const float y = kBoardHeight * 0.5f;
        // Half a thickness is added so that the inner face, not the centre, lies on the floor's
        // edge: the centre is at 1.87 and the face at 1.8.
        const float sideX = kFloorHalfWidth + kBoardThickness * 0.5f;
        // The side boards run past both ends by one thickness and so close the corners; the front
        // and back boards fit between them at exactly the floor's width.
        const float boardsDepth = kFloorDepth + kBoardThickness * 2.0f;
        Board(room, "LeftBoard", {-sideX, y, kFloorCentreZ}, {kBoardThickness, kBoardHeight, boardsDepth});
        Board(room, "RightBoard", {sideX, y, kFloorCentreZ}, {kBoardThickness, kBoardHeight, boardsDepth});
        Board(room, "BackBoard", {0.0f, y, kFloorFarZ + kBoardThickness * 0.5f},
              {kFloorHalfWidth * 2.0f, kBoardHeight, kBoardThickness});
        Board(room, "FrontBoard", {0.0f, y, kFloorNearZ - kBoardThickness * 0.5f},
              {kFloorHalfWidth * 2.0f, kBoardHeight, kBoardThickness});
        // The wall's front face is at z = 3.44, right against the back of the back board.
        stage::Piece(room, "BackWall", {0.0f, 1.6f, kFloorFarZ + kBoardThickness + 0.1f},
                     P::RoundedBox({kFloorHalfWidth * 2.0f + 3.0f, 3.2f, 0.2f}, 0.05f),
                     Color(0.62f, 0.88f, 0.78f), 0.1f);
        // Its top is at y = -0.07, below the planks' surface, so the two never compete for the
        // same height. It is shifted towards the camera and spans z from -4.0 to 4.3.
        stage::Piece(room, "OuterFloor", {0.0f, -0.12f, kFloorCentreZ - 1.0f},
                     P::RoundedBox({kFloorHalfWidth * 2.0f + 3.0f, 0.1f, kFloorDepth + 4.0f}, 0.02f),
                     Color(0.58f, 0.66f, 0.78f), 0.15f);
    });
}

// Trigger boxes along the boards' inner faces: a piece pushed against a board enters them.
void BuildWalls(ObjectBuilder& root) {
    // All four boxes sit on the one object that carries Walls, so a single component covers every
    // side. They overlap at the corners, so one piece can be inside two of them at once.
    root.Child("Walls", [](ObjectBuilder& walls) {
        constexpr float reach = 0.06f;  // how far the volume stands out of the board's face
        // Far taller than the 0.28 boards, so a piece that was blown upwards still enters the
        // volume.
        constexpr float height = 1.2f;
        // The boxes lie inside the floor, from 1.74 to 1.8 on the sides. Flush with the boards'
        // faces or behind them, they would be out of reach, since the solid boards stop a piece
        // first.
        const float sideX = kFloorHalfWidth - reach * 0.5f;
        const auto box = [&walls](const Vector3& centre, const Vector3& size) {
            walls.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                c.SetIsTrigger(true);
                c.SetCenter(centre);
                c.SetSize(size);
            });
        };
        box({-sideX, height * 0.5f, kFloorCentreZ}, {reach, height, kFloorDepth});
        box({sideX, height * 0.5f, kFloorCentreZ}, {reach, height, kFloorDepth});
        box({0.0f, height * 0.5f, kFloorFarZ - reach * 0.5f}, {kFloorHalfWidth * 2.0f, height, reach});
        box({0.0f, height * 0.5f, kFloorNearZ + reach * 0.5f}, {kFloorHalfWidth * 2.0f, height, reach});
        walls.With<Walls>();
    });
}

// A fluffy clump: three squashed grey-brown blobs on a flat box collider.
void DustClump(ObjectBuilder& b, int i) {
    static const std::vector<Color> kTones = {
        {0.42f, 0.40f, 0.38f}, {0.50f, 0.48f, 0.45f}, {0.38f, 0.35f, 0.31f}, {0.46f, 0.44f, 0.37f}};
    // The tones repeat every four pieces; the middle puff is blended 30 percent towards a pale
    // grey to set it off from the other two.
    const Color tone = kTones[static_cast<std::size_t>(i) % kTones.size()];
    const Color light = Color::Lerp(tone, Color(0.72f, 0.71f, 0.69f), 0.3f);
    b.Child("Puff_0", [&](ObjectBuilder& p) {
        p.At({0.0f, 0.0f, 0.0f})
            .Scale({1.0f, 0.6f, 1.0f})
            .Apply(stage::Shape(P::Sphere(0.11f, 12, 8), tone, 0.0f));
    });
    b.Child("Puff_1", [&](ObjectBuilder& p) {
        p.At({0.08f, 0.02f, 0.04f})
            .Scale({1.0f, 0.65f, 1.0f})
            .Apply(stage::Shape(P::Sphere(0.08f, 10, 6), light, 0.0f));
    });
    b.Child("Puff_2", [&](ObjectBuilder& p) {
        p.At({-0.07f, 0.015f, -0.05f})
            .Scale({1.0f, 0.6f, 1.0f})
            .Apply(stage::Shape(P::Sphere(0.075f, 10, 6), tone, 0.0f));
    });
}

// The clumps on a jittered grid over the floor, clear of the boards and of the blower's start.
void BuildDusts(ObjectBuilder& root, BlowCleanMiniGameManager& manager) {
    root.Child("Dusts", [&](ObjectBuilder& dusts) {
        manager.DustsParent = engine::Ref<engine::GameObject>(dusts.Get());
        // Columns times rows equals kDustCount. A 31st piece would open a sixth row beyond zMax,
        // so these numbers have to change together with the count.
        const int columns = 6, rows = 5;
        const float xMin = -kFloorHalfWidth + 0.35f, xMax = kFloorHalfWidth - 0.35f;
        const float zMin = kFloorNearZ + 0.75f, zMax = kFloorFarZ - 0.35f;
        for (int i = 0; i < kDustCount; ++i) {
            const int c = i % columns, r = i / columns;
            // The fractional parts scatter the pieces without a random generator, so the layout is
            // the same on every build. Each offset lies in [-0.5, 0.5) and is scaled by 0.6, which
            // keeps a centre within 0.3 of a cell from the cell's middle. Piece 7 is in column 1,
            // row 1: jx is about -0.174 and jz about -0.301, which gives x = -0.775 and z = 0.595.
            const float jx = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f) - 0.5f;
            const float jz = std::fmod(static_cast<float>(i) * 0.414214f + 0.3f, 1.0f) - 0.5f;
            const float x = xMin + (xMax - xMin) * (static_cast<float>(c) + 0.5f + jx * 0.6f) / columns;
            const float z = zMin + (zMax - zMin) * (static_cast<float>(r) + 0.5f + jz * 0.6f) / rows;
            dusts.Child("Dust_" + std::to_string(i), [&](ObjectBuilder& b) {
                // The collider is 0.12 high, so a centre at 0.062 starts it 0.002 above the floor
                // instead of inside it.
                b.At({x, 0.062f, z}).Euler({0.0f, std::fmod(static_cast<float>(i) * 47.0f, 360.0f), 0.0f});
                DustClump(b, i);
                b.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({0.26f, 0.12f, 0.26f}); });
                b.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                    r.SetMass(kDustMass);
                    r.SetAngularDrag(1.0f);
                });
                b.With<Dust>();
            });
        }
    });
}

// "Finish" shows the sparkle burst over the floor.
void BuildFinishBurst(ObjectBuilder& root, BlowCleanMiniGameManager& manager) {
    root.Child("FinishBurst", [&](ObjectBuilder& burst) {
        // The trigger name must stay the one the manager sets on FinishAnimator when the round
        // ends.
        manager.FinishAnimator = engine::Ref<engine::Animator>(
            stage::TriggeredSparkleBurst(burst, {0.0f, 0.4f, kFloorCentreZ}, 0.9f, "Finish"));
    });
}

}  // namespace

engine::Prefab MakeBlowCleanPrefab() {
    return engine::Prefab("BlowClean", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<BlowCleanMiniGameManager>();
        manager.SetGameType(MiniGameTypes::BlowClean);
        stage::ApplyLighting(root, manager, MiddayLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, "BlowCamera", FloorCamera()));

        engine::Canvas& canvas = stage::AddCanvas(root, kCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        manager.DustBlowerInputManager =
            engine::Ref<DustBlowerInputManager>(surface.AddComponent<DustBlowerInputManager>());

        BuildRoom(root);
        BuildWalls(root);
        BuildDusts(root, manager);

        // The nozzle starts at z = -0.95 and may move over x from -1.7 to 1.7 and z from -1.2 to
        // 2.88. The far limit takes off kMagnetReach because the trigger sphere runs ahead of the
        // nozzle: at 2.88 its centre is at 3.2, still 0.1 short of the back board.
        const BlowerArea area{{0.0f, 0.14f, kFloorNearZ + 0.05f},
                              -kFloorHalfWidth + 0.1f,
                              kFloorHalfWidth - 0.1f,
                              kFloorNearZ - 0.2f,
                              kFloorFarZ - kMagnetReach - 0.1f};
        Blower blower = BuildBlower(root, area);
        manager.Mover = engine::Ref<DustBlowerMover>(blower.mover);
        manager.Magnet = engine::Ref<DustBlowerMagnet>(blower.magnet);

        BuildFinishBurst(root, manager);

        // Entry, icon and model share the variant index; BuildBlower appends its models in that
        // order.
        std::vector<RewardedObject> variants(kBlowerVariantCount);
        for (int variant = 0; variant < kBlowerVariantCount; ++variant) {
            variants[static_cast<std::size_t>(variant)].Icon = MakeBlowerIcon(variant);
            if (engine::GameObject* model = blower.models[static_cast<std::size_t>(variant)].Get())
                variants[static_cast<std::size_t>(variant)].ObjectPieces.emplace_back(model->transform());
        }
        manager.ToolSetHandler = engine::Ref<ToolSetHandler>(
            AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);
        rootObject.SetActive(false);
    });
}

}  // namespace game::blowclean
