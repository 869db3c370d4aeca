/*
 * Paints the item icons and the scratch coating from signed distances, which are negative inside a
 * shape. Each painter takes a point of the unit square, with y growing upwards, and a texel size,
 * and returns the colour there; shapes::PaintIcon turns it into a sprite. An icon starts as the
 * rim and body from Outlined and lays its details over them, later ones on top. The coating
 * instead uses its strokes' coverage to take alpha away.
 */
#include "meta/scratch/ScratcherIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/scene/IconPainter.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/style/UIStyle.h"

namespace game::Scratcher_Meta {

namespace {

using engine::Color;
using engine::Vector2;
using shapes::CircleDistance;
using shapes::Cover;
using shapes::Over;
using shapes::PolygonDistance;
using shapes::SegmentDistance;

constexpr float kOutline = 0.035f;  // the dark rim round every icon, in icon widths

const Color kGemGreen{0.20f, 0.76f, 0.47f, 1.0f};
const Color kGemDark{0.07f, 0.45f, 0.28f, 1.0f};
const Color kGemLight{0.62f, 0.95f, 0.76f, 1.0f};
const Color kStarOrange{1.0f, 0.60f, 0.12f, 1.0f};
const Color kStarDark{0.80f, 0.36f, 0.04f, 1.0f};
const Color kStarLight{1.0f, 0.86f, 0.45f, 1.0f};
const Color kHeartRed{0.95f, 0.27f, 0.35f, 1.0f};
const Color kHeartDark{0.68f, 0.10f, 0.20f, 1.0f};
const Color kHeartLight{1.0f, 0.66f, 0.70f, 1.0f};
const Color kKeyDark{0.72f, 0.45f, 0.02f, 1.0f};

// A shape of signed distance d: its outline in `dark` round a body of `body`.
Color Outlined(float d, float texel, const Color& body, const Color& dark) {
    // Taking kOutline off the distance grows the shape, so the rim lies outside the body: the
    // coin's radius of 0.38 gives a dark disc out to 0.415. This wider cover is also the starting
    // alpha.
    Color c(dark.r, dark.g, dark.b, Cover(d - kOutline, texel));
    Over(c, body, Cover(d, texel));
    return c;
}

Color Coin(Vector2 p, float texel) {
    const Vector2 centre{0.5f, 0.5f};
    Color c = Outlined(CircleDistance(p, centre, 0.38f), texel, ui_style::kCoinRim, kKeyDark);
    Over(c, ui_style::kCoinGold, Cover(CircleDistance(p, centre, 0.31f), texel));
    // The absolute distance less 0.025 turns the circle into a ring, here from 0.185 to 0.235 from
    // the centre.
    Over(c, ui_style::kCoinRim, Cover(std::fabs(CircleDistance(p, centre, 0.21f)) - 0.025f, texel));
    Over(c, ui_style::kCoinShine, Cover(CircleDistance(p, {0.38f, 0.63f}, 0.065f), texel));
    return c;
}

Color Gem(Vector2 p, float texel) {
    const std::vector<Vector2> outline{{0.30f, 0.78f}, {0.70f, 0.78f}, {0.88f, 0.58f}, {0.50f, 0.14f}, {0.12f, 0.58f}};
    Color c = Outlined(PolygonDistance(p, outline), texel, kGemGreen, kGemDark);
    // The table on top and a darker facet down the middle.
    Over(c, kGemLight, Cover(PolygonDistance(p, {{0.33f, 0.75f}, {0.67f, 0.75f}, {0.79f, 0.60f}, {0.21f, 0.60f}}), texel));
    Over(c, kGemDark, Cover(PolygonDistance(p, {{0.40f, 0.58f}, {0.60f, 0.58f}, {0.50f, 0.22f}}), texel) * 0.45f);
    Over(c, Color(1.0f, 1.0f, 1.0f, 1.0f), Cover(SegmentDistance(p, {0.36f, 0.70f}, {0.44f, 0.70f}) - 0.022f, texel));
    return c;
}

Color Key(Vector2 p, float texel) {
    // A diagonal key: the round bow at the upper left, the shaft down to the right with two teeth.
    const Vector2 bow{0.33f, 0.67f};
    const Vector2 shaftStart{0.43f, 0.57f}, shaftEnd{0.80f, 0.20f};
    // A unit vector at right angles to the shaft, so 0.11 and 0.13 below are true tooth lengths in
    // icon widths.
    const Vector2 down{-0.7071f, -0.7071f};
    const auto along = [&](float t) { return shaftStart + (shaftEnd - shaftStart) * t; };
    const float ring = std::fabs(CircleDistance(p, bow, 0.15f)) - 0.065f;
    const float shaft = SegmentDistance(p, shaftStart, shaftEnd) - 0.06f;
    const float tooth1 = SegmentDistance(p, along(0.72f), along(0.72f) + down * 0.11f) - 0.045f;
    const float tooth2 = SegmentDistance(p, along(0.94f), along(0.94f) + down * 0.13f) - 0.045f;
    // The smallest distance joins the parts into one shape, so the rim runs round the whole key
    // and not across its joints.
    const float key = std::min({ring, shaft, tooth1, tooth2});
    Color c = Outlined(key, texel, ui_style::kCoinGold, kKeyDark);
    Over(c, ui_style::kCoinShine, Cover(SegmentDistance(p, {0.24f, 0.72f}, {0.28f, 0.78f}) - 0.02f, texel));
    return c;
}

Color Star(Vector2 p, float texel) {
    std::vector<Vector2> corners;
    const Vector2 centre{0.5f, 0.47f};
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart from straight up: corner 0
        // is (0.5, 0.89), corner 1 lies at 126 degrees with radius 0.18.
        const float radius = (i % 2 == 0) ? 0.42f : 0.18f;
        const float angle = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        corners.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    Color c = Outlined(PolygonDistance(p, corners), texel, kStarOrange, kStarDark);
    Over(c, kStarLight, Cover(CircleDistance(p, {0.42f, 0.58f}, 0.06f), texel));
    return c;
}

// The distance to a heart whose tip is at the origin and whose lobes reach up to about 1.1.
float HeartDistance(Vector2 q) {
    q.x = std::fabs(q.x);
    // Beyond the line x + y = 1 the nearest edge is the lobe, a circle round (0.25, 0.75) that
    // meets the straight side at (0.5, 0.5).
    if (q.x + q.y > 1.0f) return (q - Vector2(0.25f, 0.75f)).Magnitude() - std::sqrt(2.0f) / 4.0f;
    const float toTop = (q - Vector2(0.0f, 1.0f)).Magnitude();
    // Measures to the side rising from the tip along x = y, held at the tip for points below it.
    // For q = (0, 0.5) the nearest point is (0.25, 0.25), about 0.354 away; y exceeds x, so the
    // result is -0.354, inside.
    const float toAxis = (q - Vector2(0.5f, 0.5f) * std::max(q.x + q.y, 0.0f)).Magnitude();
    return std::min(toTop, toAxis) * (q.x > q.y ? 1.0f : -1.0f);
}

Color Heart(Vector2 p, float texel) {
    constexpr float kScale = 0.66f;
    // The point is divided by the scale and the distance multiplied back, so the rim keeps its
    // width in icon units.
    const float d = HeartDistance(Vector2((p.x - 0.5f) / kScale, (p.y - 0.14f) / kScale)) * kScale;
    Color c = Outlined(d, texel, kHeartRed, kHeartDark);
    Over(c, kHeartLight, Cover(CircleDistance(p, {0.34f, 0.66f}, 0.065f), texel));
    return c;
}

ScratcherItem Item(const std::string& name, Color (*paint)(Vector2, float)) {
    return std::make_shared<const ScratcherItems>(
        ScratcherItems{name, shapes::PaintIcon("Scratcher" + name + "Icon", paint)});
}

// Glitter: a fixed pseudo-random value in [0, 1) per texel.
float Speck(Vector2 p) {
    // The coordinates must not be negative, as they are cast to unsigned. The hash depends on
    // nothing else, so the glitter falls in the same places at each painting.
    const auto x = static_cast<std::uint32_t>(p.x * 4096.0f), y = static_cast<std::uint32_t>(p.y * 4096.0f);
    std::uint32_t h = x * 73856093u ^ y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// One stroke: the points within `radius` of the line from a to b. In the first two patterns each
// stroke begins where the last ended.
struct Scratch {
    Vector2 a, b;
    float radius;
};

// Three scratch patterns, each a few broad strokes that bare most of the icon's middle.
const std::array<std::array<Scratch, 4>, 3> kScratches{{
    {{{{0.16f, 0.74f}, {0.80f, 0.78f}, 0.15f},
      {{0.80f, 0.78f}, {0.22f, 0.50f}, 0.16f},
      {{0.22f, 0.50f}, {0.84f, 0.36f}, 0.16f},
      {{0.84f, 0.36f}, {0.30f, 0.18f}, 0.12f}}},
    {{{{0.20f, 0.22f}, {0.36f, 0.84f}, 0.15f},
      {{0.36f, 0.84f}, {0.56f, 0.20f}, 0.16f},
      {{0.56f, 0.20f}, {0.74f, 0.80f}, 0.16f},
      {{0.74f, 0.80f}, {0.86f, 0.40f}, 0.11f}}},
    {{{{0.22f, 0.80f}, {0.78f, 0.22f}, 0.19f},
      {{0.30f, 0.30f}, {0.72f, 0.74f}, 0.17f},
      {{0.50f, 0.86f}, {0.84f, 0.56f}, 0.10f},
      {{0.16f, 0.46f}, {0.40f, 0.16f}, 0.10f}}},
}};

}  // namespace

std::vector<ScratcherItem> MakeScratcherItems() {
    return {Item("Coin", Coin), Item("Gem", Gem), Item("Key", Key), Item("Star", Star), Item("Heart", Heart)};
}

std::shared_ptr<const engine::Sprite> ScratchCoating(int variant, float cornerRadius) {
    // The remainder of a negative number is not positive in C++, so it is shifted and taken again:
    // -1 stays -1, becomes 2, and picks the last pattern.
    const auto& strokes = kScratches[static_cast<std::size_t>(((variant % 3) + 3) % 3)];
    const Color silver{0.64f, 0.67f, 0.73f, 1.0f};
    const Color sheen{0.90f, 0.91f, 0.94f, 1.0f};
    const Color scratchEdge{0.52f, 0.54f, 0.60f, 1.0f};
    return shapes::PaintIcon(
        "ScratchCoating" + std::to_string(variant % 3),
        [&](Vector2 p, float texel) {
            float bared = 1.0f;
            for (const Scratch& s : strokes) bared = std::min(bared, SegmentDistance(p, s.a, s.b) - s.radius);
            const float card = shapes::RoundedBoxDistance(p, {0.5f, 0.5f}, {0.5f, 0.5f}, cornerRadius);
            // Diagonal bands of sheen and a sprinkle of bright glitter on the silver.
            const float band = 0.5f + 0.5f * std::sin((p.x + p.y) * 7.0f);
            Color c = Color::Lerp(silver, sheen, band * 0.7f);
            if (Speck(p) > 0.93f) c = Color::Lerp(c, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.7f);
            // The torn rim of the coating round each scratch.
            c = Color::Lerp(c, scratchEdge, Cover(bared - 0.025f, texel));
            // Alpha needs the point inside the card and outside the strokes, so the edge colour is
            // seen only as a band 0.025 wide round them.
            c.a = Cover(card, texel) * (1.0f - Cover(bared, texel));
            return c;
        },
        128);
}

}  // namespace game::Scratcher_Meta
