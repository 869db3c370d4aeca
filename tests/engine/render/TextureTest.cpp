/*
 * Pins down how textures track changes, read outside their bounds and reject bad sizes. Writes
 * grow a single dirty rectangle that TakeDirtyRect returns and clears, so the order of writes and
 * takes in the first test matters. The sampling test paints a few texels of a tiny texture and
 * reads the same ones back under different wrap modes. Render textures are checked for their
 * separate construct and create steps.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include "engine/log/LogCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::test {
namespace {

TEST(Texture2D, TheDirtyRectIsTheUnionOfWritesUntilTaken) {
    Texture2D tex(64, 32);
    EXPECT_EQ(tex.TakeDirtyRect(), (RectInt{0, 0, 64, 32}));  // new: everything
    // Taking resets the state, and nullopt, not an empty rectangle, means that nothing is pending.
    EXPECT_EQ(tex.TakeDirtyRect(), std::nullopt);

    const std::uint64_t version = tex.Version();
    tex.SetPixel32(3, 4, Color32(1, 2, 3, 4));
    tex.SetPixel(10, 2, Color::red);
    // Texels (3, 4) and (10, 2) span x 3 to 10 and y 2 to 4, which is 8 by 3. DirtyRect only
    // looks, so the union keeps growing afterwards.
    EXPECT_EQ(tex.DirtyRect(), (RectInt{3, 2, 8, 3}));
    tex.MarkDirty({60, 30, 10, 10});  // clipped to the texture
    // The marked area is cut to x 60 to 63 and y 30 to 31. Joined with the earlier rectangle it
    // ends at 64 and 32, so the size is 64 - 3 = 61 by 32 - 2 = 30.
    EXPECT_EQ(tex.TakeDirtyRect(), (RectInt{3, 2, 61, 30}));
    EXPECT_EQ(tex.TakeDirtyRect(), std::nullopt);
    // The version moves on with writes and is not wound back by taking the rectangle.
    EXPECT_GT(tex.Version(), version);

    {
        log::LogCapture capture;
        tex.SetPixel32(64, 0, Color32());
        tex.SetPixel32(-1, 5, Color32());
        EXPECT_TRUE(capture.Contains(log::Level::Warning, "outside 64 x 32"));
    }
    EXPECT_EQ(tex.TakeDirtyRect(), std::nullopt);
    EXPECT_EQ(tex.GetPixel32(3, 4), Color32(1, 2, 3, 4));

    // An array of the wrong length, 10 instead of 2048, is refused as a whole and must leave
    // nothing dirty.
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(10)));
    EXPECT_EQ(tex.TakeDirtyRect(), std::nullopt);
    EXPECT_TRUE(tex.SetPixels32(std::vector<Color32>(64 * 32, Color32(9, 9, 9, 9))));
    EXPECT_EQ(tex.TakeDirtyRect(), (RectInt{0, 0, 64, 32}));
    EXPECT_EQ(tex.GetPixels32()[64 * 31 + 63], Color32(9, 9, 9, 9));

    Texture2D copy(tex);  // a new asset: uploaded whole
    EXPECT_NE(copy.AssetId(), tex.AssetId());
    // The source was taken just before and has nothing pending, yet the copy starts out fully
    // dirty because that state is not inherited.
    EXPECT_EQ(copy.TakeDirtyRect(), (RectInt{0, 0, 64, 32}));
}

TEST(Texture2D, ReadsOutsideFollowTheWrapModeAndBilinearSamplesTexelCentres) {
    // Row 0 becomes red, green, black, blue and row 1 stays black, so a colour read back tells
    // which texel was reached.
    Texture2D tex(4, 2, Color32(0, 0, 0, 255));
    tex.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    tex.SetPixel32(3, 0, Color32(0, 0, 255, 255));
    tex.SetPixel32(1, 0, Color32(0, 255, 0, 255));

    EXPECT_EQ(tex.GetPixel32(4, 0), Color32(255, 0, 0, 255));   // repeat
    // Negative coordinates wrap upwards: x -1 becomes 3, where a plain C++ remainder would stay at
    // -1, and y 2 becomes 0.
    EXPECT_EQ(tex.GetPixel32(-1, 2), Color32(0, 0, 255, 255));  // repeat on both axes
    tex.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(tex.GetPixel32(9, -3), Color32(0, 0, 255, 255));
    tex.SetWrapMode(TextureWrapMode::Mirror);
    // Mirroring repeats the edge texel, so -1 maps to 0 and -2 maps to 1.
    EXPECT_EQ(tex.GetPixel32(-1, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(tex.GetPixel32(-2, 0), Color32(0, 255, 0, 255));

    tex.SetWrapMode(TextureWrapMode::Clamp);
    // Texel centres lie at (i + 0.5) / size, here 0.5 / 4 = 0.125 and 0.5 / 2 = 0.25, where no
    // neighbour contributes.
    ExpectNear(tex.GetPixelBilinear(0.125f, 0.25f), Color::red);           // centre of texel (0, 0)
    ExpectNear(tex.GetPixelBilinear(0.25f, 0.25f), Color(0.5f, 0.5f, 0));  // between (0, 0) and (1, 0)
    ExpectNear(tex.GetPixelBilinear(0.125f, 0.5f), Color(0.5f, 0, 0));     // half way up to the black row
    tex.SetWrapMode(TextureWrapMode::Repeat);
    // u = 0 lies half a texel left of the first centre, so red blends equally with texel 3, which
    // is blue. Clamping would give plain red.
    ExpectNear(tex.GetPixelBilinear(0.0f, 0.25f), Color(0.5f, 0, 0.5f));  // wraps to texel 3
}

TEST(Textures, InvalidSizesThrow) {
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D(4, Texture::MaxSize + 1), std::invalid_argument);
    // The third argument is the depth: 8 is rejected, while 16 is accepted below.
    EXPECT_THROW(RenderTexture(16, 16, 8), std::invalid_argument);
    EXPECT_THROW(RenderTexture(-1, 16, 16), std::invalid_argument);

    RenderTexture rt(540, 960, 16, RenderTextureFormat::ARGB32);
    rt.SetFilterMode(FilterMode::Point);
    // Construction only describes the target. Create is a separate step, and the filter mode set
    // before it must survive it.
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_TRUE(rt.Create());
    EXPECT_TRUE(rt.IsCreated());
    EXPECT_EQ(rt.filterMode(), FilterMode::Point);
    EXPECT_EQ(rt.Depth(), 16);
    EXPECT_NE(rt.AssetId(), RenderTexture(rt).AssetId());
}

}  // namespace
}  // namespace engine::test
