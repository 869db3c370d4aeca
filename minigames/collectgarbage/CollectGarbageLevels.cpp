/*
 * Builds the yards of the leaf-collecting game as prefabs. Layouts holds one row per level with
 * its name, leaf count, ground colour and a decor function; each prefab looks up its row and adds
 * ground, decor, hedges and leaves under its root. Positions are computed from the yard's size and
 * from indices, with no random source, so a level comes out the same each time it is built.
 */
#include "minigames/collectgarbage/CollectGarbageLevels.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/collectgarbage/CollectGarbageScene.h"
#include "minigames/collectgarbage/Magnets.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::collectgarbage {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The yard spans x -4 to 4 and z -3.5 to 5.5. Stones, patio joints, lawns and leaf rows use fixed
// numbers chosen for this area, so they do not follow a change here.
constexpr float kYardWidth = 8.0f, kYardLength = 9.0f, kYardCentreZ = 1.0f;

// What differs between levels; the ground's size, the hedges and the leaf shape are common to
// them.
struct Layout {
    const char* name;
    int leaves;
    Color ground;
    std::function<void(ObjectBuilder&)> decor;
};

const std::array<Color, 4> kLeafColors{
    {{0.82f, 0.46f, 0.16f}, {0.74f, 0.58f, 0.20f}, {0.62f, 0.30f, 0.14f}, {0.56f, 0.52f, 0.22f}}};

void Ground(ObjectBuilder& level, const Color& color) {
    level.Child("Ground", [&](ObjectBuilder& b) {
        b.At({0.0f, kGroundHeight, kYardCentreZ})
            .Apply(stage::Shape(P::Plane({kYardWidth, kYardLength}, 1, 1), color, 0.1f));
        // The visible plane has no thickness, so a separate box gives physics its floor. Its
        // centre is 0.25 down and it is 0.5 high, so its top is level with the plane. The extra 4
        // makes it reach 2 past each edge, under the hedges and beyond.
        b.Child("Solid", [](ObjectBuilder& s) {
            s.At({0.0f, -0.25f, 0.0f}).With<engine::BoxCollider>([](engine::BoxCollider& c) {
                c.SetSize({kYardWidth + 4.0f, 0.5f, kYardLength + 4.0f});
            });
        });
    });
    level.Child("Beyond", [](ObjectBuilder& b) {
        // Lying 0.02 lower keeps this larger plane from flickering through the yard's ground.
        b.At({0.0f, kGroundHeight - 0.02f, kYardCentreZ})
            .Apply(stage::Shape(P::Plane({40.0f, 40.0f}, 1, 1), Color(0.62f, 0.80f, 0.50f), 0.05f));
    });
}

void Hedges(ObjectBuilder& level) {
    const float hx = kYardWidth * 0.5f, hz = kYardLength * 0.5f, t = 1.0f, h = 0.6f;
    struct Hedge {
        const char* name;
        Vector3 at, size;
    };
    // Positions are relative to the yard's centre. Each hedge's inner face lies on the yard's
    // edge: the left one is centred at -4.5 and 1 thick, so it spans -5 to -4. The far and near
    // hedges are 2 * t wider than the yard to close the corners.
    const Hedge hedges[] = {
        {"HedgeFar", {0.0f, h * 0.5f, hz + t * 0.5f}, {kYardWidth + 2 * t, h, t}},
        {"HedgeNear", {0.0f, h * 0.5f, -hz - t * 0.5f}, {kYardWidth + 2 * t, h * 0.5f, t}},
        {"HedgeLeft", {-hx - t * 0.5f, h * 0.5f, 0.0f}, {t, h, kYardLength}},
        {"HedgeRight", {hx + t * 0.5f, h * 0.5f, 0.0f}, {t, h, kYardLength}},
    };
    for (const Hedge& hedge : hedges) {
        level.Child(hedge.name, [&](ObjectBuilder& b) {
            // Shape and collider share one size, so leaves are stopped where the hedge is seen.
            b.At(Vector3(0.0f, kGroundHeight, kYardCentreZ) + hedge.at)
                .Apply(stage::Shape(P::RoundedBox(hedge.size, 0.2f), Color(0.30f, 0.66f, 0.36f), 0.1f))
                .With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(hedge.size); });
        });
    }
}

void SteppingStones(ObjectBuilder& level) {
    for (int i = 0; i < 5; ++i) {
        level.Child("Stone_" + std::to_string(i), [i](ObjectBuilder& b) {
            // The sine moves the stones off a straight line: x is 0, 0.50, 0.55, 0.08 and -0.45
            // while z runs from -2.6 to 3.4 in steps of 1.5.
            b.At({0.6f * std::sin(static_cast<float>(i)), kGroundHeight + 0.01f,
                  -2.6f + 1.5f * static_cast<float>(i)})
                .Scale({1.0f, 1.0f, 0.75f})
                .Apply(stage::Shape(P::Cylinder(0.38f, 0.02f, 24), Color(0.90f, 0.90f, 0.86f), 0.2f));
        });
    }
}

void Patio(ObjectBuilder& level) {
    for (int i = 0; i < 2; ++i) {
        level.Child("Planter_" + std::to_string(i), [i](ObjectBuilder& b) {
            const float side = i == 0 ? -1.0f : 1.0f;
            // Half the planter's height is added to the ground height so that it stands on the
            // ground.
            b.At({side * 4.9f, kGroundHeight + 0.4f, -1.0f})
                .Apply(
                    stage::Shape(P::RoundedBox({0.8f, 0.8f, 0.8f}, 0.1f), Color(0.98f, 0.60f, 0.45f), 0.2f));
            b.Child("Flowers", [](ObjectBuilder& f) {
                // The ball of flowers reaches from 0.15 to 1.05 above the planter's centre, so its
                // lower part is sunk below the rim at 0.4.
                f.At({0.0f, 0.6f, 0.0f})
                    .Apply(stage::Shape(P::Sphere(0.45f, 16, 10), Color(1.0f, 0.80f, 0.30f), 0.1f));
            });
        });
    }
    // Joints fall at x = -3, -1, 1 and 3, and the loop below puts them at z = -2.5, -0.5, 1.5 and
    // 3.5. The extra 0.01 in each bound is slack for rounding in the float counter.
    for (float x = -3.0f; x <= 3.01f; x += 2.0f)
        level.Child("Joint", [x](ObjectBuilder& b) {
            // The strip spans 0.002 to 0.004 above the ground, clear of the plane so that the two
            // do not flicker.
            b.At({x, kGroundHeight + 0.003f, kYardCentreZ})
                .Apply(stage::Shape(P::Box({0.04f, 0.002f, kYardLength}), Color(0.80f, 0.82f, 0.86f), 0.1f));
        });
    for (float z = -2.5f; z <= 4.51f; z += 2.0f)
        level.Child("Joint", [z](ObjectBuilder& b) {
            b.At({0.0f, kGroundHeight + 0.003f, z})
                .Apply(stage::Shape(P::Box({kYardWidth, 0.002f, 0.04f}), Color(0.80f, 0.82f, 0.86f), 0.1f));
        });
}

void ParkPath(ObjectBuilder& level) {
    for (int side = -1; side <= 1; side += 2) {
        level.Child(side < 0 ? "LawnLeft" : "LawnRight", [side](ObjectBuilder& b) {
            // Each lawn covers 1.7 to 4 on its side, out to the yard's edge. The 3.4 between them
            // shows the level's ground colour, which forms the path.
            b.At({2.85f * static_cast<float>(side), kGroundHeight + 0.004f, kYardCentreZ})
                .Apply(stage::Shape(P::Plane({2.3f, kYardLength}, 1, 1), Color(0.58f, 0.82f, 0.46f), 0.1f));
        });
    }
    level.Child("Bench", [](ObjectBuilder& b) {
        b.At({-4.85f, kGroundHeight + 0.45f, 2.0f});
        b.Child("Seat", [](ObjectBuilder& s) {
            s.Apply(stage::Shape(P::RoundedBox({0.6f, 0.1f, 2.0f}, 0.04f), Color(0.36f, 0.62f, 0.95f), 0.3f));
        });
        b.Child("Back", [](ObjectBuilder& s) {
            // The back sits on the side away from the yard, so the bench faces the leaves.
            s.At({-0.25f, 0.35f, 0.0f})
                .Apply(
                    stage::Shape(P::RoundedBox({0.1f, 0.5f, 2.0f}, 0.04f), Color(0.36f, 0.62f, 0.95f), 0.3f));
        });
    });
}

// The array is built anew on each call and returned by value. Raising kLevelCount without adding a
// row leaves an entry with a null name and an empty decor function, and MakeLevelPrefabs would use
// both.
std::array<Layout, kLevelCount> Layouts() {
    return {{
        {"Ta", 24, {0.66f, 0.86f, 0.58f}, SteppingStones},
        {"Tb", 28, {0.90f, 0.91f, 0.93f}, Patio},
        {"Tc", 30, {0.96f, 0.88f, 0.70f}, ParkPath},
    }};
}

void BuildLeaf(ObjectBuilder& b, int i) {
    const Color& color = kLeafColors[static_cast<std::size_t>(i) % kLeafColors.size()];
    b.Child("Blade", [&](ObjectBuilder& s) {
        // The scale flattens a ball of diameter 0.38 to about 0.06 high and 0.24 deep; the
        // collider below follows these sizes and must change with them.
        s.Scale({1.0f, 0.16f, 0.62f}).Apply(stage::Shape(P::Sphere(0.19f, 14, 8), color, 0.15f));
    });
    b.Child("Stem", [&](ObjectBuilder& s) {
        // The quarter turn lays the upright cylinder along x. It then spans -0.28 to -0.16 and so
        // runs into the blade, whose tip is at -0.19. The stem is outside the collider.
        s.At({-0.22f, 0.0f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Cylinder(0.012f, 0.12f, 6), Color(0.45f, 0.30f, 0.15f), 0.1f));
    });
    b.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({0.38f, 0.05f, 0.24f}); });
    // The high drag values make a leaf lose speed and spin soon after a force stops acting on it.
    b.With<engine::Rigidbody>([](engine::Rigidbody& r) {
        r.SetMass(1.0f);
        r.SetDrag(2.5f);
        r.SetAngularDrag(3.0f);
    });
    b.With<Collectibles>();
}

void BuildLeaves(ObjectBuilder& level, int count) {
    level.Child("Leaves", [count](ObjectBuilder& leaves) {
        // Rows across the yard from the near end up to short of the bag, jittered.
        const int columns = 6;
        // Rounds up so that a part-filled row counts: 24 leaves give 4 rows, 28 give 5 with 4
        // leaves in the last.
        const int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            const int row = i / columns, column = i % columns;
            // Sine and cosine of large multiples of the index scatter the leaves irregularly but
            // repeatably, by at most 0.28 in x (0.35 x 0.8) and 0.3 in z.
            const float jx = std::sin(static_cast<float>(i) * 12.9898f) * 0.35f;
            const float jz = std::cos(static_cast<float>(i) * 78.233f) * 0.3f;
            const float x = -2.5f + 1.0f * static_cast<float>(column) + jx * 0.8f;
            // The rows share a depth of 4.3 whatever their number: 4 rows are about 1.43 apart, 5
            // rows 1.075. With jitter, z stays within -2.0 to 2.9. The max keeps a single row from
            // dividing by zero.
            const float z =
                -1.7f + 4.3f * static_cast<float>(row) / static_cast<float>(std::max(rows - 1, 1)) + jz;
            leaves.Child("Leaf_" + std::to_string(i), [&](ObjectBuilder& b) {
                // The height is about half the blade's thickness, so the leaf starts resting on
                // the ground. Each leaf turns 97 degrees further than the one before, wrapped at
                // 360: leaf 4 gets 388 - 360 = 28.
                b.At({x, kGroundHeight + 0.03f, z})
                    .Euler({0.0f, std::fmod(static_cast<float>(i) * 97.0f, 360.0f), 0.0f});
                BuildLeaf(b, i);
            });
        }
    });
}

}  // namespace

// The index is not checked, so callers must pass 0 to kLevelCount - 1.
int LeafCount(int index) {
    return Layouts()[static_cast<std::size_t>(index)].leaves;
}

std::vector<engine::Prefab> MakeLevelPrefabs() {
    std::vector<engine::Prefab> prefabs;
    for (int index = 0; index < kLevelCount; ++index) {
        prefabs.emplace_back(std::string("Yard_") + Layouts()[static_cast<std::size_t>(index)].name,
                             [index](engine::GameObject& rootObject) {
                                 const Layout layout = Layouts()[static_cast<std::size_t>(index)];
                                 ObjectBuilder level(rootObject);
                                 Ground(level, layout.ground);
                                 layout.decor(level);
                                 Hedges(level);
                                 BuildLeaves(level, layout.leaves);
                             });
    }
    return prefabs;
}

}  // namespace game::collectgarbage
