#pragma once
// Paintable dirt on a flat surface, for the mini-games whose tool paints a floor clean.
//
// BuildDirtyPlane(b, size, dirt): on `b`, an upward plane of `size` (x, z) textured with
//   procedural grime over the clean colour (MakeDirtTextures), a Paintable that restores toward
//   the clean texture and a ChangeCounter against it, whose count is the number of texels still
//   dirty (DirtyTexels at the start, falling as the tool cleans).
// BuildDirtyFloor(parent, layout): a room floor under `parent`: the dirty plane (child
//   kDirtyFloorName) at layout.centre, a grid of thin grout lines drawn just above it (so the
//   clean floor reads as tiles; the lines are not painted), a wider floor beyond it, and low walls
//   with static box colliders around it that stop a tool driven by physics.
// AddRestorePainter(b, radius, hardness): the painting tool of a floor cleaner on `b`: a sphere
//   brush in Restore mode at full opacity.

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Paintable.h"
#include "minigames/shared/scene/DirtTexture.h"

namespace game::stage {

inline constexpr const char* kDirtyFloorName = "DirtyFloor";

struct DirtyPlane {
    engine::Paintable* paintable = nullptr;
    engine::ChangeCounter* counter = nullptr;
    int dirtyTexels = 0;
};

DirtyPlane BuildDirtyPlane(engine::ObjectBuilder& b, const engine::Vector2& size, const DirtLook& dirt,
                           float gloss = 0.15f);

struct FloorLayout {
    engine::Vector3 centre{0.0f, 0.0f, 0.0f};  // the centre of the dirty plane (its top)
    engine::Vector2 size{6.0f, 6.0f};          // the dirty plane's extent along x and z
    DirtLook dirt{};
    float tile = 1.0f;  // grout spacing (0: no grout lines)
    engine::Color grout{0.80f, 0.82f, 0.86f};
    engine::Color surround{0.86f, 0.84f, 0.80f};  // the floor beyond the dirty area
    engine::Color wall{0.98f, 0.62f, 0.52f};
    float wallHeight = 0.45f;
    float wallThickness = 0.35f;
};

DirtyPlane BuildDirtyFloor(engine::ObjectBuilder& parent, const FloorLayout& layout);

void AddRestorePainter(engine::ObjectBuilder& b, float radius, float hardness);

}  // namespace game::stage
