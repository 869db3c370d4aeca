#pragma once
// The toilet and the bathroom around it, built in code.
//
//   Bathroom         a mint tiled wall behind and a light wooden floor
//   Toilet           white porcelain: the bowl's outer shell on its foot, the rolled rim, a sky-blue
//                    seat and the low tank behind with its silver flush button
//     Bowl           the inside of the bowl, an oval surface of revolution from the water's edge
//                    up to the rim (BowlShape below), on kBowlLayer, with one paintable texture
//                    (kTextureSize texels square, seen from above: each texel has one place on the
//                    bowl) stained yellow-brown all over, and its two change counters:
//       GlimmexCounter   against the bowl wholly under cleaner: it falls as cleaner covers it
//       BrushCounter     against the bowl as the brush finds it (the reference is retaken when
//                        the cleaner stage ends): it rises as the brush scrubs
//     Water          the still water in the bottom
//
// The bowl's axis is the vertical line x = 0, z = kBowlAxisZ (under the brush's pivot), its rim at
// height kRimY. The thresholds of both tools are counts of a 512 x 512 texture; MappedTexels gives
// the texels the bowl's surface holds, which scale them.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Paintable.h"

namespace game::toiletcleaning {

inline constexpr int kBowlLayer = 10;
inline constexpr int kTextureSize = 256;
// The texel count the tools' thresholds were set for.
inline constexpr int kReferenceTexels = 512 * 512;
inline constexpr float kBowlAxisZ = -2.5f;
inline constexpr float kRimY = 5.0f;

inline const engine::Color kCleanerBlue{0.45f, 0.74f, 1.0f};
inline const engine::Color kPorcelain{1.0f, 1.0f, 1.0f};

inline constexpr const char* kBowlName = "Bowl";

// The inside of the bowl: an oval of half-width HalfWidth (x) and half-length HalfLength (z) at
// the rim, Depth deep, with the water's edge at WaterShare of the rim's size.
struct BowlShape {
    float HalfWidth = 2.1f;
    float HalfLength = 2.5f;
    float Depth = 1.7f;
    float WaterShare = 0.3f;

    // The surface's depth below the rim at `share` (0..1) of the way from the axis to the rim.
    float DropAt(float share) const;
};

inline const BowlShape kBowl{};

struct BowlParts {
    engine::Ref<engine::Paintable> paintable;
    engine::Ref<engine::ChangeCounter> glimmexCounter;
    engine::Ref<engine::ChangeCounter> brushCounter;
    int mappedTexels = 0;
};

void BuildBathroom(engine::ObjectBuilder& root);
// The toilet under `root`, named "Toilet".
BowlParts BuildToilet(engine::ObjectBuilder& root);

// A threshold of the 512 x 512 texture scaled to `mappedTexels`.
int ScaledThreshold(int referenceCount, int mappedTexels);

}  // namespace game::toiletcleaning
