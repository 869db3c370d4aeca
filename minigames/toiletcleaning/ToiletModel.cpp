/*
 * Builds the room and the toilet from lathed and primitive shapes, and prepares what the two tools
 * are measured by. BuildToilet sets the shell, rim, water, seat and tank around one shared axis
 * and calls BuildBowl, which makes the stained texture, the paintable surface and two change
 * counters. The order inside BuildBowl matters: the paintable's texel map has to be ready before
 * CoveredReference can paint the cleaner's reference and count the mapped texels. That count goes
 * back in BowlParts for use with ScaledThreshold. The proportions in kBowl drive the bowl, shell,
 * rim, water and seat together.
 */
#include "minigames/toiletcleaning/ToiletModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/Lathe.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::toiletcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Fourteen steps give fifteen profile points; with WaterShare 0.3 each step moves the share by
// 0.05.
constexpr int kProfileSteps = 14;
constexpr int kSegments = 56;
// Texels within this many steps of the cleaner's colour read as covered (the squirt's soft edge).
constexpr int kCleanerTolerance = 24;
// Texels the brush moved by no more than this still read as the brush found them.
constexpr int kBrushTolerance = 16;

const Color kSeat{0.52f, 0.77f, 0.98f};
const Color kChrome{0.86f, 0.89f, 0.93f};
const Color kWall{0.70f, 0.90f, 0.84f};
const Color kWallLine{0.62f, 0.83f, 0.77f};
const Color kFloor{0.93f, 0.84f, 0.70f};
const Color kWater{0.62f, 0.86f, 0.96f};

// The stretch from circle to oval, 2.5 / 2.1 or about 1.19; the lathed meshes and the scaled tori
// and water share it, so their outlines stay parallel.
float ZScale() { return kBowl.HalfLength / kBowl.HalfWidth; }

// A surface of revolution stretched along z into the toilet's oval (its uvs stay those of the
// circle, so a texel still has one place).
std::shared_ptr<engine::Mesh> OvalLathe(const std::vector<Vector2>& profile) {
    std::shared_ptr<engine::Mesh> mesh = game::stage::Lathe(profile, kSegments);
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices) v.z *= ZScale();
    mesh->SetVertices(std::move(vertices));
    // Stretching along z alone leaves the circle's normals no longer square to the surface, and
    // the old bounds too short, so both are worked out again.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The inside: from the water's edge out to the rim (outward and up, so it faces up).
std::vector<Vector2> InsideProfile() {
    std::vector<Vector2> profile;
    for (int i = 0; i <= kProfileSteps; ++i) {
        // Runs from the water's edge to the rim: i = 0 gives 0.3, i = 7 gives 0.65 and i = 14
        // gives 1.
        const float share = kBowl.WaterShare + (1.0f - kBowl.WaterShare) * static_cast<float>(i) / kProfileSteps;
        // Heights are negative because the profile's origin is at the rim; the object itself is
        // placed at kRimY.
        profile.emplace_back(share * kBowl.HalfWidth, -kBowl.DropAt(share));
    }
    return profile;
}

// The outside: from the rim down to the foot on the floor (downward, so it faces out).
std::vector<Vector2> OutsideProfile() {
    const float w = kBowl.HalfWidth;
    // The top starts at 1.10 of the bowl's half-width, leaving a gap to the bowl's edge that the
    // rim covers. The last point lies kRimY below the rim, which puts the foot at world height 0,
    // level with the floor's top.
    return {{1.10f * w, 0.0f},   {1.13f * w, -0.35f}, {1.10f * w, -0.9f}, {0.98f * w, -1.7f},
            {0.80f * w, -2.6f},  {0.66f * w, -3.5f},  {0.62f * w, -4.4f}, {0.66f * w, -4.9f},
            {0.72f * w, -kRimY}};
}

// The bowl's texture: yellow-brown stains over an off-white base everywhere, so every texel the
// brush reaches changes when it scrubs.
game::stage::DirtTextures BowlTextures() {
    game::stage::DirtLook look;
    // At 256 by 256 the texture has 65536 texels, a quarter of kReferenceTexels, so even a fully
    // mapped texture needs scaled thresholds.
    look.width = kTextureSize;
    look.height = kTextureSize;
    look.clean = Color(0.86f, 0.80f, 0.62f);
    look.dirtDark = Color(0.36f, 0.27f, 0.15f);
    look.dirtLight = Color(0.60f, 0.52f, 0.30f);
    look.coverage = 0.6f;
    look.featureTexels = 16.0f;
    look.seed = 19;
    look.name = "ToiletBowlDirt";
    return game::stage::MakeDirtTextures(look);
}

// The bowl wholly under cleaner: the texels the bowl's surface holds in the cleaner's colour, the
// others (outside the oval, under the water) as they are, so they never count.
std::shared_ptr<engine::Texture2D> CoveredReference(const engine::Texture2D& dirty, const engine::TexelMap& map,
                                                    int& mappedTexels) {
    // Works on a copy, since the dirty texture is the one the bowl's material shows.
    auto covered = std::make_shared<engine::Texture2D>(dirty);
    std::vector<bool> mapped(static_cast<std::size_t>(dirty.Width() * dirty.Height()), false);
    const engine::Color32 blue(kCleanerBlue);
    // Flags texels by index instead of counting entries, so a texel listed twice would still count
    // once. The indices must belong to a texture of the same size as `dirty`.
    for (std::size_t i = 0; i < map.EntryCount(); ++i) mapped[map.TexelIndex(i)] = true;
    mappedTexels = 0;
    for (int y = 0; y < dirty.Height(); ++y)
        for (int x = 0; x < dirty.Width(); ++x)
            if (mapped[static_cast<std::size_t>(y * dirty.Width() + x)]) {
                covered->SetPixel32(x, y, blue);
                ++mappedTexels;
            }
    return covered;
}

void BuildBowl(ObjectBuilder& toilet, BowlParts& parts) {
    toilet.Child(kBowlName, [&](ObjectBuilder& b) {
        b.At({0.0f, kRimY, kBowlAxisZ}).Layer(kBowlLayer);
        const game::stage::DirtTextures dirt = BowlTextures();
        std::shared_ptr<engine::Material> material = game::stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.55f);
        material->SetMainTexture(dirt.dirty);
        b.Apply(game::stage::Shape(OvalLathe(InsideProfile()), material));
        // The mesh and its main texture are already applied at this point, ahead of Prepare and
        // the reading of the map.
        auto& paintable = b.Get().AddComponent<engine::Paintable>();
        parts.paintable = engine::Ref<engine::Paintable>(paintable);
        std::shared_ptr<engine::Texture2D> covered;
        if (paintable.Prepare() && paintable.Map()) {
            covered = CoveredReference(*dirt.dirty, *paintable.Map(), parts.mappedTexels);
        } else {
            // Without a map the reference is a plain copy of the stained texture and mappedTexels
            // stays 0, so a threshold scaled by it comes out as 0.
            covered = std::make_shared<engine::Texture2D>(*dirt.dirty);
        }
        b.Child("GlimmexCounter", [&](ObjectBuilder& c) {
            auto& counter = c.Get().AddComponent<engine::ChangeCounter>();
            counter.SetPaintable(&paintable);
            counter.SetReference(covered);
            counter.SetTolerance(kCleanerTolerance);
            parts.glimmexCounter = engine::Ref<engine::ChangeCounter>(counter);
        });
        b.Child("BrushCounter", [&](ObjectBuilder& c) {
            auto& counter = c.Get().AddComponent<engine::ChangeCounter>();
            counter.SetPaintable(&paintable);
            // No reference is set here: it depends on how the cleaner stage leaves the bowl, so it
            // has to be taken later.
            counter.SetTolerance(kBrushTolerance);
            parts.brushCounter = engine::Ref<engine::ChangeCounter>(counter);
        });
    });
}

}  // namespace

float BowlShape::DropAt(float share) const {
    // A share above 1 would make the base of the power negative, and a fractional power of that is
    // not a number. The drop is the full Depth at share 0 and 0 at the rim; at 0.3 it is 1.7 *
    // 0.91^0.8, about 1.58.
    const float s = engine::Mathf::Clamp01(share);
    return Depth * std::pow(1.0f - s * s, 0.8f);
}

int ScaledThreshold(int referenceCount, int mappedTexels) {
    // The product is taken in double because it can pass the range of int: 100000 * 40000 is 4
    // billion. Divided by 262144 and rounded, that gives 15259.
    return static_cast<int>(std::lround(static_cast<double>(referenceCount) * mappedTexels / kReferenceTexels));
}

void BuildBathroom(ObjectBuilder& root) {
    root.Child("Bathroom", [](ObjectBuilder& room) {
        room.Child("Floor", [](ObjectBuilder& b) {
            // Half the slab's thickness lies below its centre at -0.1, so the top surface is at
            // height 0.
            b.At({0.0f, -0.1f, -2.0f}).Apply(game::stage::Shape(P::Box({24.0f, 0.2f, 24.0f}), kFloor, 0.2f));
        });
        room.Child("Wall", [](ObjectBuilder& b) {
            b.At({0.0f, 7.0f, 2.9f}).Apply(game::stage::Shape(P::Box({24.0f, 14.0f, 0.2f}), kWall, 0.3f));
        });
        // Tile joints on the wall: thin raised lines in a slightly darker mint.
        for (int i = -5; i <= 5; ++i) {
            room.Child("TileLine", [i](ObjectBuilder& b) {
                // The wall's front face is at z = 2.8; a joint reaches from 2.78 to 2.80, so it
                // stands just proud and does not flicker against the wall.
                b.At({static_cast<float>(i) * 1.4f, 7.0f, 2.79f})
                    .Apply(game::stage::Shape(P::Box({0.05f, 14.0f, 0.02f}), kWallLine, 0.3f));
            });
        }
        // Rows start half a tile up, at 0.7, and end at 13.3, inside the wall's height of 14.
        for (int j = 0; j < 10; ++j) {
            room.Child("TileLine", [j](ObjectBuilder& b) {
                b.At({0.0f, 0.7f + static_cast<float>(j) * 1.4f, 2.79f})
                    .Apply(game::stage::Shape(P::Box({24.0f, 0.05f, 0.02f}), kWallLine, 0.3f));
            });
        }
    });
}

// The callbacks fill `parts` by reference, so this relies on Child running them before it returns.
BowlParts BuildToilet(ObjectBuilder& root) {
    BowlParts parts;
    root.Child("Toilet", [&](ObjectBuilder& toilet) {
        toilet.Child("Shell", [](ObjectBuilder& b) {
            b.At({0.0f, kRimY, kBowlAxisZ}).Apply(game::stage::Shape(OvalLathe(OutsideProfile()), kPorcelain, 0.6f));
        });
        // The ring spans about 2.04 to 2.32 from the axis before the stretch, which bridges the
        // bowl's edge at 2.1 and the shell's top at 2.31.
        toilet.Child("Rim", [](ObjectBuilder& b) {
            b.At({0.0f, kRimY, kBowlAxisZ})
                .Scale({1.0f, 0.8f, ZScale()})
                .Apply(game::stage::Shape(P::Torus(kBowl.HalfWidth * 1.04f, 0.14f, kSegments, 12), kPorcelain, 0.6f));
        });
        BuildBowl(toilet, parts);
        toilet.Child("Water", [](ObjectBuilder& b) {
            // Slightly wider than the bowl's opening (about 0.655 against 0.63), so the disc's
            // edge sinks into the bowl's wall and leaves no gap.
            const float radius = kBowl.WaterShare * kBowl.HalfWidth * 1.04f;
            b.At({0.0f, kRimY - kBowl.DropAt(kBowl.WaterShare) + 0.02f, kBowlAxisZ})
                .Scale({1.0f, 1.0f, ZScale()})
                .Apply(game::stage::Shape(P::Cylinder(radius, 0.04f, 40), kWater, 0.9f));
        });
        toilet.Child("Seat", [](ObjectBuilder& b) {
            b.At({0.0f, kRimY + 0.16f, kBowlAxisZ})
                .Scale({1.0f, 0.32f, ZScale()})
                .Apply(game::stage::Shape(P::Torus(kBowl.HalfWidth * 1.13f, 0.3f, kSegments, 14), kSeat, 0.45f));
        });
        // Just behind the oval's back edge: -2.5 + 2.5 * 1.12 = 0.3, which puts the tank's centre
        // at z = 1.3.
        const float hingeZ = kBowlAxisZ + kBowl.HalfLength * 1.12f;
        toilet.Child("Tank", [&](ObjectBuilder& tank) {
            tank.At({0.0f, kRimY + 0.3f, hingeZ + 1.0f});
            tank.Child("Body", [](ObjectBuilder& b) {
                b.Apply(game::stage::Shape(P::RoundedBox({4.2f, 2.0f, 1.3f}, 0.3f, 5), kPorcelain, 0.6f));
            });
            tank.Child("Top", [](ObjectBuilder& b) {
                b.At({0.0f, 1.05f, 0.0f}).Apply(game::stage::Shape(P::RoundedBox({4.4f, 0.2f, 1.45f}, 0.08f, 3), kPorcelain, 0.6f));
            });
            // The lid's top is at 1.15 in the tank's frame, so the button, 0.1 high and centred at
            // 1.2, rests on it.
            tank.Child("Flush", [](ObjectBuilder& b) {
                b.At({0.0f, 1.2f, 0.0f}).Apply(game::stage::Shape(P::Cylinder(0.28f, 0.1f, 32), kChrome, 0.9f));
            });
        });
    });
    return parts;
}

}  // namespace game::toiletcleaning
