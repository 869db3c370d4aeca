/*
 * Builds the eraser models from primitive shapes and paints the matching picker icons from
 * distance functions. Models and icons use the same variant numbers and the same colours, so a
 * change to one variant has to be made in both BuildEraserModel and MakeEraserIcon.
 */
#include "minigames/cleanclassroom/EraserTools.h"

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/IconPainter.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::cleanclassroom {

using engine::Color;
using engine::ObjectBuilder;
namespace P = engine::Primitives;

namespace {
const Color kPink{1.0f, 0.55f, 0.66f};
const Color kBlue{0.30f, 0.55f, 1.0f};
const Color kWhite{0.97f, 0.97f, 0.97f};
const Color kYellow{1.0f, 0.84f, 0.20f};
const Color kSilver{0.80f, 0.84f, 0.90f};
}  // namespace

// Variants other than 0 and 1 get the pencil-top model. The returned reference is taken inside the
// Child callback, so it relies on that callback running before Child returns.
engine::GameObject& BuildEraserModel(ObjectBuilder& eraser, int variant) {
    engine::GameObject* model = nullptr;
    eraser.Child("EraserModel" + std::to_string(variant), [&](ObjectBuilder& m) {
        model = &m.Get();
        if (variant == 0) {
            m.Child("Block", [](ObjectBuilder& b) {
                // The centre sits at half the height, 0.18 / 2 = 0.09, which puts the underside at
                // y = 0.
                b.At({0.0f, 0.09f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.5f, 0.18f, 0.3f}, 0.05f, 3), kPink, 0.1f));
            });
        } else if (variant == 1) {
            m.Child("Blue", [](ObjectBuilder& b) {
                // Each half is 0.26 wide and its centre is 0.13 from the middle, so the two meet
                // at x = 0.
                b.At({-0.13f, 0.09f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.26f, 0.18f, 0.3f}, 0.04f, 3), kBlue, 0.2f));
            });
            m.Child("White", [](ObjectBuilder& b) {
                b.At({0.13f, 0.09f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.26f, 0.18f, 0.3f}, 0.04f, 3), kWhite, 0.2f));
            });
        } else {
            m.Child("Rubber", [](ObjectBuilder& b) {
                // The three parts stack without gaps: rubber from 0 to 0.2, sleeve from 0.2 to
                // 0.32, pencil from 0.32 to 0.78. Changing one height means moving the centres
                // above it.
                b.At({0.0f, 0.1f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.14f, 0.2f, 24), kPink, 0.1f));
            });
            m.Child("Sleeve", [](ObjectBuilder& b) {
                b.At({0.0f, 0.26f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.15f, 0.12f, 24), kSilver, 0.8f));
            });
            m.Child("Pencil", [](ObjectBuilder& b) {
                // Six segments give the pencil its hexagonal shaft.
                b.At({0.0f, 0.55f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.14f, 0.46f, 6), kYellow, 0.3f));
            });
        }
        m.Active(false);
    });
    return *model;
}

void BuildBoardEraserModel(ObjectBuilder& eraser) {
    eraser.Child("Felt", [](ObjectBuilder& b) {
        b.At({0.0f, 0.04f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.56f, 0.08f, 0.22f}, 0.03f, 3), Color(0.55f, 0.57f, 0.62f), 0.0f));
    });
    eraser.Child("Back", [](ObjectBuilder& b) {
        // The back starts at 0.13 - 0.06 = 0.07, slightly below the felt's top at 0.08, so no gap
        // shows between them.
        b.At({0.0f, 0.13f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.6f, 0.12f, 0.25f}, 0.05f, 3), Color(1.0f, 0.62f, 0.30f), 0.3f));
    });
}

std::shared_ptr<const engine::Sprite> MakeEraserIcon(int variant) {
    using stage::Cover;
    return stage::PaintIcon("EraserIcon" + std::to_string(variant), [variant](engine::Vector2 p, float texel) {
        // A distance of 1 lies far outside a shape, so parts a variant does not set paint nothing
        // and do not affect the minimum below.
        float a = 1.0f, b = 1.0f, c = 1.0f;
        Color ca = kPink, cb = kPink, cc = kPink;
        if (variant == 0) {
            a = stage::RoundedBoxDistance(p, {0.5f, 0.5f}, {0.32f, 0.18f}, 0.06f);
        } else if (variant == 1) {
            // The arguments are centre and half size: this half spans x 0.18 to 0.5 and the other
            // 0.5 to 0.82.
            a = stage::RoundedBoxDistance(p, {0.34f, 0.5f}, {0.16f, 0.18f}, 0.05f);
            b = stage::RoundedBoxDistance(p, {0.66f, 0.5f}, {0.16f, 0.18f}, 0.05f);
            ca = kBlue;
            cb = kWhite;
        } else {
            a = stage::RoundedBoxDistance(p, {0.5f, 0.22f}, {0.12f, 0.09f}, 0.04f);
            b = stage::RoundedBoxDistance(p, {0.5f, 0.36f}, {0.13f, 0.06f}, 0.01f);
            c = stage::RoundedBoxDistance(p, {0.5f, 0.64f}, {0.12f, 0.22f}, 0.01f);
            cb = kSilver;
            cc = kYellow;
        }
        // The smallest distance describes the union of the parts. Taking 0.035 off it grows that
        // union, which leaves a white rim around the whole icon and not around each part.
        const float all = std::min({a, b, c});
        Color out(1.0f, 1.0f, 1.0f, Cover(all - 0.035f, texel));
        // Later parts cover earlier ones, so where the pencil-top's sleeve (from y 0.30) overlaps
        // the rubber (up to 0.31), the sleeve wins.
        stage::Over(out, ca, Cover(a, texel));
        stage::Over(out, cb, Cover(b, texel));
        stage::Over(out, cc, Cover(c, texel));
        return out;
    });
}

}  // namespace game::cleanclassroom
