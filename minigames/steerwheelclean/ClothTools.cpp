/*
 * Builds the wiping cloth's three looks twice: as 3D models for the scene and as flat icons for
 * the tool picker. Both sides take their colours from kLooks by the same variant index, so a model
 * and its icon match. The models come from small per-variant builders that BuildClothModels calls
 * in turn, while MakeClothIcon draws its shapes per pixel from distance functions.
 */
#include "minigames/steerwheelclean/ClothTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::steerwheelclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Primitives::RoundedBox;
using engine::Vector3;

namespace {

struct ClothLook {
    Color main;
    Color accent;
};

// Indexed by variant, so the row order must follow the branches in BuildClothModels and
// MakeClothIcon. If kClothVariantCount grows without a new row here, the code still compiles and
// the extra look gets default colours.
const std::array<ClothLook, kClothVariantCount> kLooks{{
    {{0.50f, 0.42f, 1.0f}, {0.66f, 0.60f, 1.0f}},   // violet microfibre, lighter fold
    {{1.0f, 0.84f, 0.18f}, {0.24f, 0.72f, 0.36f}},  // yellow sponge, green scouring back
    {{1.0f, 0.36f, 0.64f}, {1.0f, 0.62f, 0.80f}},   // hot-pink mitt, pale cuff
}};

void MicrofibreCloth(ObjectBuilder& m, const ClothLook& look) {
    m.Child("Pad", [&](ObjectBuilder& b) {
        b.Apply(stage::Shape(RoundedBox({0.46f, 0.36f, 0.05f}, 0.025f, 3), look.main, 0.05f));
    });
    // The pad's front face is at z = -0.025 and the fold spans -0.05 to -0.02, so it sinks in
    // slightly and leaves no gap. Turned by 45 degrees, its corner reaches x = 0.27, past the
    // pad's edge at 0.23.
    m.Child("Fold", [&](ObjectBuilder& b) {
        b.At({0.13f, 0.1f, -0.035f})
            .Euler({0.0f, 0.0f, 45.0f})
            .Apply(stage::Shape(RoundedBox({0.2f, 0.2f, 0.03f}, 0.015f, 3), look.accent, 0.05f));
    });
}

void Sponge(ObjectBuilder& m, const ClothLook& look) {
    m.Child("Sponge", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.0f, -0.03f}).Apply(stage::Shape(RoundedBox({0.42f, 0.28f, 0.12f}, 0.05f, 4), look.main, 0.05f));
    });
    // The sponge ends at z = 0.03 (-0.03 + 0.06), exactly where this layer begins (0.05 - 0.02).
    // Changing either depth means moving the other part too.
    m.Child("ScourBack", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.0f, 0.05f}).Apply(stage::Shape(RoundedBox({0.42f, 0.28f, 0.04f}, 0.02f, 3), look.accent, 0.05f));
    });
    // A few pores on the face.
    const std::array<engine::Vector2, 5> pores{{{-0.12f, 0.06f}, {0.05f, 0.08f}, {0.14f, -0.05f}, {-0.04f, -0.07f},
                                               {-0.15f, -0.06f}}};
    for (const engine::Vector2 p : pores)
        m.Child("Pore", [&](ObjectBuilder& b) {
            // z = -0.09 is the sponge's front face, so half of each sphere shows as a bump.
            b.At({p.x, p.y, -0.09f})
                .Apply(stage::Shape(engine::Primitives::Sphere(0.018f, 10, 6), Color(0.85f, 0.66f, 0.1f), 0.0f));
        });
}

void Mitt(ObjectBuilder& m, const ClothLook& look) {
    m.Child("Hand", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.02f, 0.0f}).Apply(stage::Shape(RoundedBox({0.34f, 0.38f, 0.1f}, 0.045f, 4), look.main, 0.1f));
    });
    m.Child("Thumb", [&](ObjectBuilder& b) {
        b.At({-0.19f, 0.02f, 0.0f})
            .Euler({0.0f, 0.0f, 35.0f})
            .Apply(stage::Shape(engine::Primitives::Capsule(0.05f, 0.2f, 16, 4), look.main, 0.1f));
    });
    // Slightly wider and deeper than the hand (0.36 and 0.11 against 0.34 and 0.1), so the cuff's
    // faces stand proud of the hand's instead of coinciding with them.
    m.Child("Cuff", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.2f, 0.0f}).Apply(stage::Shape(RoundedBox({0.36f, 0.08f, 0.11f}, 0.035f, 3), look.accent, 0.1f));
    });
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildClothModels(ObjectBuilder& cloth) {
    std::vector<engine::Ref<engine::GameObject>> models;
    for (int variant = 0; variant < kClothVariantCount; ++variant) {
        cloth.Child("ClothModel" + std::to_string(variant), [&](ObjectBuilder& m) {
            const ClothLook& look = kLooks[static_cast<std::size_t>(variant)];
            if (variant == 0) MicrofibreCloth(m, look);
            if (variant == 1) Sponge(m, look);
            if (variant == 2) Mitt(m, look);
            m.Active(false);
            // The position in the list is the variant number; callers index it that way.
            models.emplace_back(m.Get());
        });
    }
    return models;
}

std::shared_ptr<const engine::Sprite> MakeClothIcon(int variant) {
    // The clamp keeps the table index in range: 7, for example, takes the last row.
    const ClothLook& look = kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kClothVariantCount - 1))];
    using stage::Cover;
    return stage::PaintIcon("ClothIcon" + std::to_string(variant), [&](engine::Vector2 p, float texel) {
        float body = 1.0f, accent = 1.0f;
        if (variant == 0) {
            body = stage::RoundedBoxDistance(p, {0.5f, 0.5f}, {0.32f, 0.25f}, 0.05f);
            // Distances are negative inside a shape, so max() intersects the body with the
            // half-plane x + y > 1.28. Point (0.75, 0.65) gives -0.12 and lies in the fold; the
            // centre (0.5, 0.5) gives 0.28 and does not.
            accent = std::max(body, (0.78f - p.x) + (0.70f - p.y) - 0.2f);
        } else if (variant == 1) {
            body = stage::RoundedBoxDistance(p, {0.5f, 0.52f}, {0.32f, 0.22f}, 0.08f);
            accent = std::max(body, 0.4f - p.y);
        } else {
            const float hand = stage::RoundedBoxDistance(p, {0.54f, 0.55f}, {0.22f, 0.26f}, 0.1f);
            const float thumb = stage::SegmentDistance(p, {0.3f, 0.5f}, {0.2f, 0.66f}) - 0.07f;
            body = std::min(hand, thumb);
            accent = stage::RoundedBoxDistance(p, {0.54f, 0.27f}, {0.23f, 0.06f}, 0.04f);
            // Joining the cuff to the body lets the white outline run around it as well.
            body = std::min(body, accent);
        }
        // Subtracting 0.035 grows the silhouette by that much, which leaves a white rim around it.
        // The layers go from back to front: the accent must come last or the main colour would
        // cover it.
        Color c(1.0f, 1.0f, 1.0f, Cover(body - 0.035f, texel));
        stage::Over(c, look.main, Cover(body, texel));
        stage::Over(c, look.accent, Cover(accent, texel));
        return c;
    });
}

}  // namespace game::steerwheelclean
