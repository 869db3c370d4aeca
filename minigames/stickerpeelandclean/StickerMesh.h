#pragma once
// The mesh of one sticker: a thin, flat cut-out lying in the local xz plane (top face up), built
// on a polar grid so that it bends smoothly, with four submeshes drawn by four materials:
//
//   0 the white die-cut border      2 the emblem in the middle
//   1 the sticker's printed colour  3 the paper back (the underside, seen while it curls)
//
// Blend shapes: 0 to 2 are rest placeholders (no movement), so that the curl sits at index 3
// where the sticker behaviour drives it; 3 "Curl" rolls the sticker up from its lifting edge (the
// side of +x, or of -x when `liftTowardsMinusX`) around the opposite edge, which stays down. A
// weight of 100 stands the lifting edge about upright and curled back over the sticker.

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace game::stickerpeelandclean {

enum class StickerOutline { Circle, Star, Flower, RoundedSquare };

struct StickerShape {
    StickerOutline outline = StickerOutline::Circle;
    engine::Vector2 size{0.5f, 0.5f};  // extent along x and z
    bool liftTowardsMinusX = false;
};

inline constexpr float kStickerThickness = 0.012f;

std::shared_ptr<engine::Mesh> MakeStickerMesh(const StickerShape& shape);

}  // namespace game::stickerpeelandclean
