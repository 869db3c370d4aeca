/*
 * Drives a Painter across a flat surface frame by frame and reads the paint back from the
 * surface's PaintTexture(). Each test makes a TestWorld first, then a MakeSurface plane and a
 * MakePainter tool, and moves the tool between calls of world.Step(), so a stroke is shaped by
 * where the tool stands at each step. The checks cover joined positions within one stroke, the
 * break between two strokes, and the states in which nothing may be painted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painter.h"
#include "tests/engine/paint/PaintScene.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Absent from kPalette, so in a texture made without jitter a texel of this colour can only have
// come from the painter.
const Color32 kInk{255, 0, 255, 255};

// Projects p onto the line and clamps t to 0..1, so a point past either end is measured to that
// end. The ends must differ: equal ones would divide by zero.
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
    return Vector3::Distance(p, a + ab * t);
}

Painter& MakePainter(float radius, const std::string& name = "tool") {
    Painter& painter = GameObject::Create(name).AddComponent<Painter>();
    painter.SetRadius(radius);
    painter.SetColor(Color(kInk));
    return painter;
}

// A painter that crosses the whole surface in one frame paints every texel along its path, with
// the widest stamp spacing too.
TEST(Painter, FastStrokeLeavesNoGaps) {
    for (const float spacing : {0.25f, 1.0f}) {
        SCOPED_TRACE(spacing);
        TestWorld world;
        Paintable& paintable = MakeSurface(PaletteTexture(21));
        // 1.5 / 64 is about 0.023 world units.
        const float radius = 1.5f / kSide;  // a thin brush: three texels wide
        Painter& painter = MakePainter(radius);
        painter.SetSpacing(spacing);
        // Both ends lie outside the plane, which spans -0.5 to 0.5, so the stroke has to cross two
        // borders. It is about 1.34 units long, some 57 brush radii in a single frame.
        const Vector3 from{-0.55f, 0, -0.35f}, to{0.55f, 0, 0.42f};
        painter.transform().SetPosition(from);
        // This step gives the stroke its starting position; the next one has to fill the whole way
        // from there.
        world.Step();
        painter.transform().SetPosition(to);
        world.Step();

        const TexelMap& map = *paintable.Map();
        int onPath = 0;
        for (std::size_t e = 0; e < map.EntryCount(); ++e) {
            // Half the radius is 0.75 of a texel. The margin matters because a row of round stamps
            // has a scalloped rim, where texels may rightly stay bare. Map positions are compared
            // with world points directly, which holds because the plane is untransformed.
            if (DistanceToSegment(map.Position(e), from, to) > 0.5f * radius) continue;
            ++onPath;
            const int x = map.TexelX(e), y = map.TexelY(e);
            EXPECT_EQ(paintable.PaintTexture()->GetPixel32(x, y), kInk) << "gap at " << x << ", " << y;
        }
        // Keeps the loop from passing with nothing tested: the path crosses all 64 columns.
        EXPECT_GT(onPath, kSide);
    }
}

// A painter switched off and on elsewhere starts a new stroke instead of joining the two places.
TEST(Painter, ReactivatedPainterStartsANewStroke) {
    TestWorld world;
    Paintable& paintable = MakeSurface(PaletteTexture(22));
    Painter& painter = MakePainter(0.05f);
    painter.transform().SetPosition({-0.3f, 0, 0});
    world.Step();
    painter.gameObject().SetActive(false);
    painter.transform().SetPosition({0.3f, 0, 0});
    world.Step();
    painter.gameObject().SetActive(true);
    world.Step();
    const Texture2D& t = *paintable.PaintTexture();
    // 0.3 units are 19.2 texels, so columns 13 and 51 lie under the two places, well within the
    // 0.05 radius.
    EXPECT_EQ(t.GetPixel32(kSide / 2 - 19, kSide / 2), kInk);
    EXPECT_EQ(t.GetPixel32(kSide / 2 + 19, kSide / 2), kInk);
    // The middle texel is on the straight line between the places, so a joined stroke would have
    // inked it.
    EXPECT_NE(t.GetPixel32(kSide / 2, kSide / 2), kInk);
}

// Only an active, enabled painter paints, and only active, enabled paintables on its layers.
TEST(Painter, PaintsOnlyWhileActiveAndOnlyItsTargets) {
    struct Case {
        std::string name;
        bool painterActive;
        bool painterEnabled;
        bool paintableActive;
        bool layerInMask;
        bool paints;
    };
    const Case cases[] = {
        {"active painter paints", true, true, true, true, true},
        {"painter on an inactive object", false, true, true, true, false},
        {"disabled painter", true, false, true, true, false},
        {"inactive paintable", true, true, false, true, false},
        {"paintable outside the layer mask", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Paintable& paintable = MakeSurface(PaletteTexture(23));
        paintable.gameObject().SetLayer(8);
        ChangeCounter& change = paintable.gameObject().AddComponent<ChangeCounter>();
        change.SetPaintable(&paintable);
        GameObject& parent = GameObject::Create("hand");
        Painter& painter = MakePainter(0.2f);
        // The painter hangs under the parent, so switching the parent off tests activity inherited
        // through the hierarchy, and moving the parent carries the painter along.
        painter.transform().SetParent(&parent.transform());
        painter.SetTargets(c.layerInMask ? LayerMask::Of(8) : LayerMask::Of(9));
        painter.SetEnabled(c.painterEnabled);
        parent.SetActive(c.painterActive);
        paintable.gameObject().SetActive(c.paintableActive);
        // Read after all set-up, so that a later difference comes from the three frames below.
        const std::uint64_t version = paintable.PaintTexture()->Version();
        for (int frame = 0; frame < 3; ++frame) {
            // The frames put the tool at x = -0.3, 0 and 0.3, all over the plane.
            parent.transform().SetPosition({-0.3f + 0.3f * frame, 0, 0});
            world.Step();
        }
        // Three witnesses must agree: the texture's version, the change counter and the pixels
        // themselves.
        EXPECT_EQ(paintable.PaintTexture()->Version() != version, c.paints);
        EXPECT_EQ(change.Count() > 0, c.paints);
        EXPECT_EQ(paintable.PaintTexture()->GetPixels32() == paintable.SourceTexture()->GetPixels32(),
                  !c.paints);
    }
}

}  // namespace
}  // namespace engine::test
