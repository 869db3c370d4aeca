/*
 * Checks the table that links texels to points on a mesh, built straight from vertex, UV and index
 * arrays. BuildFor feeds it a mesh, and the tests then walk the entries by index and compare each
 * position with one worked out separately. Bad arrays go to TexelMap::Build directly, and must
 * give an empty map and an error in the log.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Primitives.h"
#include "tests/engine/paint/PaintScene.h"

namespace engine::test {
namespace {

TexelMap BuildFor(const Mesh& mesh, int side) {
    const std::vector<std::uint32_t> triangles = mesh.Triangles();
    return TexelMap::Build(side, side, {mesh.Vertices(), mesh.Uv(), triangles});
}

TEST(TexelMap, PlaneMapsEveryTexelOnceAtItsCentre) {
    // Each 32 x 32 texel quad is two triangles whose shared diagonal runs through texel centres:
    // those must appear once, and none may be lost.
    const auto plane = Primitives::Plane({1, 1}, 2, 2);
    const TexelMap map = BuildFor(*plane, kSide);
    // Together with the uniqueness check below this proves full cover: 4096 entries with no texel
    // twice leave none out. It is an ASSERT because the rest means little if the count is wrong.
    ASSERT_EQ(map.EntryCount(), static_cast<std::size_t>(kSide * kSide));
    std::set<std::uint32_t> seen;
    for (std::size_t e = 0; e < map.EntryCount(); ++e) {
        const int x = map.TexelX(e), y = map.TexelY(e);
        EXPECT_TRUE(seen.insert(map.TexelIndex(e)).second) << "texel " << x << ", " << y << " twice";
        const Vector3 expected = TexelCentre(x, y);
        const Vector3 p = map.Position(e);
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, 0.0f, 1e-6f);
        EXPECT_NEAR(p.z, expected.z, 1e-4f);
    }
    EXPECT_GT(map.CellCount(), 1);
}

TEST(TexelMap, OverlappingUvsKeepOneEntryPerSurfacePart) {
    // Every face of the box spans the whole texture: each texel shows six places.
    const TexelMap map = BuildFor(*Primitives::Box(), 16);
    // 6 faces of 256 texels give 1536 entries, so sharing a texel must not merge places on
    // different faces.
    EXPECT_EQ(map.EntryCount(), static_cast<std::size_t>(6 * 16 * 16));
    for (std::size_t e = 0; e < map.EntryCount(); ++e) {
        const Vector3 p = map.Position(e);
        // On a box of side 1 the largest absolute coordinate of a surface point is 0.5, as in
        // (0.5, 0.2, -0.1). A smaller value would lie inside the box.
        const float onFace = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        EXPECT_NEAR(onFace, 0.5f, 1e-4f);
    }
}

TEST(TexelMap, BadInputIsLoggedAndMapsNothing) {
    const std::vector<Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::vector<Vector2> uv = {{0, 0}, {1, 0}, {0, 1}};
    const std::vector<Vector2> shortUv = {{0, 0}, {1, 0}};
    const std::vector<std::uint32_t> triangle = {0, 1, 2};
    // With three vertices the last valid index is 2, so 3 is the first one out of range.
    const std::vector<std::uint32_t> outOfRange = {0, 1, 3};
    struct Case {
        std::string name;
        int side;
        TexelMap::Surface surface;
        std::string message;
    };
    // Each row spoils one input and keeps the others valid, so the message can be tied to its
    // cause.
    const Case cases[] = {
        {"uvs missing", 8, {vertices, shortUv, triangle}, "uvs"},
        {"index out of range", 8, {vertices, uv, outOfRange}, "out of range"},
        {"texture size zero", 0, {vertices, uv, triangle}, "texture size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::LogCapture capture;
        const TexelMap map = TexelMap::Build(c.side, c.side, c.surface);
        EXPECT_TRUE(map.Empty());
        EXPECT_TRUE(capture.Contains(log::Level::Error, c.message));
    }
}

}  // namespace
}  // namespace engine::test
