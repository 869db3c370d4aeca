#pragma once
// Drawing icons in code (the tool picker's, the scratch card's): signed distances of simple
// shapes in the icon's unit square (origin bottom left, 0..1), a coverage that antialiases their
// edges over about a texel, and the icon itself from a function that colours each texel.
//
//     auto icon = shapes::PaintIcon("MopIcon", [](engine::Vector2 p, float texel) {
//         engine::Color c(0, 0, 0, 0);
//         shapes::Over(c, kYellow, shapes::Cover(shapes::CircleDistance(p, {0.5f, 0.5f}, 0.3f), texel));
//         return c;
//     });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace game::shapes {

float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
float CircleDistance(engine::Vector2 p, engine::Vector2 centre, float radius);
// A box of half extents `half` around `centre` with corners rounded by `radius`.
float RoundedBoxDistance(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half, float radius);
// A closed polygon through `corners` in order (convex or not, either winding; at least 3).
float PolygonDistance(engine::Vector2 p, const std::vector<engine::Vector2>& corners);

// Coverage of a shape at signed distance d (negative inside), antialiased over about a texel.
float Cover(float d, float texel);
// Paints `top` (opaque) over `c` with `coverage`.
void Over(engine::Color& c, const engine::Color& top, float coverage);

// A square icon of `size` texels whose texel at p (its centre, in the unit square) is colour(p, texel).
std::shared_ptr<const engine::Sprite> PaintIcon(
    const std::string& name, const std::function<engine::Color(engine::Vector2, float)>& colour,
    int size = 128);

}  // namespace game::shapes
