/*
 * Builds the brush models from primitives and paints their icons from distance functions. Both
 * read the same table of looks, so a model and its icon agree in colours and in a round or square
 * head. An out-of-range variant takes the look of the nearest valid row.
 */
#include "minigames/brushingdishes/BrushTools.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::brushingdishes {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

struct BrushLook {
    Color head;
    Color bristles;
    Color handle;
    bool square;
};

// The row's index is the variant number, so the order must match the picker's variants, and a new
// row needs kBrushVariantCount raised with it.
const std::array<BrushLook, kBrushVariantCount> kLooks{{
    {{0.30f, 0.66f, 1.0f}, {0.96f, 0.97f, 1.0f}, {0.97f, 0.97f, 0.97f}, false},
    {{0.25f, 0.86f, 0.62f}, {0.98f, 0.92f, 0.55f}, {0.18f, 0.62f, 0.44f}, true},
    {{1.0f, 0.42f, 0.38f}, {1.0f, 0.95f, 0.85f}, {0.78f, 0.55f, 0.32f}, false},
}};

}  // namespace

engine::GameObject& BuildBrushModel(ObjectBuilder& brush, int variant) {
    const BrushLook& look = kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kBrushVariantCount - 1))];
    engine::GameObject* model = nullptr;
    brush.Child("BrushModel" + std::to_string(variant), [&](ObjectBuilder& m) {
        model = &m.Get();
        m.Child("Bristles", [&](ObjectBuilder& b) {
            // Half the 0.12 height, so the bristles span y 0 to 0.12 and their tips rest on the
            // origin. The head, centred at 0.17, starts at 0.12 when round and 0.11 when square,
            // which leaves no gap.
            b.At({0.0f, 0.06f, 0.0f});
            if (look.square)
                b.Apply(stage::Shape(P::RoundedBox({0.5f, 0.12f, 0.3f}, 0.04f, 3), look.bristles, 0.0f));
            else
                b.Apply(stage::Shape(P::Cylinder(0.2f, 0.12f, 28), look.bristles, 0.0f));
        });
        m.Child("Head", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.17f, 0.0f});
            if (look.square)
                b.Apply(stage::Shape(P::RoundedBox({0.54f, 0.12f, 0.34f}, 0.05f, 3), look.head, 0.4f));
            else
                b.Apply(stage::Shape(P::Cylinder(0.23f, 0.1f, 28), look.head, 0.4f));
        });
        m.Child("Handle", [&](ObjectBuilder& b) {
            b.At({0.3f, 0.42f, -0.22f}).Euler({-35.0f, 0.0f, -50.0f});
            b.Apply(stage::Shape(P::Capsule(0.06f, 0.75f, 16, 4), look.handle, 0.3f));
        });
        if (variant == 2) {
            m.Child("Band", [&](ObjectBuilder& b) {
                // The radius is 0.005 larger than the round head's 0.23; at an equal or smaller
                // radius the band would be hidden inside the head.
                b.At({0.0f, 0.2f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.235f, 0.03f, 28), Color(1.0f, 0.82f, 0.3f), 0.8f));
            });
        }
        m.Active(false);
    });
    // This relies on Child running its callback before it returns, since the callback sets the
    // pointer.
    return *model;
}

std::shared_ptr<const engine::Sprite> MakeBrushIcon(int variant) {
    const BrushLook& look = kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kBrushVariantCount - 1))];
    using stage::Cover;
    return stage::PaintIcon("BrushIcon" + std::to_string(variant), [&](engine::Vector2 p, float texel) {
        // These distances are negative inside a shape and positive outside; subtracting 0.06 gives
        // the segment its thickness.
        const float handle = stage::SegmentDistance(p, {0.5f, 0.5f}, {0.85f, 0.85f}) - 0.06f;
        const float head = look.square ? stage::RoundedBoxDistance(p, {0.38f, 0.4f}, {0.26f, 0.14f}, 0.05f)
                                       : (p - engine::Vector2(0.38f, 0.4f)).Magnitude() - 0.22f;
        // The maximum intersects two areas: the head shrunk by 0.04 and the part where p.y is at
        // least 0.36. In the round icon, (0.38, 0.4) gives max(-0.18, -0.04) = -0.04, inside;
        // (0.38, 0.3) gives max(-0.08, 0.06) = 0.06, outside, so the head's colour stays.
        const float bristles = std::max(head + 0.04f, 0.36f - p.y);
        const float all = std::min(handle, head);
        // The joint outline is widened by 0.035, which leaves a white rim around the brush. The
        // layers below go on from back to front, so the head covers the handle's end and the
        // bristles cover the head.
        Color c(1.0f, 1.0f, 1.0f, Cover(all - 0.035f, texel));
        stage::Over(c, look.handle, Cover(handle, texel));
        stage::Over(c, look.head, Cover(head, texel));
        stage::Over(c, look.bristles, Cover(bristles, texel));
        return c;
    });
}

}  // namespace game::brushingdishes
