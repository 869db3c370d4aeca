/*
 * Builds one playable level of the vacuum game from a table row: its surface, its litter and its
 * set of tools. BuildLevel picks a Layout, lets the row's surface function add the scenery, then
 * spreads the items and derives the tools' start and bounds from the same ellipse. Items and tools
 * are recorded in the level's HandheldLevelBehaviour, which the manager later reads. The row's top
 * height must agree with the collider its surface function creates, or items would start sunk in
 * or floating.
 */
#include "minigames/handheldcleaner/HandheldCleanerLevels.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/handheldcleaner/HandheldCleanerTools.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::handheldcleaner {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Each kind has its own mesh, palette and box size in BuildItem; a new kind needs a case there, or
// its size stays unset.
enum class Litter { CerealRing, Crumb, Seed, Confetti };

// One row of level data. The item area, the tool start and the mover's bounds are all computed
// from the centre and radii, so changing those moves them together.
struct Layout {
    const char* name;
    float top;               // world height of the surface's top
    float centreX, centreZ;  // the item area: an ellipse
    float radiusX, radiusZ;
    int itemCount;
    // Must not be empty, since the item index is taken modulo its length. Repeating a kind raises
    // its share: {CerealRing, Crumb, CerealRing} over 12 items gives 8 rings and 4 crumbs.
    std::vector<Litter> litter;  // kinds, taken in turn
    float spiralTurn;            // start angle of the spiral (radians), so layouts differ
    std::function<void(ObjectBuilder&)> surface;
};

// Palettes: the surfaces are light and calm, the litter warm and saturated against them.
const std::array<Color, 3> kCereal{{{1.0f, 0.58f, 0.12f}, {1.0f, 0.84f, 0.22f}, {0.98f, 0.45f, 0.62f}}};
const std::array<Color, 2> kCrumb{{{0.76f, 0.52f, 0.25f}, {0.60f, 0.40f, 0.20f}}};
const std::array<Color, 2> kSeed{{{0.24f, 0.20f, 0.16f}, {0.42f, 0.38f, 0.33f}}};
const std::array<Color, 5> kConfetti{{{1.0f, 0.36f, 0.40f},
                                      {0.20f, 0.78f, 0.45f},
                                      {0.25f, 0.55f, 1.0f},
                                      {1.0f, 0.80f, 0.10f},
                                      {0.70f, 0.35f, 0.95f}}};

// Wraps the index round the palette, so item 7 with five confetti colours gets colour 2. The index
// must not be negative, because it is cast to an unsigned type first.
template <std::size_t N>
const Color& Pick(const std::array<Color, N>& palette, int i) {
    return palette[static_cast<std::size_t>(i) % N];
}

// One item: its mesh, its box collider and its dynamic body, resting on the surface.
void BuildItem(ObjectBuilder& b, Litter kind, int i, float top) {
    Vector3 size;
    switch (kind) {
        case Litter::CerealRing:
            // The box encloses the ring: 2 * (0.097 + 0.038) = 0.27 across and 2 * 0.038 = 0.076
            // high.
            size = {0.27f, 0.076f, 0.27f};
            b.Apply(stage::Shape(P::Torus(0.097f, 0.038f, 24, 10), Pick(kCereal, i), 0.35f));
            break;
        case Litter::Crumb:
            size = {0.18f, 0.10f, 0.14f};
            b.Apply(stage::Shape(P::RoundedBox(size, 0.035f), Pick(kCrumb, i), 0.1f));
            break;
        case Litter::Seed:
            size = {0.22f, 0.09f, 0.09f};
            // The capsule is modelled upright and has to lie along x. Turning a child rather than
            // the item keeps the collider's long side, 0.22, on the item's own x axis.
            b.Child("Shape", [&](ObjectBuilder& s) {
                s.Euler({0.0f, 0.0f, 90.0f})
                    .Apply(stage::Shape(P::Capsule(0.045f, 0.22f, 16, 6), Pick(kSeed, i), 0.3f));
            });
            break;
        case Litter::Confetti:
            size = {0.19f, 0.025f, 0.19f};
            b.Apply(stage::Shape(P::RoundedBox(size, 0.01f), Pick(kConfetti, i), 0.2f));
            break;
    }
    b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
    b.With<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetMass(0.05f); });
    // Lifts the centre by half the item's height, plus a 0.002 gap so it does not start inside the
    // surface. A cereal ring on level 0 ends at 0.055 + 0.038 + 0.002 = 0.095. This counts on the
    // item having been placed at height 0.
    b.transform().SetPosition(b.transform().Position() + Vector3(0.0f, top + size.y * 0.5f + 0.002f, 0.0f));
}

// Items spread evenly over the ellipse on a sunflower spiral.
void BuildItems(ObjectBuilder& level, const Layout& layout, HandheldLevelBehaviour& behaviour) {
    level.Child("Items", [&](ObjectBuilder& items) {
        constexpr float kGoldenAngle = 2.39996323f;
        for (int i = 0; i < layout.itemCount; ++i) {
            // The square root gives equal areas equal numbers of items; without it they would
            // crowd the centre. With 12 items r runs from about 0.20 to 0.98, so item centres stay
            // inside the ellipse.
            const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(layout.itemCount));
            // Successive items turn by the golden angle, about 137.5 degrees, which keeps them
            // from lining up in spokes.
            const float a = layout.spiralTurn + kGoldenAngle * static_cast<float>(i);
            const Litter kind = layout.litter[static_cast<std::size_t>(i) % layout.litter.size()];
            items.Child("Item_" + std::to_string(i), [&](ObjectBuilder& b) {
                // The angle and r are scaled by the two radii separately, which stretches the
                // circle into the ellipse. The yaw only varies the look and is repeatable: item 3
                // gets 411 mod 360 = 51 degrees.
                b.Layer(kSuctionLayer)
                    .At({layout.centreX + layout.radiusX * r * std::cos(a), 0.0f,
                         layout.centreZ + layout.radiusZ * r * std::sin(a)})
                    .Euler({0.0f, std::fmod(static_cast<float>(i) * 137.0f, 360.0f), 0.0f});
                BuildItem(b, kind, i, layout.top);
                // The manager takes this list's size as the number of items to collect.
                behaviour.Collectables.emplace_back(b.Get());
            });
        }
    });
}

// A static collider box of `size` whose top is at the object's height + size.y / 2.
auto Solid(const Vector3& size) {
    // Captures the size by value, so the returned function does not depend on the argument's
    // lifetime.
    return [size](ObjectBuilder& b) {
        b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
    };
}

// Scenery only: it has no collider, so items rest on the Solid part of each surface.
void Floor(ObjectBuilder& level, float y, const Color& color) {
    level.Child("Floor", [&](ObjectBuilder& b) {
        b.At({0.0f, y, 2.0f}).Apply(stage::Shape(P::Plane({16.0f, 18.0f}, 1, 1), color, 0.1f));
    });
}

void RugSurface(ObjectBuilder& level) {
    Floor(level, 0.0f, {0.93f, 0.80f, 0.62f});  // light wood
    level.Child("RugBorder", [](ObjectBuilder& b) {
        b.At({0.0f, 0.02f, 0.4f})
            .Apply(
                stage::Shape(P::RoundedBox({4.1f, 0.04f, 3.2f}, 0.02f), Color(0.98f, 0.52f, 0.45f), 0.05f));
    });
    level.Child("Rug", [](ObjectBuilder& b) {
        b.At({0.0f, 0.03f, 0.4f})
            .Apply(stage::Shape(P::RoundedBox({3.8f, 0.05f, 2.9f}, 0.02f), Color(0.99f, 0.96f, 0.89f), 0.05f))
            .Apply(Solid({3.8f, 0.05f, 2.9f}));
    });
    for (int i = 0; i < 2; ++i) {
        level.Child("RugStripe_" + std::to_string(i), [i](ObjectBuilder& b) {
            // The stripe's top is at 0.058, just above the rug's 0.055, so the two faces do not
            // coincide and flicker.
            b.At({0.0f, 0.056f, i == 0 ? -0.85f : 1.65f})
                .Apply(stage::Shape(P::Box({3.5f, 0.004f, 0.09f}), Color(0.99f, 0.78f, 0.70f), 0.05f));
        });
    }
}

// The cushion alone is solid, and its top is 0.15 + 0.25 = 0.40 as in the table row. Backrest and
// bolsters are meshes without colliders.
void CarSeatSurface(ObjectBuilder& level) {
    Floor(level, -0.2f, {0.80f, 0.82f, 0.87f});
    const Color fabric{0.50f, 0.68f, 0.94f}, seam{0.40f, 0.58f, 0.86f};
    level.Child("Cushion", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.15f, 0.4f})
            .Apply(stage::Shape(P::RoundedBox({3.7f, 0.5f, 2.9f}, 0.16f), fabric, 0.1f))
            .Apply(Solid({3.7f, 0.5f, 2.9f}));
    });
    for (int i = 0; i < 3; ++i) {
        level.Child("Seam_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            // Seams at x -1.1, 0 and 1.1, rising 0.005 above the cushion to stay visible.
            b.At({-1.1f + 1.1f * static_cast<float>(i), 0.402f, 0.4f})
                .Apply(stage::Shape(P::Box({0.04f, 0.006f, 2.55f}), seam, 0.1f));
        });
    }
    level.Child("Backrest", [&](ObjectBuilder& b) {
        b.At({0.0f, 1.0f, 2.15f})
            .Euler({-12.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({3.7f, 2.0f, 0.6f}, 0.22f), fabric, 0.1f));
    });
    for (int side = -1; side <= 1; side += 2) {
        level.Child(side < 0 ? "BolsterLeft" : "BolsterRight", [&, side](ObjectBuilder& b) {
            // The bolster's inner side is at 2.1 - 0.275 = 1.825, slightly inside the cushion's
            // edge at 1.85, which closes the joint.
            b.At({2.1f * static_cast<float>(side), 0.3f, 0.4f})
                .Apply(stage::Shape(P::RoundedBox({0.55f, 0.8f, 2.9f}, 0.2f), seam, 0.1f));
        });
    }
}

// The solid top ends at 0.23 + 0.07 = 0.30, matching its row; the edge piece reaches 0.01 into it
// from below.
void TableSurface(ObjectBuilder& level) {        // a pale mint top on a sky-blue frame
    Floor(level, -0.9f, {0.93f, 0.82f, 0.66f});  // a wooden floor far below
    level.Child("TableTop", [](ObjectBuilder& b) {
        b.At({0.0f, 0.23f, 0.45f})
            .Apply(stage::Shape(P::RoundedBox({4.3f, 0.14f, 3.4f}, 0.05f), Color(0.84f, 0.95f, 0.90f), 0.45f))
            .Apply(Solid({4.3f, 0.14f, 3.4f}));
    });
    level.Child("TableEdge", [](ObjectBuilder& b) {
        b.At({0.0f, 0.12f, 0.45f})
            .Apply(stage::Shape(P::RoundedBox({4.2f, 0.1f, 3.3f}, 0.04f), Color(0.52f, 0.74f, 0.96f), 0.3f));
    });
}

// Rows are in level order and must number at least kLevelCount, because BuildLevel clamps its
// index to that constant and not to the list's size.
std::vector<Layout> Layouts() {
    using enum Litter;
    return {
        {"Na", 0.055f, 0.0f, 0.40f, 1.35f, 0.95f, 12, {CerealRing, Crumb, CerealRing}, 0.3f, RugSurface},
        {"Nb", 0.40f, 0.0f, 0.40f, 1.45f, 1.0f, 16, {Crumb, Seed, CerealRing, Seed}, 1.1f, CarSeatSurface},
        {"Nc",
         0.30f,
         0.0f,
         0.45f,
         1.5f,
         1.15f,
         20,
         {Confetti, CerealRing, Confetti, Confetti},
         2.0f,
         TableSurface},
    };
}

}  // namespace

HandheldLevelBehaviour& BuildLevel(ObjectBuilder& levels, int index, const engine::Ref<RelayInput>& input) {
    // Copied by value, since the list is a temporary that is gone after this statement. An index
    // of 5 builds the last level, -1 the first.
    const Layout layout =
        Layouts()[static_cast<std::size_t>(engine::Mathf::Clamp(index, 0, kLevelCount - 1))];
    HandheldLevelBehaviour* behaviour = nullptr;
    levels.Child(std::string("Level_") + layout.name, [&](ObjectBuilder& level) {
        behaviour = &level.Get().AddComponent<HandheldLevelBehaviour>();
        layout.surface(level);
        BuildItems(level, layout, *behaviour);

        // The mover's bounds cover the item area with a margin; the tools start bottom right.
        const ToolPlacement placement{
            {layout.centreX + layout.radiusX * 0.25f, layout.top + 0.1f,
             layout.centreZ - layout.radiusZ - 0.1f},
            layout.centreX - layout.radiusX - 0.15f,
            layout.centreX + layout.radiusX + 0.15f,
            layout.centreZ - layout.radiusZ - 0.15f,
            layout.centreZ + layout.radiusZ + 0.15f,
        };
        // For level 0 the tools start at x 0.34, y 0.155, z -0.65, with bounds of -1.5 to 1.5 in x
        // and -0.70 to 1.50 in z. The start thus lies 0.05 inside the near edge.
        level.Child("Tools", [&](ObjectBuilder& tools) {
            // Added in variant order, because the manager uses the selected tool's number as the
            // index into Tools.
            for (int variant = 0; variant < kToolVariantCount; ++variant)
                behaviour->Tools.emplace_back(BuildTool(tools, variant, placement, input));
        });
        // Levels wait inactive; the manager activates the one being played.
        level.Active(false);
    });
    return *behaviour;
}

}  // namespace game::handheldcleaner
