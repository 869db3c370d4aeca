#pragma once
// A tool picker icon drawn in code (IconPainter.h) from a few rounded strokes: each stroke is a capsule from `a`
// to `b` (icon units, 0..1, origin bottom-left) of `radius`, painted in order over a white
// outline around the whole silhouette, antialiased.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace game::stage {

struct IconStroke {
    engine::Vector2 a;
    engine::Vector2 b;
    float radius = 0.05f;
    engine::Color color;
};

std::shared_ptr<const engine::Sprite> PaintToolIcon(const std::string& name, const std::vector<IconStroke>& strokes,
                                                    int size = 128);

}  // namespace game::stage
