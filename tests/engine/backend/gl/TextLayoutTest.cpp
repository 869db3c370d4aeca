// Text layout with the real font (DejaVu Sans), no display needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/backend/gl/FontAtlas.h"
#include "engine/backend/gl/TextLayout.h"

namespace engine::test {
namespace {

// Each test gets its own atlas. When the font can't be loaded, the skip in SetUp also keeps the
// test body from running, so the tests may use _atlas without a null check.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto font = gl::FontFile::Load(error);
        if (!font) GTEST_SKIP() << error;
        _atlas = std::make_unique<gl::FontAtlas>(font, 32);
    }

    // The box around every glyph quad.
    static Rect Bounds(const std::vector<gl::GlyphQuad>& quads) {
        // The extremes start inverted so that the first quad replaces all four. An empty list
        // would leave them inverted and give a rectangle of negative size, so callers should pass
        // text that draws something.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : quads) {
            x0 = std::min(x0, q.position.xMin()), y0 = std::min(y0, q.position.yMin());
            x1 = std::max(x1, q.position.xMax()), y1 = std::max(y1, q.position.yMax());
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
    // Lines, as clusters of glyph centres less than half a line apart.
    int Lines(const std::vector<gl::GlyphQuad>& quads) {
        // Holds the centre of the first glyph found on each line. Glyphs of one line have
        // different centres (an "a" and an "l", say), so a new line is counted only when a centre
        // is at least half a line advance from all those stored. No quads give 0.
        std::vector<float> lines;
        const float tolerance = _atlas->LineAdvance() * 0.5f;
        for (const auto& q : quads) {
            const float y = q.position.center().y;
            if (std::none_of(lines.begin(), lines.end(),
                             [&](float l) { return std::abs(l - y) < tolerance; }))
                lines.push_back(y);
        }
        return static_cast<int>(lines.size());
    }

    std::unique_ptr<gl::FontAtlas> _atlas;
    // Spans -200 to 200 across and -100 to 100 up, centred on the origin. Its corner is not at
    // zero, so a layout that ignored the rect's position would fail the left and lower cases.
    const Rect _rect{-200.0f, -100.0f, 400.0f, 200.0f};
};

TEST_F(TextLayoutTest, NineAlignmentsPlaceTheBlockInsideTheRect) {
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        gl::TextLayoutSettings s;
        s.rect = _rect;
        s.alignment = c.anchor;
        // The text mixes a capital with a letter that descends below the baseline, so the ink box
        // reaches towards both the ascent and the descent.
        const Rect b = Bounds(gl::LayoutText("Hxy", *_atlas, s));
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Each gap is positive when the ink lies inside that edge and negative when it sticks out.
        // The y axis points up, so the top gap is measured from yMax.
        const float gapLeft = b.xMin() - _rect.xMin(), gapRight = _rect.xMax() - b.xMax();
        const float gapTop = _rect.yMax() - b.yMax(), gapBottom = b.yMin() - _rect.yMin();
        if (c.column == 0) {
            EXPECT_LT(gapLeft, 4.0f);
        }
        if (c.column == 1) {
            EXPECT_NEAR(gapLeft, gapRight, 4.0f);
        }
        if (c.column == 2) {
            EXPECT_LT(gapRight, 4.0f);
        }
        // Vertically the line box (ascent to descent) is aligned, so the ink sits a little inside.
        if (c.row == 0) {
            EXPECT_LT(gapTop, _atlas->Ascent() * 0.4f);
        }
        if (c.row == 1) {
            EXPECT_NEAR(gapTop, gapBottom, _atlas->Ascent() * 0.3f);
        }
        if (c.row == 2) {
            // Descent is negative, so its negation is the depth reserved below the baseline. The
            // ink may stop short of the bottom edge by up to that depth, plus 2 units of slack.
            EXPECT_LT(gapBottom, -_atlas->Descent() + 2.0f);
        }
        // These four hold for every alignment: the checks above bound how far the ink may be from
        // its edge, and these keep it from leaving the rect by more than a unit.
        EXPECT_GT(gapLeft, -1.0f);
        EXPECT_GT(gapRight, -1.0f);
        EXPECT_GT(gapTop, -1.0f);
        EXPECT_GT(gapBottom, -1.0f);
    }
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesWithinTheWidthAndOverflowDoesNot) {
    gl::TextLayoutSettings s;
    // The left edge is at 0, so the xMax of the ink can be compared with the width of 200
    // directly.
    s.rect = Rect(0.0f, 0.0f, 200.0f, 400.0f);
    const std::string text = "wash the plates and dry the cups";
    const auto wrapped = gl::LayoutText(text, *_atlas, s);
    EXPECT_GE(Lines(wrapped), 3);
    EXPECT_LE(Bounds(wrapped).xMax(), 200.0f + 1.0f);

    s.horizontal = HorizontalWrapMode::Overflow;
    const auto overflow = gl::LayoutText(text, *_atlas, s);
    EXPECT_EQ(Lines(overflow), 1);
    EXPECT_GT(Bounds(overflow).xMax(), 200.0f);
    // Same glyphs either way: spaces at the breaks draw nothing.
    EXPECT_EQ(wrapped.size(), overflow.size());

    // Explicit newlines always break.
    EXPECT_EQ(Lines(gl::LayoutText("a\nb\nc", *_atlas, s)), 3);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheRectButKeepsTheFirst) {
    gl::TextLayoutSettings s;
    // Room for exactly two lines: one line box (ascent minus the negative descent), one further
    // line advance, and 1 unit against rounding. A third line would need another whole advance.
    s.rect = Rect(0.0f, 0.0f, 400.0f, (_atlas->Ascent() - _atlas->Descent()) + _atlas->LineAdvance() + 1.0f);
    EXPECT_EQ(Lines(gl::LayoutText("one\ntwo\nthree\nfour", *_atlas, s)), 2);
    s.vertical = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines(gl::LayoutText("one\ntwo\nthree\nfour", *_atlas, s)), 4);
    s.vertical = VerticalWrapMode::Truncate;
    s.rect.height = 5.0f;  // shorter than one line
    EXPECT_EQ(Lines(gl::LayoutText("one\ntwo", *_atlas, s)), 1);
}

TEST_F(TextLayoutTest, UnitsPerPixelScalesTheLayout) {
    gl::TextLayoutSettings s;
    // Large enough that the short text neither wraps nor is cut at either scale. Only the sizes
    // are compared below, since the position of the block also depends on its alignment.
    s.rect = Rect(0.0f, 0.0f, 1000.0f, 1000.0f);
    const Rect pixels = Bounds(gl::LayoutText("Hi", *_atlas, s));
    s.unitsPerPixel = 0.5f;
    const Rect half = Bounds(gl::LayoutText("Hi", *_atlas, s));
    EXPECT_NEAR(half.width, pixels.width * 0.5f, 0.01f);
    EXPECT_NEAR(half.height, pixels.height * 0.5f, 0.01f);
}

// Valid input covers sequences of one, two and three bytes. For malformed input each offending
// byte gives its own U+FFFD: the truncated pair E2 82 yields two, and the x before it survives.
TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(gl::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), U"A\u00E9\u20AC");
    // A lone continuation byte, a truncated sequence, an overlong '/' and a surrogate.
    EXPECT_EQ(gl::DecodeUtf8("\x80x\xE2\x82"), U"\uFFFDx\uFFFD\uFFFD");
    EXPECT_EQ(gl::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    // These three bytes would decode to U+D800, a surrogate, which is not a valid character in
    // UTF-8. All three are replaced one by one.
    EXPECT_EQ(gl::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST_F(TextLayoutTest, UnknownCharactersDrawAsQuestionMarks) {
    gl::TextLayoutSettings s;
    s.rect = Rect(0.0f, 0.0f, 400.0f, 100.0f);
    const auto unknown = gl::LayoutText("\xE4\xB8\xAD", *_atlas, s);  // a CJK ideograph
    const auto question = gl::LayoutText("?", *_atlas, s);
    // The three bytes must give one quad, not three. Stopping here on a mismatch also protects the
    // [0] accesses below.
    ASSERT_EQ(unknown.size(), 1u);
    ASSERT_EQ(question.size(), 1u);
    // Equal uv rectangles mean that both quads sample the same glyph image in the atlas.
    EXPECT_EQ(unknown[0].uv, question[0].uv);
}

}  // namespace
}  // namespace engine::test
