#include "minigames/litterbox/ScoopBuild.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/litterbox/LitterBoxInputManager.h"
#include "minigames/litterbox/LitterBoxScene.h"
#include "minigames/litterbox/PoopScoopController.h"
#include "minigames/litterbox/SandVibrator.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::litterbox {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kScoopColor{0.98f, 0.40f, 0.36f};
const Color kSlotColor{0.62f, 0.20f, 0.20f};
const Color kGripColor{0.98f, 0.98f, 0.99f};

// The scoop's outline (body space): its origin is the middle of the back's front face, at the
// sand's height; the slotted plate runs forward from there to the front edge, with low side rims
// that taper off toward the front.
constexpr float kHalfWidth = 0.19f;
constexpr float kRim = 0.035f;
constexpr float kFrontZ = 0.31f;
constexpr float kBackThickness = 0.04f;
constexpr float kBladeHeight = 0.2f;  // the pushing parts' height (taller than they look)

void ScoopLook(ObjectBuilder& body) {
    const float midZ = kFrontZ * 0.5f;
    stage::Piece(body, "Plate", {0.0f, 0.007f, midZ}, P::RoundedBox({kHalfWidth * 2.0f, 0.014f, kFrontZ}, 0.006f),
                 kScoopColor, 0.5f);
    for (int i = 0; i < 4; ++i)
        stage::Piece(body, "Slot_" + std::to_string(i), {-0.09f + 0.06f * static_cast<float>(i), 0.0155f, midZ + 0.02f},
                     P::RoundedBox({0.022f, 0.004f, kFrontZ * 0.62f}, 0.002f), kSlotColor, 0.2f);
    for (int side : {-1, 1}) {
        body.Child(side < 0 ? "RimLeft" : "RimRight", [&](ObjectBuilder& b) {
            // Tall at the back, sinking toward the front edge.
            b.At({side * (kHalfWidth - kRim * 0.5f), 0.012f, midZ})
                .Euler({-7.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({kRim, 0.05f, kFrontZ}, 0.012f), kScoopColor, 0.5f));
        });
    }
    stage::Piece(body, "Back", {0.0f, 0.06f, -kBackThickness * 0.5f},
                 P::RoundedBox({kHalfWidth * 2.0f, 0.12f, kBackThickness}, 0.015f), kScoopColor, 0.5f);
    body.Child("Handle", [](ObjectBuilder& b) {
        b.At({0.0f, 0.2f, -0.26f})
            .Euler({-60.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Capsule(0.028f, 0.58f, 16, 4), kScoopColor, 0.5f));
    });
    body.Child("Grip", [](ObjectBuilder& b) {
        b.At({0.0f, 0.33f, -0.48f})
            .Euler({-60.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Capsule(0.042f, 0.2f, 16, 4), kGripColor, 0.4f));
    });
}

void BuildBlade(ObjectBuilder& level, engine::Ref<engine::Rigidbody>& blade) {
    level.Child(kBladeName, [&](ObjectBuilder& b) {
        b.Rotation(engine::Quaternion::Euler(0.0f, PoopScoopController::kBodyYaw, 0.0f));
        engine::PhysicMaterial slick;
        slick.friction = 0.1f;
        slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        const auto part = [&](const std::string& name, const Vector3& at, const Vector3& size) {
            b.Child(name, [&](ObjectBuilder& p) {
                p.At(at).With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                    c.SetSize(size);
                    c.SetMaterial(slick);
                });
            });
        };
        // The back, thicker behind than it looks so a quick scoop does not pass through a clump,
        // and two short corners that keep a clump against it; the front of the mouth is open, so
        // the scoop can slide across just behind a clump without touching it.
        part("Back", {0.0f, kBladeHeight * 0.5f, -0.04f}, {kHalfWidth * 2.0f, kBladeHeight, 0.08f});
        for (int side : {-1, 1})
            part(side < 0 ? "CornerLeft" : "CornerRight", {side * (kHalfWidth - 0.02f), kBladeHeight * 0.5f, 0.03f},
                 {0.04f, kBladeHeight, 0.06f});
        b.With<engine::Rigidbody>([&](engine::Rigidbody& r) {
            r.SetIsKinematic(true);
            r.SetUseGravity(false);
            blade = engine::Ref<engine::Rigidbody>(r);
        });
    });
}

}  // namespace

PoopScoopController& BuildPoopScoop(ObjectBuilder& level, const engine::Ref<LitterBoxInputManager>& input) {
    engine::Ref<engine::Rigidbody> blade;
    BuildBlade(level, blade);
    PoopScoopController* controller = nullptr;
    level.Child(kScoopName, [&](ObjectBuilder& tool) {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, body;
        tool.Child("Target", [&](ObjectBuilder& b) { target = engine::Ref<engine::Transform>(b.transform()); });
        tool.Child(kModelName, [&](ObjectBuilder& m) {
            // The model's frame is turned a quarter about y, so the tilt from the depth (about the
            // body's z) pitches the scoop, digging its nose into the sand on the player's side
            // and lifting it toward the drawer (its handle then clears the near wall), and the
            // tilt from the side (about x) rolls it.
            m.Euler({0.0f, 90.0f, 0.0f});
            model = engine::Ref<engine::GameObject>(m.Get());
            m.Child("PoopScoop", [&](ObjectBuilder& b) {
                // The tilt the first touch gives at the start (the last drag's target is the origin).
                const float mx = (kScoopXMin + kScoopXMax) * 0.5f, mz = (kScoopZMin + kScoopZMax) * 0.5f;
                b.Euler(PoopScoopController::TiltFor(0.0f, 0.0f, mx, mz, Vector3::zero));
                body = engine::Ref<engine::GameObject>(b.Get());
                // The scoop itself points along the body's -x, which is the world's z turned by the
                // body's yaw.
                b.Child("Shape", [](ObjectBuilder& shape) {
                    shape.Euler({0.0f, -90.0f, 0.0f});
                    ScoopLook(shape);
                });
            });
        });
        auto& vibrator = tool.Get().AddComponent<SandVibrator>();
        vibrator.AHAPFile = kSandAhap;
        tool.With<PoopScoopController>([&](PoopScoopController& c) {
            c.SetInputManager(input);
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetBounds(kScoopXMin, kScoopXMax, kScoopZMin, kScoopZMax);
            c.Vibrator = engine::Ref<SandVibrator>(vibrator);
            c.PoopScoop = body;
            c.SetBlade(blade);
            c.SetEnabled(false);
            controller = &c;
        });
    });
    return *controller;
}

}  // namespace game::litterbox
