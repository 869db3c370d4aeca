/*
 * Assembles the whole yard as one prefab: lighting, camera, canvas, bag, broom with its three
 * skins, and the painted icons for the tool strip. Small builders each add one part under the root
 * and hand back what they made through references, and MakeCollectGarbagePrefab then wires those
 * pieces to each other and to the manager. The order matters: the camera and the input surface
 * exist before the broom is given them, and the list of variants is sized before the skins are
 * recorded in it. The look table feeds both the 3D skins and the icons, so the two stay in step.
 */
#include "minigames/collectgarbage/CollectGarbageScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/input/DragInputHandler.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/collectgarbage/CollectGarbageLevels.h"
#include "minigames/collectgarbage/CollectLeavesBroomMover.h"
#include "minigames/collectgarbage/CollectLeavesMiniGameManager.h"
#include "minigames/collectgarbage/Magnets.h"
#include "minigames/shared/mover/LeanToolBody.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::collectgarbage {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Half the height of the broom's solid box (0.3), so the underside of the box lies at -10 + 0.15 -
// 0.15 = -10, level with the ground plane. Change the two together.
constexpr float kBroomHeight = 0.15f;  // the broom's origin above the ground
// The broom's physics layer. It passes through the leaves the bag has taken (layer 21), which the
// bag's magnet leaves frozen in a heap at its middle, instead of sticking in the heap.
constexpr int kBroomLayer = 22;
// The magnets' editor values, for leaves of mass 1 in a yard of 8 x 9 units.
constexpr float kBaseForce = 40.0f;
constexpr float kBaseInnerRadius = 0.6f;
constexpr float kBaseOuterRadius = 3.5f;
// Larger than the outer radius, so a leaf meets the trigger before it is within 3.5 units. From
// the bag at z 4.5 the sphere reaches down the middle of the yard to z 0.3.
constexpr float kBaseTriggerRadius = 4.2f;
constexpr float kBroomForce = 50.0f;
constexpr float kBroomTriggerRadius = 4.0f;

// One row describes a tool for both BuildSkin and BroomIcon. For a blower, head colours the motor,
// handle the grip ring and accent the nozzle, and width is not read.
struct BroomLook {
    Color head, handle, accent;
    float width;
    bool blower;
};
// The index is the tool variant, the same one used for the skins, the icons and the picker's list.
// If kToolVariantCount grows without a new row here, the code still compiles, but the extra look
// has width 0 and its bristles come out at -0.06.
const std::array<BroomLook, kToolVariantCount> kLooks{{
    {{0.98f, 0.42f, 0.36f}, {0.98f, 0.86f, 0.55f}, {1.0f, 0.84f, 0.25f}, 1.2f, false},  // 0, free: coral
                                                                                        // broom
    {{1.0f, 0.80f, 0.10f}, {0.22f, 0.23f, 0.27f}, {0.20f, 0.62f, 0.98f}, 1.5f, false},  // 1, bought: push
                                                                                        // broom
    {{0.62f, 0.30f, 0.95f}, {0.30f, 0.20f, 0.42f}, {1.0f, 0.80f, 0.22f}, 1.2f, true},   // 2, rewarded: blower
}};

stage::Lighting AutumnLight() {
    stage::Lighting light;
    light.skyTop = {0.50f, 0.72f, 0.96f};
    light.skyHorizon = {0.98f, 0.92f, 0.82f};
    light.skyGround = {0.90f, 0.86f, 0.76f};
    light.ambient = {0.44f, 0.41f, 0.36f};
    light.sunColor = {1.0f, 0.93f, 0.82f};
    light.sunEuler = {50.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

stage::CameraPose YardCamera() {
    stage::CameraPose pose;
    // The camera stands 9.6 above the ground. Pitched down 57 degrees, its middle ray lands 9.6 /
    // tan(57) = 6.2 units ahead, at about z 0, the centre of the yard. Moving the camera or
    // changing the pitch alone shifts the yard in the picture.
    pose.position = {0.0f, -0.4f, -6.2f};
    pose.euler = {57.0f, 0.0f, 0.0f};
    pose.fieldOfView = 58.0f;
    // Same colour as the sky horizon in AutumnLight; keep them equal so that the background blends
    // with the sky.
    pose.background = {0.98f, 0.92f, 0.82f};
    return pose;
}

// The magnet comes back through the reference parameter, set inside the child callback. The caller
// uses it straight after this call, so the callback has to run before Child returns.
void BuildBag(ObjectBuilder& root, CollectLeavesBaseMagnet*& magnet) {
    root.Child(kLeafBagName, [&](ObjectBuilder& bag) {
        bag.At(kBagPosition);
        bag.Child("Sack", [](ObjectBuilder& b) {
            b.At({0.0f, 0.45f, 0.35f})
                .Apply(stage::Shape(P::Cylinder(0.7f, 0.9f, 32), Color(0.20f, 0.78f, 0.42f), 0.3f));
        });
        bag.Child("Rim", [](ObjectBuilder& b) {
            b.At({0.0f, 0.9f, 0.35f})
                .Apply(stage::Shape(P::Torus(0.7f, 0.06f, 40, 8), Color(0.12f, 0.55f, 0.30f), 0.3f));
        });
        bag.Child("Tarp", [](ObjectBuilder& b) {
            b.At({0.0f, 0.005f, -0.3f})
                .Apply(stage::Shape(P::Cylinder(1.4f, 0.01f, 40), Color(0.55f, 0.90f, 0.65f), 0.2f));
        });
        // Filled by the child below and passed to the magnet at the end, so Inside has to be built
        // before SetStartPosition is called. It shares the sack's x and z, which draws leaves into
        // the sack and not to the bag's origin in front of it.
        engine::Ref<engine::Transform> inside;
        bag.Child("Inside", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.5f, 0.35f});
            inside = engine::Ref<engine::Transform>(b.transform());
        });
        bag.With<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.SetIsTrigger(true);
            c.SetRadius(kBaseTriggerRadius);
        });
        magnet = &bag.Get().AddComponent<CollectLeavesBaseMagnet>();
        magnet->SetMagnetForce(kBaseForce);
        magnet->InnerRadius = kBaseInnerRadius;
        magnet->OuterRadius = kBaseOuterRadius;
        magnet->SetStartPosition(inside);
    });
}

// Sizes and speeds vary below the given maximum: a speed of 1.8 gives particles between 0.9 and
// 1.8. Each particle takes a colour between a and c.
engine::ParticleSystem& Puffs(ObjectBuilder& b, const Color& a, const Color& c, float size, float speed) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.35f, 0.7f);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    main.startColor = engine::MinMaxGradient(a, c);
    // In world space the puffs stay where they were thrown up instead of travelling along with the
    // broom.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Leaf bits come 20 to a drag event, so six events within one particle lifetime already fill
    // this cap.
    main.maxParticles = 120;
    // The system emits nothing by itself; particles appear only when the mover calls Emit with a
    // count.
    system.Emission().rateOverTime = 0.0f;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Hemisphere;
    system.Shape().radius = 0.4f;
    return system;
}

// The blower has its own set of parts and returns early; the rest is shared by the brooms, which
// differ in width and colours. Everything hangs under the skin object, so switching that one
// object shows or hides the whole tool.
void BuildSkin(ObjectBuilder& skin, const BroomLook& look) {
    if (look.blower) {
        skin.Child("Nozzle", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.05f, 0.2f})
                .Euler({80.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.1f, 1.0f, 20), look.accent, 0.5f));
        });
        skin.Child("Motor", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.35f, -0.45f})
                .Apply(stage::Shape(P::RoundedBox({0.6f, 0.45f, 0.5f}, 0.14f), look.head, 0.55f));
        });
        skin.Child("Handle", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.7f, -0.5f}).Apply(stage::Shape(P::Torus(0.18f, 0.04f, 24, 8), look.handle, 0.4f));
        });
        return;
    }
    skin.Child("Head", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.08f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({look.width, 0.14f, 0.22f}, 0.05f), look.head, 0.5f));
    });
    skin.Child("Bristles", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.06f, 0.02f})
            .Apply(stage::Shape(P::RoundedBox({look.width - 0.06f, 0.12f, 0.2f}, 0.03f),
                                Color(0.96f, 0.86f, 0.55f), 0.1f));
    });
    skin.Child("Handle", [&](ObjectBuilder& b) {
        // The negative pitch leans the pole back toward the camera. With a length of 2.3 its lower
        // end sits just above the head and its upper end near y 1.7, z -1.6.
        b.At({0.0f, 0.95f, -0.7f})
            .Euler({-50.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.045f, 2.3f, 16), look.handle, 0.4f));
    });
    skin.Child("Band", [&](ObjectBuilder& b) {
        // Slightly deeper than the head (0.24 against 0.22), so the band shows on the front and
        // back faces instead of being buried in them. A 1.5 wide head gets a band 0.6 wide.
        b.At({0.0f, 0.16f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({look.width * 0.4f, 0.05f, 0.24f}, 0.02f), look.accent, 0.5f));
    });
}

// Needs `variants` to hold kToolVariantCount entries already, as each skin is stored by index. The
// returned mover and the magnet are components of the broom object and live as long as it does.
CollectLeavesBroomMover& BuildBroom(ObjectBuilder& root, std::vector<RewardedObject>& variants,
                                    CollectLeavesBroomMagnet*& magnet) {
    CollectLeavesBroomMover* mover = nullptr;
    root.Child(kBroomName, [&](ObjectBuilder& broom) {
        broom.At({0.0f, kGroundHeight + kBroomHeight, -3.0f}).Layer(kBroomLayer);
        // The box belongs to the broom, not to a skin, so it stays 1.3 wide whichever look is
        // shown.
        broom.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.3f, 0.3f, 0.35f}); });
        broom.Child("MagnetField", [](ObjectBuilder& f) {
            // The field carries the broom's layer too, so the rule that ignores collected leaves
            // covers this trigger as well as the solid box.
            f.Layer(kBroomLayer);
            f.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                c.SetIsTrigger(true);
                c.SetRadius(kBroomTriggerRadius);
            });
        });
        engine::Rigidbody& body = AddLeanToolBody(broom, 6.0f, 8.0f);
        for (int variant = 0; variant < kToolVariantCount; ++variant) {
            broom.Child("Skin_" + std::to_string(variant), [&, variant](ObjectBuilder& skin) {
                BuildSkin(skin, kLooks[static_cast<std::size_t>(variant)]);
                // Records the skin for the picker, under the same index as its icon. Only variant
                // 0, the free tool, starts visible.
                variants[static_cast<std::size_t>(variant)].ObjectPieces.emplace_back(skin.transform());
                skin.Active(variant == 0);
            });
        }
        // The slots are a contract with the mover, which emits by fixed index: 0 and 1 on every
        // drag, 2 once leaves are being carried.
        std::array<engine::Ref<engine::ParticleSystem>, 3> particles;
        broom.Child("Dust", [&](ObjectBuilder& b) {
            // Turns the hemisphere's forward axis upward, so the dust rises from the ground; the
            // other two systems do the same.
            b.At({0.0f, -0.1f, 0.2f}).Euler({-90.0f, 0.0f, 0.0f});
            particles[0] = engine::Ref<engine::ParticleSystem>(
                Puffs(b, Color(0.86f, 0.78f, 0.62f, 0.8f), Color(0.95f, 0.92f, 0.84f, 0.6f), 0.16f, 0.8f));
        });
        broom.Child("Grass", [&](ObjectBuilder& b) {
            b.At({0.0f, -0.1f, 0.2f}).Euler({-90.0f, 0.0f, 0.0f});
            particles[1] = engine::Ref<engine::ParticleSystem>(
                Puffs(b, Color(0.55f, 0.80f, 0.40f), Color(0.75f, 0.90f, 0.50f), 0.07f, 1.2f));
        });
        broom.Child("LeafBits", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, 0.3f}).Euler({-90.0f, 0.0f, 0.0f});
            particles[2] = engine::Ref<engine::ParticleSystem>(
                Puffs(b, Color(0.95f, 0.55f, 0.20f), Color(0.90f, 0.75f, 0.25f), 0.09f, 1.8f));
        });
        mover = &broom.Get().AddComponent<CollectLeavesBroomMover>();
        mover->SetRigidbody(&body);
        mover->SetParticles(particles);
        magnet = &broom.Get().AddComponent<CollectLeavesBroomMagnet>();
        magnet->magnetForce = kBroomForce;
    });
    return *mover;
}

// Paints the icon from signed distances: each part has a distance that is negative inside it, and
// Cover turns that into soft coverage about a texel wide. The captured look refers into the static
// table, so it outlives this call.
std::shared_ptr<const engine::Sprite> BroomIcon(int variant) {
    const BroomLook& look = kLooks[static_cast<std::size_t>(variant)];
    return stage::PaintIcon("BroomIcon" + std::to_string(variant), [&look](Vector2 p, float texel) {
        const float handle =
            stage::SegmentDistance(p, {0.5f, 0.34f},
                                   look.blower ? Vector2(0.5f, 0.62f) : Vector2(0.72f, 0.86f)) -
            0.035f;
        // The broom head widens with the tool: width 1.2 gives 0.12 + 0.18 = 0.30 and width 1.5
        // gives 0.345, so the push broom reads as wider in the strip too.
        const float head = look.blower ? stage::RoundedBoxDistance(p, {0.5f, 0.62f}, {0.16f, 0.13f}, 0.06f)
                                       : stage::RoundedBoxDistance(
                                             p, {0.5f, 0.3f}, {0.12f + 0.15f * look.width, 0.06f}, 0.03f);
        // A part the tool lacks gets distance 1, far outside the picture, so it neither wins the
        // minimum below nor covers a pixel.
        const float nozzle =
            look.blower ? stage::SegmentDistance(p, {0.5f, 0.5f}, {0.5f, 0.16f}) - 0.045f : 1.0f;
        const float bristles = look.blower ? 1.0f
                                           : stage::RoundedBoxDistance(
                                                 p, {0.5f, 0.2f}, {0.1f + 0.15f * look.width, 0.06f}, 0.02f);
        // The smallest distance is the union of the parts. Taking 0.035 off it grows the
        // silhouette by that much, which leaves a white rim round the tool.
        const float all = std::min({handle, head, nozzle, bristles});
        Color c(1.0f, 1.0f, 1.0f, stage::Cover(all - 0.035f, texel));
        // Later layers cover earlier ones; the head goes last to hide the ends of the handle,
        // bristles and nozzle.
        stage::Over(c, look.handle, stage::Cover(handle, texel));
        stage::Over(c, Color(0.96f, 0.86f, 0.55f), stage::Cover(bristles, texel));
        stage::Over(c, look.accent, stage::Cover(nozzle, texel));
        stage::Over(c, look.head, stage::Cover(head, texel));
        return c;
    });
}

}  // namespace

engine::Prefab MakeCollectGarbagePrefab() {
    return engine::Prefab("CollectGarbage", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<CollectLeavesMiniGameManager>();
        manager.SetGameType(MiniGameTypes::CollectGarbage);
        stage::ApplyLighting(root, manager, AutumnLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kYardCameraName, YardCamera()));
        engine::Canvas& canvas = stage::AddCanvas(root, "YardCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        auto& input = stage::AddInputSurface(canvas, "InputSurface").AddComponent<DragInputHandler>();

        // The rule is set for a pair of layers, not for these objects, so anything else placed on
        // the two layers is affected as well.
        engine::Physics::IgnoreLayerCollision(kBroomLayer, kCollectedLeafLayer);
        // Leaves on their way into the bag pass through the ones already frozen in it.
        engine::Physics::IgnoreLayerCollision(kCollectedLeafLayer, kCollectedLeafLayer);
        CollectLeavesBaseMagnet* base = nullptr;
        BuildBag(root, base);
        // Created at full size because BuildBroom writes by index; the icons are filled in further
        // down, before the list is moved into the picker.
        std::vector<RewardedObject> variants(kToolVariantCount);
        CollectLeavesBroomMagnet* broomMagnet = nullptr;
        CollectLeavesBroomMover& broom = BuildBroom(root, variants, broomMagnet);
        broom.SetInputManager(&input);
        broom.SetCamera(manager.Camera);
        // Mover and manager share this one magnet: the mover switches it on at the first touch,
        // the manager gives it the leaf count and listens to its events.
        broom.SetBaseMagnet(base);
        manager.SetCharacterMover(&broom);
        manager.SetBroomMagnet(broomMagnet);
        manager.SetBaseMagnet(base);
        manager.SetLevelPrefabs(MakeLevelPrefabs());

        for (int variant = 0; variant < kToolVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = BroomIcon(variant);
        manager.ToolSetHandler = engine::Ref<ToolSetHandler>(
            AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);
        // Stored inactive once all references are set; the broom reacts to input only after the
        // manager initialises it.
        rootObject.SetActive(false);
    });
}

}  // namespace game::collectgarbage
