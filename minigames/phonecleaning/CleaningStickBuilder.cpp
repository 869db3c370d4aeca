/*
 * Builds the stick's object tree and wires the controller and the trigger to the transforms they
 * move or fill. BuildCleaningStick makes the exit first, then the stick with its body and head,
 * and leaves the look and the bud to the two helpers. The returned pointers do not own anything:
 * the components belong to the objects they were added to.
 */
#include "minigames/phonecleaning/CleaningStickBuilder.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/phonecleaning/CP_StickController.h"
#include "minigames/phonecleaning/CP_StickInteractionController.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::phonecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Quaternion;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The stick's long axis in the turned-over root's space (x right, y down into the desk, z toward
// the camera): up, toward the camera and to the right in the world, so that on screen it runs
// from the bud down to the lower right, where the hand would be.
const Vector3 kAxis = Vector3(0.55f, -0.8f, 1.0f).Normalized();
constexpr float kShaftLength = 2.6f;
const Color kCotton{0.99f, 0.98f, 0.95f};

void BuildHeadLook(ObjectBuilder& head, const StickLook& look) {
    head.Child("Shaft", [&](ObjectBuilder& s) {
        // The shaft is centred at 0.2 + 1.3 = 1.5, so it runs from 0.2 to 2.8 along the head's up
        // axis and starts near the end of the bud.
        s.At({0.0f, 0.2f + kShaftLength * 0.5f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.055f, kShaftLength, 16), look.shaft, 0.7f));
        s.Child("Stripe", [](ObjectBuilder& stripe) {
            stripe.At({0.05f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.02f, kShaftLength * 0.92f, 0.035f}, 0.008f, 2), Color::white, 0.5f));
        });
    });
}

void BuildBud(ObjectBuilder& head, const StickLook& look, CP_StickInteractionController*& out) {
    head.Child("Bud", [&](ObjectBuilder& bud) {
        bud.Apply(stage::Shape(P::Capsule(kBudRadius, 0.56f, 18, 6), kCotton, 0.05f));
        // The trigger reaches 0.10 beyond the bud's 0.17 radius, so a piece is caught just before
        // the cotton visibly meets its centre.
        bud.With<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.SetRadius(kTriggerRadius);
            c.SetIsTrigger(true);
        });
        // Kinematic and without gravity, because the bud has to follow the head's transform and
        // not physical forces.
        bud.With<engine::Rigidbody>([](engine::Rigidbody& body) {
            body.SetUseGravity(false);
            body.SetIsKinematic(true);
        });
        std::vector<engine::Ref<engine::Transform>> points;
        for (int i = 0; i < look.points; ++i) {
            // Five points stand 72 degrees apart, at 20, 92, 164, 236 and 308 degrees. With no
            // points the loop is not entered, so nothing is divided by zero.
            const float angle = static_cast<float>(i) * (360.0f / static_cast<float>(look.points)) + 20.0f;
            const float rad = angle * engine::Mathf::Deg2Rad;
            // Within the loop this name hides the output parameter, which is assigned after the
            // loop.
            const Vector3 out(std::cos(rad), 0.0f, std::sin(rad));
            // Heights cycle through -0.14, 0 and 0.14, which staggers neighbouring pieces along
            // the bud.
            const float height = static_cast<float>(i % 3 - 1) * 0.14f;
            bud.Child("Point" + std::to_string(i), [&](ObjectBuilder& p) {
                p.At(out * (kBudRadius * 0.95f) + Vector3(0.0f, height, 0.0f)).Rotation(Quaternion::LookRotation(out));
                points.emplace_back(p.transform());
            });
        }
        auto& interaction = bud.Get().AddComponent<CP_StickInteractionController>();
        interaction.SetCollectPoints(std::move(points));
        interaction.LateFinish = look.lateFinish;
        out = &interaction;
    });
}

}  // namespace

BuiltStick BuildCleaningStick(ObjectBuilder& stage, const Vector3& surface, const StickLook& look) {
    BuiltStick built;
    stage.Child("StickRoot", [&](ObjectBuilder& root) {
        // The half turn about x flips y and z, so negative local y is above the phone; that is why
        // the rest and drag heights below are negated.
        root.At(surface).Euler({180.0f, 0.0f, 0.0f});
        root.Child("Exit", [](ObjectBuilder& exit) {
            // Upper right, off the phone, the stick lying down and pointing away.
            exit.At({2.6f, -1.6f, -3.4f}).Rotation(Quaternion::FromToRotation(Vector3::up, Vector3(1.0f, -0.35f, -0.6f)));
        });
        // The result is dereferenced unchecked, so the child above must be built first and keep
        // this exact name.
        engine::Transform& exit = *root.transform().Find("Exit");
        root.Child("Stick", [&](ObjectBuilder& s) {
            auto& stick = s.Get().AddComponent<CP_StickController>();
            built.stick = &stick;
            stick.SetBounds(-kBoxHalfX, kBoxHalfX, -kBoxHalfY, kBoxHalfY);
            stick.ReleasePos = {0.0f, -kReleaseHeight, 0.0f};
            stick.SelectPos = {0.0f, -kSelectHeight, 0.0f};
            // Needs ReleasePos to be set already. It gives about (2.17, -3.91, 3.95), and since
            // the offset follows kAxis the stick slides in along its own length.
            stick.InitPos = stick.ReleasePos + kAxis * 5.5f;
            stick.SetExitTransform(exit);
            s.Child("Body", [&](ObjectBuilder& body) {
                stick.SetContainer(body.transform());
                body.Child("Head", [&](ObjectBuilder& head) {
                    head.At(stick.InitPos).Rotation(Quaternion::FromToRotation(Vector3::up, kAxis));
                    stick.SetRotateContainer(head.transform());
                    BuildHeadLook(head, look);
                    BuildBud(head, look, built.interaction);
                });
            });
            s.Active(false);
        });
    });
    return built;
}

}  // namespace game::phonecleaning
