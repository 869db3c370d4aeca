/*
 * Turns a list of strokes into a sprite by handing PaintIcon a function that colours one point at
 * a time from its distances to the strokes.
 */
#include "minigames/shared/scene/ToolIcon.h"

#include <algorithm>
#include <limits>

#include "minigames/shared/scene/IconPainter.h"

namespace game::stage {

std::shared_ptr<const engine::Sprite> PaintToolIcon(const std::string& name, const std::vector<IconStroke>& strokes,
                                                    int size) {
    // The strokes are captured by value, so the painter does not depend on the caller's vector.
    return PaintIcon(
        name,
        [strokes](engine::Vector2 p, float texel) {
            std::vector<float> distances(strokes.size());
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < strokes.size(); ++i) {
                // Negative inside the stroke: a point 0.03 from the segment with radius 0.05 gives
                // -0.02.
                distances[i] = SegmentDistance(p, strokes[i].a, strokes[i].b) - strokes[i].radius;
                nearest = std::min(nearest, distances[i]);
            }
            // A white outline around the silhouette, then the strokes in order.
            engine::Color c(1.0f, 1.0f, 1.0f, Cover(nearest - 0.035f, texel));
            // Later strokes are laid over earlier ones, so the list order decides what is on top.
            for (std::size_t i = 0; i < strokes.size(); ++i) Over(c, strokes[i].color, Cover(distances[i], texel));
            return c;
        },
        size);
}

}  // namespace game::stage
