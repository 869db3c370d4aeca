/*
 * Checks that the change and colour counters stay equal to the texture they watch while it is
 * painted, restored or swapped. A counter is pointed at a paintable, strokes change the paint
 * texture, and the counts are then compared with a slow recount of all its texels. Strokes come
 * either from a Painter on a moving object, which paints as the world steps, or from direct calls
 * to Paint. The counters have to be right right after each write, with no extra call to refresh
 * them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/Painter.h"
#include "engine/paint/Stroke.h"
#include "tests/engine/paint/PaintScene.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// The first colour is also added to the counted entries in the random stroke test, and two others
// come from the palette, so strokes can raise entry counts as well as lower them.
const std::vector<Color32> kBrushColors = {{255, 0, 255, 255}, kPalette[1], {0, 0, 0, 128}, kPalette[3]};

// Compares both counters with a recount of their textures. The change count is checked against the
// paintable's own reference, so this does not fit a counter that has been given a separate one.
// The tolerances must be those set on the counters.
void ExpectCountsExact(const ChangeCounter& change, const ColorCounter& colour, int changeTolerance,
                       int colourTolerance) {
    const Paintable& p = *change.Target();
    // An uncounted counter reads 0, which could match a true count of 0 by chance, so the state is
    // checked first. ASSERT leaves only this function; the caller goes on.
    ASSERT_TRUE(change.IsCounted());
    ASSERT_TRUE(colour.IsCounted());
    EXPECT_EQ(change.Count(), BruteChangeCount(*p.PaintTexture(), *p.Reference(), changeTolerance));
    const std::vector<int> expected = BruteColorCounts(*p.PaintTexture(), colour.Colors(), colourTolerance);
    for (int i = 0; i < colour.EntryCount(); ++i)
        EXPECT_EQ(colour.SolidCount(i), expected[i]) << "entry " << i;
}

// One configuration of the random stroke test. The two tolerances are passed both to the counters
// and to the recount, and transformed turns, stretches and moves the surface so that painting has
// to work through its transform.
struct StrokeCase {
    std::string name;
    std::optional<BlendMode> mode;  // none: a random mode per stroke
    float hardness;
    int changeTolerance;
    int colourTolerance;
    bool transformed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StrokeCase. Failures then show the case name.
void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomStrokeTest : public ::testing::TestWithParam<StrokeCase> {};

// Seeded random strokes by a painter (random radius, colour, opacity, fast jumps, strokes that
// leave the surface); after every stroke both counters equal a brute-force recount.
TEST_P(RandomStrokeTest, CountersEqualABruteForceRecount) {
    const StrokeCase& c = GetParam();
    TestWorld world;
    Paintable& paintable = MakeSurface(PaletteTexture(11, 8));
    if (c.transformed) {
        paintable.transform().SetEulerAngles({25, 40, -10});
        paintable.transform().SetLocalScale({1.6f, 1, 0.6f});
        paintable.transform().SetPosition({0.3f, -0.2f, 0.1f});
    }
    paintable.SetReference(PaletteTexture(12, 8));
    GameObject& counters = GameObject::Create("counters");
    ChangeCounter& change = counters.AddComponent<ChangeCounter>();
    change.SetTolerance(c.changeTolerance);
    change.SetPaintable(&paintable);
    ColorCounter& colour = counters.AddComponent<ColorCounter>();
    // A copy, so the shared palette stays as it is. The extra entry lets the painted magenta be
    // counted too.
    std::vector<Color32> entries = kPalette;
    entries.push_back(kBrushColors[0]);
    colour.SetColors(entries);
    colour.SetTolerance(c.colourTolerance);
    colour.SetPaintable(&paintable);
    // Checks the first full count before any stroke, so that a later mismatch can be put down to
    // the stroke before it.
    ExpectCountsExact(change, colour, c.changeTolerance, c.colourTolerance);

    GameObject& tool = GameObject::Create("tool");
    Painter& painter = tool.AddComponent<Painter>();
    painter.SetHardness(c.hardness);
    tool.SetActive(false);
    // A fixed seed repeats the same strokes on every run, so a failure can be reproduced from its
    // stroke number.
    RandomSource rng(1234);
    const Transform& surface = paintable.transform();
    // Points are picked in the surface's local space and then transformed, so they stay near it
    // however it is turned or scaled. The braces matter: they fix the order of the three draws,
    // which plain function arguments would not.
    auto randomPoint = [&] {
        return surface.TransformPoint(
            {rng.Range(-0.7f, 0.7f), rng.Range(-0.05f, 0.05f), rng.Range(-0.7f, 0.7f)});
    };
    for (int stroke = 0; stroke < 24; ++stroke) {
        SCOPED_TRACE(stroke);
        painter.SetRadius(rng.Range(0.02f, 0.2f));
        painter.SetOpacity(rng.Range(0.3f, 1.0f));
        // The integer Range leaves out its maximum, so size() is the right upper bound and the
        // index stays valid.
        painter.SetColor(Color(kBrushColors[rng.Range(0, static_cast<int>(kBrushColors.size()))]));
        // A random mode is one of the values 0 to 2. The draw happens only when the case sets no
        // mode, so fixed and mixed cases see different sequences after it.
        painter.SetMode(c.mode ? *c.mode : static_cast<BlendMode>(rng.Range(0, 3)));
        // The tool is moved while inactive and only then switched on, so each stroke starts at a
        // new point instead of continuing from the last one.
        tool.transform().SetPosition(randomPoint());
        tool.SetActive(true);
        for (int frame = 0; frame < 4; ++frame) {
            world.Step();
            tool.transform().SetPosition(randomPoint());
        }
        tool.SetActive(false);
        ExpectCountsExact(change, colour, c.changeTolerance, c.colourTolerance);
        // Stops at the first bad stroke, since later counts would most likely be wrong as well and
        // bury the cause.
        if (HasFailure()) return;
    }
    // Guards against a run in which nothing was painted, where equal counts would prove little.
    EXPECT_NE(paintable.PaintTexture()->GetPixels32(), paintable.SourceTexture()->GetPixels32());
}

// The last argument turns the case name into the test name, which may hold only letters, digits
// and underscores; new cases have to follow that.
INSTANTIATE_TEST_SUITE_P(
    Strokes, RandomStrokeTest,
    ::testing::Values(StrokeCase{"replace_hard", BlendMode::Replace, 1.0f, 0, 0, false},
                      StrokeCase{"alpha_blend_soft_with_tolerances", BlendMode::AlphaBlend, 0.3f, 6, 12,
                                 false},
                      StrokeCase{"restore_soft_turned_and_scaled", BlendMode::Restore, 0.0f, 0, 0, true},
                      StrokeCase{"mixed_modes_with_tolerances", std::nullopt, 0.5f, 20, 40, true}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

// Sweeping a restoring painter over the whole surface brings the change count to exactly 0:
// toward an explicit clean reference, and back to the source after painting over it.
TEST(ChangeCounter, RestoringTowardTheReferenceBringsTheCountToZero) {
    struct Case {
        std::string name;
        bool cleanReference;
        float hardness;
    };
    const Case cases[] = {{"clean reference, firm brush", true, 0.3f},
                          {"clean reference, fully soft brush", true, 0.0f},
                          {"source as reference after painting", false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Paintable& paintable = MakeSurface(PaletteTexture(5));
        if (c.cleanReference)
            paintable.SetReference(std::make_shared<Texture2D>(kSide, kSide, Color32{250, 250, 250, 255}));
        ChangeCounter& change = paintable.gameObject().AddComponent<ChangeCounter>();
        change.SetPaintable(&paintable);
        // Without an explicit reference the source is the reference, so the count starts at
        // exactly 0 and a stroke is needed to give the sponge something to undo.
        if (!c.cleanReference) {
            EXPECT_EQ(change.Count(), 0);
            std::vector<Vector3> centres;
            StrokeStamps({-0.4f, 0, -0.4f}, {0.45f, 0, 0.3f}, 0.02f, centres);
            paintable.Paint(centres, Brush{0.15f, 0.5f, {255, 0, 255, 255}, 1, BlendMode::Replace});
        }
        // Makes sure there is real work to do, so that the 0 at the end cannot come from an
        // untouched surface.
        EXPECT_GT(change.Count(), 500);

        GameObject& tool = GameObject::Create("sponge");
        Painter& painter = tool.AddComponent<Painter>();
        painter.SetMode(BlendMode::Restore);
        painter.SetRadius(0.1f);
        painter.SetHardness(c.hardness);
        int row = 0;
        // Rows are 0.05 apart with a brush radius of 0.1, so neighbouring sweeps overlap, which a
        // soft brush needs to finish its faint edges. The bound of 0.56 keeps the row at 0.55 in
        // despite rounding in the running sum.
        for (float z = -0.55f; z <= 0.56f; z += 0.05f, ++row) {
            // Even rows run from -0.6 to 0.6 and odd rows back, so the active tool moves only one
            // row spacing between sweeps instead of crossing the surface again.
            const float from = row % 2 == 0 ? -0.6f : 0.6f;
            tool.transform().SetPosition({from, 0, z});
            world.Step();
            tool.transform().SetPosition({-from, 0, z});
            world.Step();
        }
        EXPECT_TRUE(change.IsCounted());
        EXPECT_EQ(change.Count(), 0);
        // Restoring has to end on the reference's exact bytes, not merely close to them.
        EXPECT_EQ(paintable.PaintTexture()->GetPixels32(), paintable.Reference()->GetPixels32());
    }
}

// Counters read 0 and are not counted until their first full count, which comes as soon as the
// paintable can be set up; pinned values stand in for tests of the game.
TEST(TexelCounter, CountedStateBeforeAndAfterTheFirstCount) {
    TestWorld world;
    GameObject& go = GameObject::Create("counters");
    ChangeCounter& change = go.AddComponent<ChangeCounter>();
    ColorCounter& colour = go.AddComponent<ColorCounter>();
    colour.SetColors(kPalette);
    EXPECT_FALSE(change.IsCounted());
    EXPECT_FALSE(colour.IsCounted());

    Paintable& paintable = MakeSurface(nullptr);  // its texture is assigned later
    {
        // The capture covers just the two calls that are expected to log an error, as the
        // paintable has no texture yet.
        log::LogCapture capture;
        change.SetPaintable(&paintable);
        colour.SetPaintable(&paintable);
        EXPECT_TRUE(capture.Contains(log::Level::Error, "cannot be painted"));
    }
    EXPECT_FALSE(change.IsCounted());
    EXPECT_EQ(change.Count(), 0);
    EXPECT_EQ(colour.SolidCount(0), 0);

    const auto source = PaletteTexture(9);
    const auto reference = PaletteTexture(10);
    paintable.gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(source);
    paintable.SetReference(reference);
    world.Step();  // the paintable's Start sets it up; its counters count
    ASSERT_TRUE(change.IsCounted());
    ASSERT_TRUE(colour.IsCounted());
    EXPECT_EQ(change.Count(), BruteChangeCount(*source, *reference, 0));
    EXPECT_GT(change.Count(), 0);
    const std::vector<int> expected = BruteColorCounts(*source, kPalette, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colour.SolidCount(i), expected[i]);
    // Entry 4 comes after the four compared above and reads 0 instead of failing.
    EXPECT_EQ(colour.SolidCount(4), 0);

    // A pinned value replaces only what is read. Entry 1 keeps its real count while entry 2 is
    // pinned, and clearing the pins brings the true counts back.
    change.SetFixedCount(65000);
    colour.SetFixedSolidCount(2, 261501);
    EXPECT_EQ(change.Count(), 65000);
    EXPECT_EQ(colour.SolidCount(2), 261501);
    EXPECT_EQ(colour.SolidCount(1), expected[1]);
    change.ClearFixedCount();
    colour.ClearFixedSolidCounts();
    EXPECT_EQ(change.Count(), BruteChangeCount(*source, *reference, 0));
    EXPECT_EQ(colour.SolidCount(2), expected[2]);

    // A pinned count is enough to be counted, even with no paintable set.
    GameObject& pinnedOnly = GameObject::Create("pinned");
    ChangeCounter& pinned = pinnedOnly.AddComponent<ChangeCounter>();
    pinned.SetFixedCount(7);
    EXPECT_TRUE(pinned.IsCounted());
    EXPECT_EQ(pinned.Count(), 7);
}

// Pointing a counter at another paintable or reference, or changing what it counts, recounts;
// afterwards only the new target's writes move it.
TEST(TexelCounter, RetargetingRecounts) {
    TestWorld world;
    Paintable& a = MakeSurface(PaletteTexture(1), "a");
    Paintable& b = MakeSurface(PaletteTexture(2, 10), "b");
    // Moved 5 units away so that a brush stroke on one surface cannot touch the other; x = 5.1 in
    // onB is 0.1 in b's own space.
    b.transform().SetPosition({5, 0, 0});
    b.SetReference(PaletteTexture(3));
    GameObject& go = GameObject::Create("counters");
    ChangeCounter& change = go.AddComponent<ChangeCounter>();
    ColorCounter& colour = go.AddComponent<ColorCounter>();
    colour.SetColors({kPalette[0], kPalette[3]});
    const Brush brush{0.2f, 1, {255, 0, 255, 255}, 1, BlendMode::Replace};
    const std::vector<Vector3> onA = {{0.1f, 0, 0.1f}}, onB = {{5.1f, 0, -0.2f}};

    change.SetPaintable(&a);
    colour.SetPaintable(&a);
    a.Paint(onA, brush);
    ExpectCountsExact(change, colour, 0, 0);
    EXPECT_GT(change.Count(), 0);

    change.SetPaintable(&b);
    colour.SetPaintable(&b);
    ExpectCountsExact(change, colour, 0, 0);
    const int before = change.Count();
    // The counter has left a, so painting there must not move it.
    a.Paint(std::vector<Vector3>{{-0.3f, 0, -0.3f}}, brush);
    EXPECT_EQ(change.Count(), before);
    b.Paint(onB, brush);
    ExpectCountsExact(change, colour, 0, 0);

    const auto other = PaletteTexture(4);
    // The recount is called directly here because ExpectCountsExact compares with the paintable's
    // reference, which the counter's own one overrides.
    change.SetReference(other);
    EXPECT_EQ(change.Count(), BruteChangeCount(*b.PaintTexture(), *other, 0));
    b.SetReference(PaletteTexture(5));  // the counter's own reference still wins
    EXPECT_EQ(change.Count(), BruteChangeCount(*b.PaintTexture(), *other, 0));
    // Null drops the counter's own reference and returns to the paintable's current one, including
    // the change made to it in the meantime.
    change.SetReference(nullptr);
    ExpectCountsExact(change, colour, 0, 0);

    // Both settings change while the counter is attached, and each must lead to a recount without
    // setting the paintable again.
    colour.SetColors({kPalette[1], kPalette[2], {255, 0, 255, 255}});
    colour.SetTolerance(30);
    ExpectCountsExact(change, colour, 0, 30);

    // The paintable itself retargeted to another texture property: a fresh copy, counted again.
    const auto dirt = PaletteTexture(6);
    // The material gets the texture first, so that switching the property finds something to copy.
    b.gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->SetTexture("_DirtTex", dirt);
    b.SetTextureProperty("_DirtTex");
    EXPECT_EQ(b.PaintTexture()->GetPixels32(), dirt->GetPixels32());
    ExpectCountsExact(change, colour, 0, 30);

    log::LogCapture capture;
    // A reference that cannot be used is reported and leaves the counter uncounted at 0, not
    // holding its previous count.
    change.SetReference(std::make_shared<Texture2D>(8, 8));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "reference"));
    EXPECT_FALSE(change.IsCounted());
    EXPECT_EQ(change.Count(), 0);
}

}  // namespace
}  // namespace engine::test
