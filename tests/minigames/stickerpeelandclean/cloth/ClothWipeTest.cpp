// Wiping the built dirty surface for real: the painting kit counts the grime the level starts
// with, one stroke leaves most of it, and a player sweeping the surface row by row with the cloth
// (strokes through the input simulator) brings the count under the threshold and ends the stage
// in a few dozen strokes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/minigames/stickerpeelandclean/cloth/ClothRig.h"

namespace game::stickerpeelandclean::test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPixelsPerFrame = 22.0f;  // a brisk wipe

// A player who looks at where the cloth is and strokes it toward the next point of a sweep over
// the box, row by row. A stroke stays on the screen: it starts at the edge opposite its direction.
class SweepingPlayer {
public:
    explicit SweepingPlayer(const PeelAndCleanClothController& cloth) {
        const float rowStep = 0.3f;
        bool right = true;
        for (float z = cloth.MaxY; z >= cloth.MinY - 1e-4f; z -= rowStep, right = !right) {
            _points.push_back({right ? cloth.MinX : cloth.MaxX, 0.0f, z});
            _points.push_back({right ? cloth.MaxX : cloth.MinX, 0.0f, z});
        }
    }

    // Plays one stroke; false once the sweep is done.
    bool Stroke(ClothRig& rig) {
        if (_next >= _points.size()) return false;
        const Vector3 at = rig.ClothPosition();
        const Vector3 to = _points[_next];
        // Away from the box's edges a drag event moves the cloth step x pixels x frame time x smooth.
        const float pixelsPerUnit = 1.0f / (rig.cloth->StepSize() * kFrame * rig.cloth->Smooth());
        Vector2 pixels((to.x - at.x) * pixelsPerUnit, (to.z - at.z) * pixelsPerUnit);
        pixels.x = engine::Mathf::Clamp(pixels.x, -500.0f, 500.0f);
        pixels.y = engine::Mathf::Clamp(pixels.y, -900.0f, 900.0f);
        const Vector2 from(pixels.x >= 0 ? 20.0f : 520.0f, pixels.y >= 0 ? 30.0f : 930.0f);
        const int frames = std::max(2, static_cast<int>(std::ceil(pixels.Magnitude() / kPixelsPerFrame)));
        rig.fingers.Drag(0, from, from + pixels, frames);
        rig.world.Step(frames + 3);
        const Vector3 now = rig.ClothPosition();
        if (std::hypot(now.x - to.x, now.z - to.z) < 0.05f) ++_next;
        return true;
    }

private:
    std::vector<Vector3> _points;
    std::size_t _next = 0;
};

TEST(ClothWipe, SweepingTheSurfaceEndsTheStageWhenLittleDirtIsLeft) {
    ClothRig rig;
    engine::ChangeCounter& dirt = rig.Counter();
    ASSERT_TRUE(dirt.IsCounted());
    const int start = dirt.Count();
    // 256 x 256 texels, grime over about 60 % of them.
    EXPECT_GT(start, 34000);
    EXPECT_LT(start, 44000);

    SweepingPlayer player(*rig.cloth);
    ASSERT_TRUE(player.Stroke(rig));
    EXPECT_EQ(rig.finishes, 0) << "one stroke is not a clean surface";
    EXPECT_GT(dirt.Count(), 20000);
    EXPECT_LT(dirt.Count(), start) << "the cloth cleans where it goes";

    int strokes = 1;
    while (rig.finishes == 0 && player.Stroke(rig)) ++strokes;
    ASSERT_EQ(rig.finishes, 1) << "the sweep ended with " << dirt.Count() << " dirty texels";
    EXPECT_LT(dirt.Count(), 5000);
    EXPECT_GT(strokes, 5);
    EXPECT_LT(strokes, 45);
    std::printf("[ wipe ] %d dirty texels at the start, %d left at the finish after %d strokes\n", start,
                dirt.Count(), strokes);
}

}  // namespace
}  // namespace game::stickerpeelandclean::test
