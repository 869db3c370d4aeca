/*
 * Assembles a cleanable room floor under one parent: a surround, the paintable plane, grout lines
 * and walls, built in that order by BuildDirtyFloor. BuildDirtyPlane does the paint setup and can
 * be used by itself on another builder; its result carries the paintable, the counter and the
 * starting count back to the caller. AddRestorePainter makes the tool side, and the two meet only
 * through the clean reference held by the paintable.
 */
#include "minigames/shared/scene/DirtyFloor.h"

#include <memory>
#include <string>

#include "engine/paint/Painter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::stage {

using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

DirtyPlane BuildDirtyPlane(ObjectBuilder& b, const engine::Vector2& size, const DirtLook& dirt, float gloss) {
    const DirtTextures textures = MakeDirtTextures(dirt);
    // White leaves the texture's own colours unchanged, so grime and clean surface show as
    // generated.
    std::shared_ptr<engine::Material> material = Lit(engine::Color(1.0f, 1.0f, 1.0f), gloss);
    material->SetMainTexture(textures.dirty);
    b.Apply(Shape(P::Plane(size, 1, 1), material));
    DirtyPlane plane;
    plane.paintable = &b.Get().AddComponent<engine::Paintable>();
    // The clean texture serves twice, as the target of Restore painting and as what the counter
    // compares with, so it must come from the same MakeDirtTextures call as the dirty one. The
    // counter is bound to the paintable and is therefore added after it.
    plane.paintable->SetReference(textures.clean);
    plane.counter = &b.Get().AddComponent<engine::ChangeCounter>();
    plane.counter->SetPaintable(plane.paintable);
    plane.dirtyTexels = textures.dirtyTexels;
    return plane;
}

namespace {

void GroutLines(ObjectBuilder& parent, const FloorLayout& layout) {
    // A zero or negative spacing would keep the loops below from ever reaching their end.
    if (layout.tile <= 0.0f) return;
    parent.Child("Grout", [&](ObjectBuilder& grout) {
        // The small lift keeps the lines from sharing the dirty plane's height, where the two
        // surfaces would flicker.
        grout.At(layout.centre + Vector3(0.0f, 0.004f, 0.0f));
        auto material = Lit(layout.grout, 0.1f);
        const float hx = layout.size.x * 0.5f, hz = layout.size.y * 0.5f;
        int i = 0;
        // Lines stand only between tiles, not on the floor's edges: a width of 6 with tile 1 gives
        // x = -2, -1, 0, 1, 2. The 1e-3 margin absorbs rounding in the repeated addition, which
        // could otherwise leave an extra line at the far edge.
        for (float x = -hx + layout.tile; x < hx - 1e-3f; x += layout.tile) {
            grout.Child("Line_" + std::to_string(i++), [&](ObjectBuilder& b) {
                b.At({x, 0.0f, 0.0f}).Apply(Shape(P::Box({0.035f, 0.002f, layout.size.y}), material));
            });
        }
        for (float z = -hz + layout.tile; z < hz - 1e-3f; z += layout.tile) {
            // The index runs on from the first loop, so names stay unique: a 6 by 6 floor has
            // Line_0 to Line_4, then Line_5 to Line_9.
            grout.Child("Line_" + std::to_string(i++), [&](ObjectBuilder& b) {
                b.At({0.0f, 0.0f, z}).Apply(Shape(P::Box({layout.size.x, 0.002f, 0.035f}), material));
            });
        }
    });
}

void Walls(ObjectBuilder& parent, const FloorLayout& layout) {
    const float hx = layout.size.x * 0.5f, hz = layout.size.y * 0.5f, t = layout.wallThickness;
    // Already includes the centre's height, which is why the placement below adds only the
    // centre's x and z. Walls stand on the floor: height 0.45 at centre.y 0 puts their middle at
    // 0.225.
    const float y = layout.centre.y + layout.wallHeight * 0.5f;
    struct Wall {
        const char* name;
        Vector3 at, size;
    };
    // Each wall is pushed out by half its thickness so its inner face meets the floor's edge: with
    // size 6 and thickness 0.35, the middle is at 3.175 and the inner face at 3. The far and near
    // walls are longer by two thicknesses (6.7) to close the corners.
    const Wall walls[] = {
        {"WallFar", {0.0f, y, hz + t * 0.5f}, {layout.size.x + 2 * t, layout.wallHeight, t}},
        {"WallNear", {0.0f, y, -hz - t * 0.5f}, {layout.size.x + 2 * t, layout.wallHeight, t}},
        {"WallLeft", {-hx - t * 0.5f, y, 0.0f}, {t, layout.wallHeight, layout.size.y}},
        {"WallRight", {hx + t * 0.5f, y, 0.0f}, {t, layout.wallHeight, layout.size.y}},
    };
    for (const Wall& w : walls) {
        parent.Child(w.name, [&](ObjectBuilder& b) {
            b.At(Vector3(layout.centre.x, 0.0f, layout.centre.z) + w.at)
                .Apply(Shape(P::RoundedBox(w.size, 0.06f), layout.wall, 0.3f))
                .With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(w.size); });
        });
    }
}

}  // namespace

DirtyPlane BuildDirtyFloor(ObjectBuilder& parent, const FloorLayout& layout) {
    parent.Child("Surround", [&](ObjectBuilder& b) {
        // Sits 0.01 below the dirty plane, so the plane covers it where they overlap; it reaches
        // 15 beyond the floor on each side.
        b.At(layout.centre - Vector3(0.0f, 0.01f, 0.0f))
            .Apply(
                Shape(P::Plane({layout.size.x + 30.0f, layout.size.y + 30.0f}, 1, 1), layout.surround, 0.1f));
    });
    DirtyPlane plane;
    parent.Child(kDirtyFloorName, [&](ObjectBuilder& b) {
        b.At(layout.centre);
        plane = BuildDirtyPlane(b, layout.size, layout.dirt);
    });
    GroutLines(parent, layout);
    Walls(parent, layout);
    return plane;
}

void AddRestorePainter(ObjectBuilder& b, float radius, float hardness) {
    b.With<engine::Painter>([&](engine::Painter& p) {
        p.SetMode(engine::BlendMode::Restore);
        p.SetRadius(radius);
        p.SetHardness(hardness);
        p.SetOpacity(1.0f);
    });
}

}  // namespace game::stage
