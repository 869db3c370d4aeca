/*
 * Checks what single stamps do to a surface's texels: which ones they reach, what colour results,
 * how a soft edge fades and how bad input is refused. The tests call Paintable::Paint directly
 * with a list of world positions and a Brush, with no Painter and no world step between. Expected
 * values come from brute-force distances over the texel map or from worked colours. Each test
 * makes its own TestWorld before the surface, and the failure tests open a LogCapture before the
 * call whose message they look for.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/paint/Paintable.h"
#include "tests/engine/paint/PaintScene.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Not a palette colour, so a painted texel differs from its original whichever colour it had.
const Color32 kMagenta{255, 0, 255, 255};

struct TransformCase {
    std::string name;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 euler;
    Vector3 scale;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name when a test fails,
// in place of the raw bytes of the struct.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class StampTransformTest : public ::testing::TestWithParam<TransformCase> {};

// A hard stamp changes exactly the texels whose surface point (read from the map, in world space)
// lies inside the brush sphere, under rotation and non-uniform scale; the dirty rectangle is the
// box around them; the source asset is left alone.
TEST_P(StampTransformTest, HardStampChangesExactlyTheTexelsInsideTheSphere) {
    const TransformCase& c = GetParam();
    TestWorld world;
    const auto source = PaletteTexture(7);
    // A copy taken before painting; it serves both as the baseline for changed texels and as proof
    // that the source keeps its pixels.
    const std::vector<Color32> original = source->GetPixels32();
    Paintable& paintable = MakeSurface(source);
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetEulerAngles(c.parentEuler);
    parent.transform().SetLocalScale(c.parentScale);
    paintable.transform().SetParent(&parent.transform(), false);
    paintable.transform().SetLocalEulerAngles(c.euler);
    paintable.transform().SetLocalScale(c.scale);
    ASSERT_TRUE(paintable.Prepare());
    // Discards whatever is marked dirty so far, so that the rectangle taken after the stamp
    // describes the stamp alone.
    paintable.PaintTexture()->TakeDirtyRect();

    const float radius = 0.15f;
    const Transform& t = paintable.transform();
    // The centre floats 0.05 world units off the surface, so depth counts as well. In the identity
    // case the sphere cuts a disc of radius sqrt(0.15² - 0.05²), about 0.141, not 0.15.
    const Vector3 centre = t.TransformPoint({0.1f, 0.0f, -0.05f}) + t.Up().Normalized() * 0.05f;
    const std::vector<Vector3> stamp = {centre};
    paintable.Paint(stamp, Brush{radius, 1.0f, kMagenta, 1.0f, BlendMode::Replace});

    const Texture2D& painted = *paintable.PaintTexture();
    const std::vector<float> distance = TexelDistances(paintable, centre);
    int changed = 0;
    RectInt box;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = distance[y * kSide + x];
            const bool isChanged = painted.GetPixel32(x, y) != original[y * kSide + x];
            if (isChanged) {
                ++changed;
                // Grows by one 1 x 1 rectangle per changed texel, which makes it the tightest box
                // and lets the dirty rectangle be compared for equality.
                box = RectInt::Union(box, {x, y, 1, 1});
                // The two checks overlap by 1e-4 on either side of the radius, so a texel right on
                // the rim may go either way through rounding, while any other must match exactly.
                EXPECT_LT(d, radius + 1e-4f) << "texel " << x << ", " << y;
                EXPECT_EQ(painted.GetPixel32(x, y), kMagenta);
            } else {
                EXPECT_GE(d, radius - 1e-4f) << "texel " << x << ", " << y << " missed";
            }
        }
    }
    EXPECT_GT(changed, 20);
    const std::optional<RectInt> dirty = paintable.PaintTexture()->TakeDirtyRect();
    ASSERT_TRUE(dirty.has_value());
    EXPECT_EQ(*dirty, box);

    EXPECT_EQ(source->GetPixels32(), original);
    const auto* renderer = paintable.gameObject().GetComponent<MeshRenderer>();
    // The renderer has to show the painted texture, since the stamp never reaches the source.
    EXPECT_EQ(renderer->SharedMaterial()->mainTexture(), paintable.PaintTexture());
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, StampTransformTest,
    ::testing::Values(
        TransformCase{"identity", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        TransformCase{"non-uniform scale, turned", {0, 0, 0}, {1, 1, 1}, {0, 30, 0}, {2, 1, 0.5f}},
        TransformCase{
            "tilted, scaled parent", {40, 10, 20}, {1.5f, 0.7f, 1.2f}, {-15, 60, 5}, {0.8f, 1, 1.7f}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores here, and the names must stay
        // distinct after the change. "non-uniform scale, turned" becomes
        // "non_uniform_scale__turned".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// What one full-radius stamp does to a texel in each blend mode.
TEST(Stamp, BlendModesMoveTheTexelTowardTheirTarget) {
    const Color32 from = kPalette[0];  // (200, 40, 40, 255)
    const Color32 reference{10, 20, 30, 40};
    struct Case {
        std::string name;
        Brush brush;
        Color32 expected;
    };
    // Where a blend falls between two whole values, the expected one is on the target's side. At a
    // quarter opacity 200 moves toward 10 by 47.5, giving 152.5 and so 152; alpha moves from 255
    // toward 40 by 53.75, giving 201. With the colour at alpha 128, green moves from 40 toward 240
    // by 100.4 and ends at 141. That alpha acts as strength alone: the texel's own alpha stays
    // 255.
    const Case cases[] = {
        {"replace", {0.2f, 1, {1, 2, 3, 4}, 1, BlendMode::Replace}, {1, 2, 3, 4}},
        {"replace at half opacity",
         {0.2f, 1, {0, 240, 40, 255}, 0.5f, BlendMode::Replace},
         {100, 140, 40, 255}},
        {"alpha blend of a half-transparent colour",
         {0.2f, 1, {0, 240, 40, 128}, 1, BlendMode::AlphaBlend},
         {99, 141, 40, 255}},  // strength 128/255: just over half
        {"alpha blend of a transparent colour", {0.2f, 1, {0, 0, 0, 0}, 1, BlendMode::AlphaBlend}, from},
        {"restore", {0.2f, 1, {}, 1, BlendMode::Restore}, reference},
        {"restore at a quarter opacity", {0.2f, 1, {}, 0.25f, BlendMode::Restore}, {152, 35, 37, 201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Paintable& paintable = MakeSurface(std::make_shared<Texture2D>(kSide, kSide, from));
        // Same size as the painted texture, as Restore needs; the size mismatch is tested further
        // down.
        paintable.SetReference(std::make_shared<Texture2D>(kSide, kSide, reference));
        // The stamp sits on the texel's own centre, at distance zero, so the brush acts there at
        // full strength.
        const std::vector<Vector3> stamp = {TexelCentre(30, 30)};
        paintable.Paint(stamp, c.brush);
        EXPECT_EQ(paintable.PaintTexture()->GetPixel32(30, 30), c.expected);
    }
}

TEST(Stamp, SoftEdgeFadesToNothingAtTheRadius) {
    TestWorld world;
    Paintable& paintable = MakeSurface(std::make_shared<Texture2D>(kSide, kSide, Color32{0, 0, 0, 255}));
    const std::vector<Vector3> stamp = {TexelCentre(32, 32)};
    // White over black makes the red channel a direct reading of brush strength. The radius is 20
    // texels and a hardness of 0.25 makes the inner 5 of them solid.
    paintable.Paint(stamp, Brush{20.0f / kSide, 0.25f, {255, 255, 255, 255}, 1, BlendMode::Replace});
    const Texture2D& t = *paintable.PaintTexture();
    EXPECT_EQ(t.GetPixel32(32 + 4, 32).r, 255);  // inside the hard core (5 texels)
    // One above the largest channel value, so the first sample, on the edge of the solid core, may
    // still be 255 and pass the strict comparison.
    int previous = 256;
    for (int dx = 5; dx < 20; ++dx) {
        const int value = t.GetPixel32(32 + dx, 32).r;
        EXPECT_LT(value, previous) << dx;
        previous = value;
    }
    // These two fix where the fade ends: some paint is left one texel inside the radius and none
    // at the radius itself.
    EXPECT_GT(t.GetPixel32(32 + 19, 32).r, 0);
    EXPECT_EQ(t.GetPixel32(32 + 20, 32).r, 0);
}

TEST(Stamp, BadBrushOrMissingReferenceIsLoggedAndPaintsNothing) {
    TestWorld world;
    Paintable& paintable = MakeSurface(PaletteTexture(3));
    ASSERT_TRUE(paintable.Prepare());
    const std::vector<Vector3> stamp = {TexelCentre(10, 10)};
    {
        log::LogCapture capture;
        EXPECT_EQ(paintable.Paint(stamp, Brush{0.0f, 1, kMagenta, 1, BlendMode::Replace}), 0u);
        EXPECT_TRUE(capture.Contains(log::Level::Error, "radius"));
    }
    {
        log::LogCapture capture;
        // 8 x 8 against a 64 x 64 surface, so Restore has no matching texel to read.
        paintable.SetReference(std::make_shared<Texture2D>(8, 8));
        EXPECT_EQ(paintable.Paint(stamp, Brush{0.1f, 1, kMagenta, 1, BlendMode::Restore}), 0u);
        // Repeated on purpose: a brush held down would call this many times, and the second call
        // must not add a second warning.
        EXPECT_EQ(paintable.Paint(stamp, Brush{0.1f, 1, kMagenta, 1, BlendMode::Restore}), 0u);
        int warnings = 0;
        for (const auto& e : capture.Entries()) warnings += e.level == log::Level::Warning ? 1 : 0;
        EXPECT_EQ(warnings, 1);
    }
    EXPECT_EQ(paintable.PaintTexture()->GetPixels32(), paintable.SourceTexture()->GetPixels32());
}

TEST(Stamp, SetUpFailureIsLogged) {
    TestWorld world;
    // Opened before the surface is made, so a message logged while the components are added would
    // be held too.
    log::LogCapture capture;
    Paintable& paintable = MakeSurface(nullptr);
    EXPECT_FALSE(paintable.Prepare());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "no Texture2D under '_MainTex'"));
    // Painting after a failed Prepare() must return zero and not crash.
    EXPECT_EQ(paintable.Paint(std::vector<Vector3>{Vector3::zero}, Brush{}), 0u);
}

}  // namespace
}  // namespace engine::test
