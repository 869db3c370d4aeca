/*
 * Builds one playable level out of a LevelLayout and holds the two lists of layouts.
 * MakeLevelPrefab wraps a copy of the layout in a prefab whose callback runs BuildLevel, which
 * makes the device, the cloth stage, the stickers and the landing colliders and hands the
 * references to the level manager. Badge, cloth and stickers take their place from SurfaceCentre,
 * so they stay stacked when a device height changes. The build helpers fill local pointers inside
 * ObjectBuilder callbacks and read them after the call, so they rely on those callbacks running at
 * once.
 */
#include "minigames/stickerpeelandclean/StickerPeelAndCleanLevels.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/stickerpeelandclean/PeelAndCleanComputerBehaviour.h"
#include "minigames/stickerpeelandclean/PeelAndCleanInputManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanLevelManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"
#include "minigames/stickerpeelandclean/cloth/ClothStage.h"

namespace game::stickerpeelandclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPhoneHeight = 0.14f;
constexpr float kLaptopHeight = 0.15f;
const Vector3 kPhoneSize{1.7f, kPhoneHeight, 3.4f};
const Vector3 kLaptopSize{2.3f, kLaptopHeight, 3.0f};
// The three lifts set the stacking order. On the phone the body ends at 0.14, the surface lies at
// 0.142 and the sticker's underside at 0.150. The glue mark's origin is at 0.146, but its drawn
// top faces sit half a sticker thickness higher, at 0.152, which is still below the sticker's top
// at 0.162.
constexpr float kSurfaceLift = 0.002f;  // the dirty surface above the body's top
constexpr float kMarkLift = 0.004f;     // the glue mark above the surface
constexpr float kStickerLift = 0.008f;  // the sticker's underside above the surface
const Color kStickerBorder{0.99f, 0.99f, 0.98f};
const Color kStickerBack{0.93f, 0.92f, 0.88f};

// Where the surface's centre lies on the device (the phone keeps its top end for the lenses).
Vector3 SurfaceCentre(DeviceType type) {
    // The phone's surface is 2.75 long, so a centre of -0.25 makes it run from z = -1.625 to 1.125
    // on a body that runs from -1.7 to 1.7. This has to be changed together with SurfaceSize.
    return type == DeviceType::Phone ? Vector3(0.0f, kPhoneHeight + kSurfaceLift, -0.25f)
                                     : Vector3(0.0f, kLaptopHeight + kSurfaceLift, -0.05f);
}

// Scales the colour channels towards black and keeps alpha: t = 0 changes nothing and t = 1 gives
// black. A channel of 0.56 with t = 0.25 becomes 0.42.
Color Darker(const Color& c, float t) {
    return Color(c.r * (1.0f - t), c.g * (1.0f - t), c.b * (1.0f - t), c.a);
}

// A collider the stickers slide off without sticking.
void SlipperyBox(ObjectBuilder& b, const Vector3& size, const Vector3& centre) {
    b.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.SetSize(size);
        c.SetCenter(centre);
        engine::PhysicMaterial slippery;
        slippery.friction = 0.0f;
        c.SetMaterial(slippery);
    });
}

// The device's origin is at its underside, so the parts are raised by half their height to stand
// on y = 0. The box collider belongs to the body; frame and lenses add shapes without asking for
// one here.
void BuildPhone(ObjectBuilder& device, const LevelLayout& layout) {
    device.Child("Body", [&](ObjectBuilder& b) {
        b.At({0.0f, kPhoneHeight * 0.5f, 0.0f})
            .Apply(stage::Shape(engine::Primitives::RoundedBox(kPhoneSize, 0.22f, 5), layout.body, 0.45f));
        SlipperyBox(b, kPhoneSize, Vector3::zero);
    });
    device.Child("Frame", [&](ObjectBuilder& b) {
        // The frame is 0.04 wider than the body but 0.03 lower. Its centre at 0.0588 and height of
        // 0.11 make it end at about 0.114, below the body's top at 0.14, so it shows as a rim
        // around the sides and does not reach the surface.
        b.At({0.0f, kPhoneHeight * 0.42f, 0.0f})
            .Apply(stage::Shape(
                engine::Primitives::RoundedBox(kPhoneSize + Vector3(0.04f, -0.03f, 0.04f), 0.24f, 5),
                layout.trim, 0.6f));
    });
    // The lens bump at the phone's far end, left.
    device.Child("Lenses", [&](ObjectBuilder& b) {
        // Half the bump's height of 0.05 is added to the phone's height, so the bump stands
        // exactly on the back, from 0.14 to 0.19.
        b.At({-0.38f, kPhoneHeight + 0.025f, 1.3f})
            .Apply(stage::Shape(engine::Primitives::RoundedBox({0.72f, 0.05f, 0.5f}, 0.12f, 4),
                                Darker(layout.body, 0.25f), 0.6f));
        for (int i = 0; i < 2; ++i) {
            b.Child("Lens" + std::to_string(i), [&](ObjectBuilder& lens) {
                lens.At({-0.16f + 0.32f * static_cast<float>(i), 0.03f, 0.0f})
                    .Apply(stage::Shape(engine::Primitives::Cylinder(0.11f, 0.03f, 24),
                                        Color(0.12f, 0.13f, 0.16f), 0.9f));
            });
        }
    });
}

void BuildLaptop(ObjectBuilder& device, const LevelLayout& layout) {
    // Base and lid share the total height: 0.0675 for the base and 0.0825 for the lid. Their sum
    // stays kLaptopHeight, on which SurfaceCentre relies.
    const float baseHeight = kLaptopHeight * 0.45f;
    device.Child("Base", [&](ObjectBuilder& b) {
        b.At({0.0f, baseHeight * 0.5f, 0.0f})
            .Apply(stage::Shape(
                engine::Primitives::RoundedBox({kLaptopSize.x, baseHeight, kLaptopSize.z}, 0.03f, 3),
                layout.trim, 0.5f));
    });
    device.Child("Body", [&](ObjectBuilder& b) {
        const float lid = kLaptopHeight - baseHeight;
        b.At({0.0f, baseHeight + lid * 0.5f, -0.02f})
            .Apply(stage::Shape(
                engine::Primitives::RoundedBox({kLaptopSize.x - 0.06f, lid, kLaptopSize.z - 0.06f}, 0.03f, 3),
                layout.body, 0.4f));
        // The box covers the whole laptop although it hangs on the lid. The lid's centre is half a
        // base height above the middle of the laptop, so that much is taken off again, and z =
        // 0.02 cancels the lid's own -0.02. With the extra 0.01 the box spans y from 0.01 to 0.16,
        // ending level with the stickers' undersides.
        SlipperyBox(b, {kLaptopSize.x, kLaptopHeight, kLaptopSize.z},
                    {0.0f, -baseHeight * 0.5f + 0.01f, 0.02f});
    });
    device.Child("Hinge", [&](ObjectBuilder& b) {
        // The turn of 90 degrees about z lays the upright cylinder along x, so its height becomes
        // the hinge's length: 2.3 * 0.8 = 1.84.
        b.At({0.0f, baseHeight, kLaptopSize.z * 0.5f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(engine::Primitives::Cylinder(0.05f, kLaptopSize.x * 0.8f, 16),
                                Darker(layout.trim, 0.35f), 0.5f));
    });
}

// A plain white badge in the middle of the back or lid, under the dirty surface: it shows once the
// surface is gone at the end.
void BuildBadge(ObjectBuilder& device, const LevelLayout& layout) {
    device.Child("Badge", [&](ObjectBuilder& b) {
        const Vector3 centre = SurfaceCentre(layout.device);
        // Half of kSurfaceLift puts the badge midway between the body's top and the dirty surface.
        // The gap is 0.002 and the disc 0.0005 thick, so it coincides with neither of them. A
        // thicker badge would show through the dirt.
        b.At({centre.x, centre.y - kSurfaceLift * 0.5f, centre.z})
            .Apply(
                stage::Shape(engine::Primitives::Cylinder(0.2f, 0.0005f, 32), Color(1.0f, 1.0f, 1.0f), 0.6f));
    });
}

// Intro: the device drops onto the desk with a small bounce; its last event opens the peeling.
// Finish: the phone hops and spins, the computer hops with a wiggle.
std::shared_ptr<engine::AnimatorController> DeviceController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto intro = std::make_shared<engine::AnimationClip>("Device_Intro");
    intro->SetCurve("", AnimatedProperty::LocalPositionY,
                    AnimationCurve({{0.0f, 2.6f}, {0.45f, 0.0f}, {0.58f, 0.1f}, {0.7f, 0.0f}}));
    intro->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve({{0.0f, -25.0f}, {0.55f, 0.0f}}));
    // The last position key is at 0.7, so the device has been at rest for 0.15 seconds when the
    // event fires. If the bounce gets longer, this time has to move with it.
    intro->AddEvent(0.85f, PeelAndCleanComputerBehaviour::kIntroEndEvent);

    auto phoneFinish = std::make_shared<engine::AnimationClip>("Device_PhoneFinish");
    phoneFinish->SetCurve(
        "", AnimatedProperty::LocalPositionY,
        AnimationCurve({{0.0f, 0.0f}, {0.35f, 0.3f}, {0.8f, 0.0f}, {0.9f, 0.04f}, {1.0f, 0.0f}}));
    // The spin ends at 0.8, the moment of the first landing, and the small second hop goes
    // straight up and down. A full 360 degrees ends in the pose it began with.
    phoneFinish->SetCurve("", AnimatedProperty::LocalEulerY,
                          AnimationCurve::EaseInOut(0.0f, 0.0f, 0.8f, 360.0f));

    auto computerFinish = std::make_shared<engine::AnimationClip>("Device_Finish");
    computerFinish->SetCurve("", AnimatedProperty::LocalPositionY,
                             AnimationCurve({{0.0f, 0.0f}, {0.3f, 0.3f}, {0.6f, 0.0f}}));
    // The wiggle swings to both sides and is back at 0 at 0.6, together with the landing, so the
    // computer ends flat on the desk.
    computerFinish->SetCurve(
        "", AnimatedProperty::LocalEulerZ,
        AnimationCurve({{0.0f, 0.0f}, {0.15f, 6.0f}, {0.3f, -6.0f}, {0.45f, 4.0f}, {0.6f, 0.0f}}));

    auto controller = std::make_shared<engine::AnimatorController>("Device");
    controller->AddTrigger("Finish");
    controller->AddTrigger("PhoneFinish");
    // An exit time of 1.0 lets the intro play to its end before Idle takes over, so the event near
    // its end is not cut off. Idle has no clip and serves as the resting state until a finish
    // trigger comes.
    controller->AddState("Intro", intro).AddTransition("Idle").ExitTime(1.0f);
    controller->AddState("Idle");
    controller->AddState("PhoneFinish", phoneFinish);
    controller->AddState("Finish", computerFinish);
    // These transitions start from whichever state is current. ToSelf(false) keeps a repeated
    // trigger from restarting a finish that is already playing.
    controller->AddAnyStateTransition("PhoneFinish").When("PhoneFinish").ToSelf(false);
    controller->AddAnyStateTransition("Finish").When("Finish").ToSelf(false);
    return controller;
}

// The ring of glue along the sticker's edge: the sticker's own outline, a little larger, of which
// only the border (submesh 0) is drawn, the one material given.
std::shared_ptr<engine::Mesh> GlueRing(const StickerLayout& s) {
    // The factor 1.04 lets the ring stick out by 2 % of the size on each side: for a sticker of
    // 0.62 that is about 0.012. The border submesh takes the rings whose outer share is above
    // 0.86, here 7/8 and 8/8, so the glue covers the outer quarter of the radius and the middle
    // stays free.
    std::shared_ptr<engine::Mesh> mesh = MakeStickerMesh({s.outline, s.size * 1.04f, false});
    // The mark lies flat for good, so the curl shapes that MakeStickerMesh adds are dropped.
    mesh->ClearBlendShapes();
    return mesh;
}

// Builds the glue mark first and the sticker second, because the sticker keeps a reference to its
// mark. `index` must be a valid position in layout.stickers; it also names both objects.
PeelAndCleanStickerBehaviour& BuildSticker(ObjectBuilder& device, const LevelLayout& layout, int index) {
    const StickerLayout& s = layout.stickers[static_cast<std::size_t>(index)];
    const Vector3 centre = SurfaceCentre(layout.device);
    // The layout's position is two-dimensional: its y runs along the device's z axis, and the
    // height comes from SurfaceCentre alone.
    const Vector3 spot = centre + Vector3(s.position.x, 0.0f, s.position.y);
    engine::GameObject* mark = nullptr;
    device.Child("Mark_" + std::to_string(index), [&](ObjectBuilder& b) {
        mark = &b.Get();
        const Color glue = Darker(layout.body, 0.12f);
        b.At(spot + Vector3(0.0f, kMarkLift, 0.0f))
            .Euler({0.0f, s.yaw, 0.0f})
            .Apply(stage::Shape(GlueRing(s), stage::Lit(glue, 0.1f)));
    });

    PeelAndCleanStickerBehaviour* sticker = nullptr;
    device.Child("Sticker_" + std::to_string(index), [&](ObjectBuilder& b) {
        // The mesh is centred on its thickness, so half of it is added to bring the underside, not
        // the middle, to kStickerLift.
        b.At(spot + Vector3(0.0f, kStickerLift + kStickerThickness * 0.5f, 0.0f))
            .Euler({0.0f, s.yaw, 0.0f})
            .Layer(kStickerLayer);
        auto& renderer = b.Get().AddComponent<engine::SkinnedMeshRenderer>();
        // The edge that lifts is the one opposite the push. A sticker pushed to the right passes
        // true, so its -x edge rises and rolls over towards +x while the +x edge stays down.
        renderer.SetSharedMesh(MakeStickerMesh({s.outline, s.size, s.burst == Direction::Right}));
        // The order has to match the submeshes of MakeStickerMesh: border, print, emblem, back.
        renderer.SetSharedMaterials({stage::Lit(kStickerBorder, 0.35f), stage::Lit(s.print, 0.5f),
                                     stage::Lit(s.emblem, 0.5f), stage::Lit(kStickerBack, 0.1f)});
        b.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
            // The box is thicker than the sticker by kStickerLift above and below: 0.016 + 0.012 =
            // 0.028. Its lower side therefore lies exactly on the dirty surface.
            c.SetSize({s.size.x, kStickerLift * 2.0f + kStickerThickness, s.size.y});
            engine::PhysicMaterial slick;
            slick.friction = 0.1f;
            c.SetMaterial(slick);
        });
        auto& body = b.Get().AddComponent<engine::Rigidbody>();
        body.SetMass(kStickerMass);
        // A kinematic body is not moved by gravity or contacts, so the sticker stays where it was
        // placed until this is switched off.
        body.SetIsKinematic(true);
        sticker = &b.Get().AddComponent<PeelAndCleanStickerBehaviour>();
        auto& input = b.Get().AddComponent<PeelAndCleanInputManager>();
        // Sticker and input manager need each other, so both components are added before either is
        // linked. The renderer and body set below are those of this same object.
        input.SetSticker(*sticker);
        sticker->SetSkinnedMesh(renderer);
        sticker->SetRigidbody(body);
        sticker->SetInputManager(input);
        sticker->SetBlendSpeed(s.blendSpeed);
        sticker->SetStickBackTime(s.stickBackTime);
        sticker->DirectionToBurst = s.burst;
        sticker->BackgroundOfSticker = engine::Ref<engine::GameObject>(mark);
    });
    return *sticker;
}

// Invisible desk-level catchers on both sides of the device, where pushed stickers land.
void BuildLanding(ObjectBuilder& level, const char* name, float side, float deviceHalfWidth) {
    level.Child(name, [&](ObjectBuilder& b) {
        constexpr float kWidth = 8.0f;
        // `side` is -1 or 1. The box begins flush with the device's side and reaches 8 outwards:
        // for the phone, from 0.85 to 8.85. Its centre lies half its height of 0.1 below
        // kDeskMatHeight, which brings the top to that height.
        b.At({side * (deviceHalfWidth + kWidth * 0.5f), kDeskMatHeight - 0.05f, 0.0f})
            .Tag(PeelAndCleanStickerBehaviour::kLandingTag)
            .With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                c.SetSize({kWidth, 0.1f, 12.0f});
                engine::PhysicMaterial grip;
                // High friction, in contrast to the device and the stickers, brings a landed
                // sticker to rest.
                grip.friction = 0.9f;
                c.SetMaterial(grip);
            });
    });
}

// The manager is added first because the device callback below fills in its references. Everything
// that has to move with the device's clips is a child of Device; the landings hang on the level's
// root, so they stay put while the device drops or hops.
void BuildLevel(engine::GameObject& root, const LevelLayout& layout) {
    ObjectBuilder level(root);
    auto& manager = root.AddComponent<PeelAndCleanLevelManager>();
    // Pushed stickers fly over the ones still stuck.
    engine::Physics::IgnoreLayerCollision(kStickerLayer, kStickerLayer);

    level.Child("Device", [&](ObjectBuilder& device) {
        auto& behaviour = device.Get().AddComponent<PeelAndCleanComputerBehaviour>();
        behaviour.DeviceType = layout.device;
        auto& animator = device.Get().AddComponent<engine::Animator>();
        animator.SetController(DeviceController());
        behaviour.Animator = engine::Ref<engine::Animator>(animator);
        manager.ComputerBehaviour = engine::Ref<PeelAndCleanComputerBehaviour>(behaviour);

        if (layout.device == DeviceType::Phone)
            BuildPhone(device, layout);
        else
            BuildLaptop(device, layout);

        ClothLayout cloth;
        cloth.surfaceCentre = SurfaceCentre(layout.device);
        cloth.surfaceSize = SurfaceSize(layout.device);
        cloth.dirt = layout.dirt;
        // Overrides whatever clean colour the layout's dirt carries, so the wiped parts match the
        // body around the surface. Setting dirt.clean in a layout has no effect.
        cloth.dirt.clean = layout.body;
        cloth.dirt.name = "Dirt_" + layout.name;
        cloth.paintBias = layout.paintBias;
        // The start is measured from the surface's centre and lies 0.35 inside its near edge:
        // -1.375 + 0.35 = -1.025 on the phone.
        cloth.clothStart = {0.0f, -cloth.surfaceSize.y * 0.5f + 0.35f};
        cloth.clothColor = layout.cloth;
        BuildBadge(device, layout);
        PeelAndCleanClothController& controller = BuildClothStage(device, cloth);
        manager.ClothController = engine::Ref<PeelAndCleanClothController>(controller);
        manager.SetDirtyPlane(controller.Color->gameObject());  // the counter sits on the surface

        // The manager's list keeps the layout's order, so entry i belongs to Sticker_i and Mark_i.
        for (int i = 0; i < static_cast<int>(layout.stickers.size()); ++i)
            manager.Stickers.emplace_back(BuildSticker(device, layout, i));
    });

    const float halfWidth = (layout.device == DeviceType::Phone ? kPhoneSize.x : kLaptopSize.x) * 0.5f;
    BuildLanding(level, "LandingLeft", -1.0f, halfWidth);
    BuildLanding(level, "LandingRight", 1.0f, halfWidth);
}

// Fills one entry of a layout's list. stickBackTime is not a parameter and keeps its default from
// StickerLayout.
StickerLayout Sticker(StickerOutline outline, Vector2 position, Vector2 size, float yaw, Color print,
                      Color emblem, float blendSpeed) {
    StickerLayout s;
    s.outline = outline;
    s.position = position;
    s.size = size;
    s.yaw = yaw;
    s.print = print;
    s.emblem = emblem;
    // The sign of x picks the side: x = -0.05 goes left, and x = 0 or 0.05 goes right. The landing
    // strips lie on these two sides.
    s.burst = position.x >= 0.0f ? Direction::Right : Direction::Left;
    s.blendSpeed = blendSpeed;
    return s;
}

// The bright sticker palette.
const Color kPink{1.0f, 0.36f, 0.62f};
const Color kLemon{1.0f, 0.87f, 0.22f};
const Color kLime{0.52f, 0.88f, 0.28f};
const Color kOrange{1.0f, 0.55f, 0.18f};
const Color kViolet{0.60f, 0.42f, 1.0f};
const Color kCyan{0.22f, 0.80f, 0.95f};
const Color kRed{0.97f, 0.28f, 0.30f};
const Color kWhite{1.0f, 1.0f, 1.0f};

// A light film of dust (the calibrated default coverage and threshold of the cloth stage).
stage::DirtLook DustFilm(std::uint32_t seed) {
    // Only the seed differs from the defaults, which gives each dusty level its own pattern with
    // the same amount of dirt.
    stage::DirtLook dirt;
    dirt.seed = seed;
    return dirt;
}

// Heavy, dark grime; the threshold scales with the coverage (about 13 % of the dirt left).
constexpr float kHeavyCoverage = 0.75f;
// A layout that uses this look also needs paintBias = kHeavyPaintBias. With the default bias the
// finish threshold would still be the one meant for the light film.
stage::DirtLook HeavyGrime(std::uint32_t seed) {
    stage::DirtLook dirt;
    dirt.coverage = kHeavyCoverage;
    dirt.dirtDark = Color(0.28f, 0.22f, 0.15f);
    dirt.dirtLight = Color(0.46f, 0.41f, 0.28f);
    dirt.featureTexels = 30.0f;
    dirt.seed = seed;
    return dirt;
}
// Scales in proportion to the coverage and takes the default coverage from DirtLook itself, so it
// follows when either value is changed.
const float kHeavyPaintBias =
    PeelAndCleanClothController::kDefaultPaintBias * kHeavyCoverage / stage::DirtLook{}.coverage;

}  // namespace

// Slightly smaller than the device, so a clean rim stays visible: 0.07 on each side of the phone's
// width of 1.7, and 0.05 on each side of the laptop's lid, which is 2.24 wide. Sticker positions
// in the layouts have to fit within half of these extents.
Vector2 SurfaceSize(DeviceType type) {
    return type == DeviceType::Phone ? Vector2(1.56f, 2.75f) : Vector2(2.14f, 2.8f);
}

engine::Prefab MakeLevelPrefab(const LevelLayout& layout) {
    if (layout.stickers.empty()) {
        engine::log::Error("Sticker level '{}' lists no sticker: refused (its cloth stage could never start)",
                           layout.name);
        return {};
    }
    // The layout is captured by value, since the callback may run long after the caller's layout
    // is gone.
    return engine::Prefab("Level_" + layout.name,
                          [layout](engine::GameObject& root) { BuildLevel(root, layout); });
}

std::vector<LevelLayout> StickerLevelLayouts() {
    using enum StickerOutline;
    // Fields left out here, such as trim, cloth and paintBias, keep the defaults of LevelLayout.
    // The named fields must follow the order in which the struct declares them.
    LevelLayout a{
        .name = "Qa",
        .device = DeviceType::Phone,
        .body = {0.56f, 0.80f, 0.98f},
        .dirt = DustFilm(11),
        .stickers = {Sticker(Star, {-0.35f, 0.75f}, {0.62f, 0.62f}, 12.0f, kLemon, kWhite, 2.0f),
                     Sticker(Circle, {0.38f, 0.35f}, {0.58f, 0.58f}, 0.0f, kPink, kLemon, 2.0f),
                     Sticker(Flower, {-0.3f, -0.35f}, {0.6f, 0.6f}, -8.0f, kLime, kWhite, 2.0f),
                     Sticker(RoundedSquare, {0.32f, -0.85f}, {0.56f, 0.56f}, 10.0f, kViolet, kCyan, 2.0f)}};

    LevelLayout b{
        .name = "Qb",
        .device = DeviceType::Phone,
        .body = {0.58f, 0.90f, 0.76f},
        .cloth = {0.62f, 0.42f, 1.0f},
        .dirt = DustFilm(23),
        .stickers = {Sticker(Circle, {-0.4f, 0.95f}, {0.5f, 0.5f}, 0.0f, kOrange, kWhite, 2.0f),
                     Sticker(Star, {0.36f, 0.62f}, {0.6f, 0.6f}, -14.0f, kPink, kLemon, 2.0f),
                     Sticker(RoundedSquare, {-0.34f, 0.05f}, {0.55f, 0.55f}, 6.0f, kCyan, kWhite, 3.0f),
                     Sticker(Flower, {0.38f, -0.45f}, {0.58f, 0.58f}, 18.0f, kLemon, kOrange, 2.0f),
                     Sticker(Circle, {-0.3f, -0.95f}, {0.5f, 0.5f}, 0.0f, kRed, kWhite, 3.0f)}};

    // The laptop's wider surface takes x positions up to 0.65; on the phone, a sticker of this
    // size placed there would hang over the edge at 0.78.
    LevelLayout c{
        .name = "Qc",
        .device = DeviceType::Computer,
        .body = {0.94f, 0.95f, 0.97f},
        .trim = {0.72f, 0.76f, 0.82f},
        .cloth = {0.22f, 0.72f, 1.0f},
        .dirt = DustFilm(37),
        .stickers = {Sticker(Star, {-0.62f, 0.85f}, {0.6f, 0.6f}, 10.0f, kPink, kWhite, 2.0f),
                     Sticker(Circle, {0.6f, 0.9f}, {0.55f, 0.55f}, 0.0f, kLime, kLemon, 2.0f),
                     Sticker(Flower, {-0.05f, 0.2f}, {0.62f, 0.62f}, -10.0f, kOrange, kWhite, 2.0f),
                     Sticker(RoundedSquare, {-0.65f, -0.45f}, {0.55f, 0.55f}, -6.0f, kCyan, kViolet, 3.0f),
                     Sticker(Star, {0.62f, -0.35f}, {0.58f, 0.58f}, 20.0f, kViolet, kLemon, 2.0f),
                     Sticker(Circle, {0.05f, -0.95f}, {0.5f, 0.5f}, 0.0f, kRed, kWhite, 3.0f)}};
    return {a, b, c};
}

// Fewer, larger stickers with a lower blendSpeed than in the other list, so each one takes longer
// to curl. All three layouts pair HeavyGrime with kHeavyPaintBias.
std::vector<LevelLayout> ClothLevelLayouts() {
    using enum StickerOutline;
    LevelLayout a{.name = "Sa",
                  .device = DeviceType::Computer,
                  .body = {1.0f, 0.86f, 0.42f},
                  .trim = {0.95f, 0.95f, 0.93f},
                  .cloth = {0.22f, 0.72f, 1.0f},
                  .dirt = HeavyGrime(5),
                  .paintBias = kHeavyPaintBias,
                  .stickers = {Sticker(Flower, {-0.5f, 0.6f}, {0.8f, 0.8f}, 8.0f, kPink, kWhite, 1.5f),
                               Sticker(Circle, {0.5f, 0.1f}, {0.75f, 0.75f}, 0.0f, kCyan, kWhite, 1.5f),
                               Sticker(Star, {-0.4f, -0.7f}, {0.8f, 0.8f}, -12.0f, kLime, kLemon, 1.5f)}};

    LevelLayout b{
        .name = "Sb",
        .device = DeviceType::Phone,
        .body = {1.0f, 0.64f, 0.56f},
        .cloth = {0.22f, 0.72f, 1.0f},
        .dirt = HeavyGrime(17),
        .paintBias = kHeavyPaintBias,
        .stickers = {Sticker(Star, {0.3f, 0.7f}, {0.72f, 0.72f}, 14.0f, kLemon, kWhite, 1.5f),
                     Sticker(RoundedSquare, {-0.3f, -0.05f}, {0.7f, 0.7f}, -6.0f, kViolet, kWhite, 1.5f),
                     Sticker(Circle, {0.28f, -0.8f}, {0.68f, 0.68f}, 0.0f, kCyan, kPink, 1.5f)}};

    LevelLayout c{.name = "Sc",
                  .device = DeviceType::Phone,
                  .body = {0.78f, 0.72f, 1.0f},
                  .cloth = {1.0f, 0.82f, 0.18f},
                  .dirt = HeavyGrime(29),
                  .paintBias = kHeavyPaintBias,
                  .stickers = {Sticker(Circle, {-0.3f, 0.75f}, {0.7f, 0.7f}, 0.0f, kOrange, kLemon, 1.5f),
                               Sticker(Flower, {0.32f, 0.05f}, {0.74f, 0.74f}, 10.0f, kLime, kWhite, 1.5f),
                               Sticker(Star, {-0.28f, -0.75f}, {0.72f, 0.72f}, -16.0f, kPink, kWhite, 1.5f)}};
    return {a, b, c};
}

}  // namespace game::stickerpeelandclean
