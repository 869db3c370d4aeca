/*
 * Builds the bottle and brush models for each tool variant and paints the matching picker icons.
 * One colour table, kLooks, feeds all three builders, so a variant's index picks the same look for
 * its bottle, brush and icon. The skins share their geometry and differ in colour; each is added
 * to the returned list as it is built and then switched off, so the list index is the variant and
 * a caller has to activate one. Slanted parts are laid between two points by Rod, which works in
 * the y-z plane.
 */
#include "minigames/toiletcleaning/ToiletTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"
#include "minigames/toiletcleaning/ToiletModel.h"

namespace game::toiletcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Quaternion;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The entries of kLooks fill these fields by position, and all four have the same type, so
// reordering them would swap colours without a compile error.
struct ToolLook {
    Color bottle;
    Color cap;
    Color handle;
    Color bristles;
};

const std::array<ToolLook, kToolVariantCount> kLooks{{
    {{0.56f, 0.90f, 0.22f}, {0.22f, 0.48f, 1.0f}, {0.22f, 0.48f, 1.0f}, {0.30f, 0.90f, 0.80f}},
    {{1.0f, 0.48f, 0.40f}, {1.0f, 0.84f, 0.15f}, {1.0f, 0.45f, 0.38f}, {1.0f, 0.86f, 0.20f}},
    {{0.62f, 0.32f, 0.95f}, {1.0f, 0.80f, 0.22f}, {1.0f, 0.78f, 0.20f}, {1.0f, 0.48f, 0.75f}},
}};
const Color kLabel{0.98f, 0.98f, 0.96f};

// The rotation that turns a part's +y axis toward `direction` in the y-z plane.
Quaternion AlongYZ(const Vector3& direction) {
    // Takes the angle about x in degrees and ignores direction.x. Using atan2 keeps downward
    // directions right: the spout's (-0.36, -0.73) in y and z gives about -116 degrees, where a
    // plain quotient would point it up and back.
    return Quaternion::Euler({std::atan2(direction.z, direction.y) * 57.29578f, 0.0f, 0.0f});
}

// A cylinder from `a` to `b` (on the y-z plane) of `radius`.
void Rod(ObjectBuilder& parent, const std::string& name, const Vector3& a, const Vector3& b, float radius,
         const Color& color, float gloss) {
    const Vector3 d = b - a;
    parent.Child(name, [&](ObjectBuilder& r) {
        // The cylinder is centred on its object, so it sits at the midpoint and takes the full
        // distance as its length; the neck comes out about 0.48 long.
        r.At((a + b) * 0.5f).Rotation(AlongYZ(d));
        r.Apply(game::stage::Shape(P::Cylinder(radius, d.Magnitude(), 20), color, gloss));
    });
}

}  // namespace

// The brush's bristle head lies on the bowl's far wall when the yaw is 0, the handle from it
// through the pivot (the brush's object) and a little beyond.
namespace {
// The height is 0.9 below the rim, converted to the pivot's frame by subtracting the brush's
// active height. Moving the rim or the active position therefore keeps the head at the same depth
// in the bowl.
const Vector3 kHeadCentre{0.0f, kRimY - 0.9f - ToiletBrushController::kActivePosition.y, 1.35f};
// Not quite unit length, which does no harm because AlongYZ uses just its angle, about 61 degrees
// from upright.
const Vector3 kHeadAxis{0.0f, 0.48f, 0.88f};
constexpr float kHeadLength = 1.5f;
constexpr float kHeadRadius = 0.36f;
}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildBottleSkins(ObjectBuilder& bottle) {
    std::vector<engine::Ref<engine::GameObject>> skins;
    for (int v = 0; v < kToolVariantCount; ++v) {
        const ToolLook& look = kLooks[static_cast<std::size_t>(v)];
        bottle.Child("Bottle_" + std::to_string(v), [&](ObjectBuilder& s) {
            skins.emplace_back(s.Get());
            s.Child("Body", [&](ObjectBuilder& b) {
                b.Apply(game::stage::Shape(P::RoundedBox({0.95f, 1.35f, 0.62f}, 0.28f, 5), look.bottle, 0.6f));
            });
            s.Child("Label", [&](ObjectBuilder& b) {
                // The body's front face is at z = -0.31, so the label stands 0.025 proud of it,
                // and the stripe in turn 0.015 proud of the label.
                b.At({0.0f, -0.08f, -0.32f}).Apply(game::stage::Shape(P::RoundedBox({0.7f, 0.55f, 0.03f}, 0.08f, 3), kLabel, 0.3f));
                b.Child("Stripe", [&](ObjectBuilder& st) {
                    st.At({0.0f, 0.0f, -0.02f}).Apply(game::stage::Shape(P::Box({0.62f, 0.14f, 0.02f}), look.cap, 0.3f));
                });
            });
            // The curved neck: up out of the shoulder, then forward and down to the nozzle.
            const Vector3 shoulder{0.0f, 0.62f, 0.0f};
            const Vector3 bend{0.0f, 1.08f, -0.12f};
            Rod(s, "Neck", shoulder, bend, 0.16f, look.bottle, 0.6f);
            Rod(s, "Spout", bend, kNozzleTip, 0.11f, look.bottle, 0.6f);
            s.Child("Cap", [&](ObjectBuilder& b) {
                b.At(kNozzleTip).Apply(game::stage::Shape(P::Sphere(0.15f, 16, 10), look.cap, 0.7f));
            });
            s.Child("Collar", [&](ObjectBuilder& b) {
                // Wider than both rods that meet here (0.2 against 0.16 and 0.11), so it hides the
                // corner between them.
                b.At(bend).Apply(game::stage::Shape(P::Sphere(0.2f, 16, 10), look.cap, 0.7f));
            });
            s.Active(false);
        });
    }
    return skins;
}

std::vector<engine::Ref<engine::GameObject>> BuildBrushSkins(ObjectBuilder& brush) {
    std::vector<engine::Ref<engine::GameObject>> skins;
    // Points from the head to the pivot at the origin. The head's z offset of 1.35 keeps this
    // vector from being zero, so it can be normalized.
    const Vector3 up = (Vector3::zero - kHeadCentre).Normalized();
    const Vector3 gripTop = up * 1.2f;
    for (int v = 0; v < kToolVariantCount; ++v) {
        const ToolLook& look = kLooks[static_cast<std::size_t>(v)];
        brush.Child("Brush_" + std::to_string(v), [&](ObjectBuilder& s) {
            skins.emplace_back(s.Get());
            // Both ends lie on the line through the pivot, so the handle turns about a point on
            // itself. It starts 0.3 from the head's centre, inside the bristles' radius of 0.36,
            // and ends 1.2 past the pivot.
            Rod(s, "Handle", kHeadCentre + up * 0.3f, gripTop, 0.1f, look.handle, 0.55f);
            s.Child("Knob", [&](ObjectBuilder& b) {
                b.At(gripTop).Apply(game::stage::Shape(P::Sphere(0.2f, 16, 10), look.handle, 0.6f));
            });
            s.Child("Head", [&](ObjectBuilder& h) {
                h.At(kHeadCentre).Rotation(AlongYZ(kHeadAxis));
                h.Apply(game::stage::Shape(P::Capsule(kHeadRadius, kHeadLength, 20, 6), look.bristles, 0.1f));
                // As a child of the head it inherits the tilt and needs no rotation of its own.
                h.Child("Core", [&](ObjectBuilder& c) {
                    c.Apply(game::stage::Shape(P::Cylinder(0.12f, kHeadLength + 0.2f, 12), look.handle, 0.5f));
                });
            });
            s.Active(false);
        });
    }
    return skins;
}

std::shared_ptr<const engine::Sprite> MakeToolIcon(int variant) {
    // An index outside the range takes the nearest look: -1 uses variant 0 and 5 uses variant 2.
    // The sprite's name keeps the number as passed.
    const ToolLook& look = kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kToolVariantCount - 1))];
    return game::stage::PaintToolIcon("ToiletToolIcon" + std::to_string(variant),
                                      {
                                          {{0.28f, 0.84f}, {0.56f, 0.42f}, 0.055f, look.handle},
                                          {{0.54f, 0.40f}, {0.72f, 0.16f}, 0.15f, look.bristles},
                                      });
}

}  // namespace game::toiletcleaning
