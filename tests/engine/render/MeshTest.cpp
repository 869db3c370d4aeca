/*
 * Tests mesh data and the primitives built from it. A table of shapes drives one parameterised
 * test that derives bounds, normals, winding and volume from the triangles and compares them with
 * the expected geometry. The remaining tests cover the rounded box surface, the refusal of
 * inconsistent mesh data, the layout of submeshes, and blend shapes from their creation through
 * the weights on a skinned renderer to a baked mesh.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// `volumeTolerance` is a fraction of `volume`, since flat facets only approximate a curved solid.
// A volume of 0 also switches off the check that the surface is closed.
struct PrimitiveCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;  // of the bounds
    float volume;  // enclosed (closed shapes), or 0 for an open surface
    float volumeTolerance;
    // A point inside the solid near `p`: outward normals point away from it.
    std::function<Vector3(Vector3 p)> inside;
};

// Serves the convex shapes centred on the origin, where the centre lies on the inner side of every
// face.
Vector3 Origin(Vector3) {
    return Vector3::zero;
}

const float kPi = Mathf::PI;
// Expected volumes come from the exact solids. The capsule is a cylinder of length 1 plus a
// sphere, both of radius 0.5: 0.785 + 0.524 = 1.309. The torus is 2 * pi^2 * 0.5 * 0.2^2, about
// 0.395, and its inner point is the nearest one on the ring of radius 0.5, because the origin lies
// in the hole. The rounded box adds face slabs, quarter-cylinder edges and sphere corners to its
// core: 0.512 + 0.384 + 0.0754 + 0.0042 = 0.9756.
const PrimitiveCase kPrimitives[] = {
    {"Box",
     [] {
         return Primitives::Box({1, 2, 3});
     },
     {1, 2, 3},
     6.0f,
     1e-4f,
     Origin},
    {"Sphere", [] { return Primitives::Sphere(); }, {1, 1, 1}, 4.0f / 3.0f * kPi * 0.125f, 0.03f, Origin},
    {"Cylinder", [] { return Primitives::Cylinder(); }, {1, 2, 1}, kPi * 0.25f * 2.0f, 0.02f, Origin},
    {"Capsule",
     [] { return Primitives::Capsule(); },
     {1, 2, 1},
     kPi * 0.25f + 4.0f / 3.0f * kPi * 0.125f,
     0.03f,
     Origin},
    {"Cone", [] { return Primitives::Cone(); }, {1, 1, 1}, kPi * 0.25f / 3.0f, 0.02f, Origin},
    {"Torus",
     [] { return Primitives::Torus(); },
     {1.4f, 0.4f, 1.4f},
     2.0f * kPi* kPi * 0.5f * 0.04f,
     0.05f,
     [](Vector3 p) { return Vector3(p.x, 0, p.z).Normalized() * 0.5f; }},
    {"Plane",
     [] {
         return Primitives::Plane({4, 2}, 3, 5);
     },
     {4, 0, 2},
     0.0f,
     0.0f,
     [](Vector3 p) { return p + Vector3::down; }},
    // Between the inner box (0.8^3) and the full cube.
    {"RoundedBox",
     [] { return Primitives::RoundedBox(Vector3::one, 0.1f, 4); },
     {1, 1, 1},
     0.9756f,
     0.02f,
     Origin},
};

class PrimitiveMesh : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMesh, HasOutwardConsistentNormalsUnitUvsAndItsDocumentedSize) {
    const PrimitiveCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& uv = mesh->Uv();
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(uv.size(), v.size());
    ASSERT_FALSE(mesh->Triangles().empty());
    ExpectNear(mesh->bounds().size(), c.size, 1e-4f);
    ExpectNear(mesh->bounds().center, Vector3::zero, 1e-4f);

    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(n[i].Magnitude(), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_TRUE(uv[i].x >= 0 && uv[i].x <= 1 && uv[i].y >= 0 && uv[i].y <= 1) << "vertex " << i;
    }

    Vector3 areaSum;
    float volume = 0;
    int inward = 0, disagreeing = 0;
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        // The length of this vector is twice the triangle's area, so adding the vectors up weighs
        // each face by its size.
        const Vector3 face = Vector3::Cross(b - a, d - a);  // front normal of a clockwise triangle
        areaSum += face;
        // Signed volume of the tetrahedron between the origin and the triangle. Over a closed
        // surface the signed parts add up to the enclosed volume, and reversed winding would make
        // the sum negative.
        volume += Vector3::Dot(a, Vector3::Cross(b, d)) / 6.0f;
        const Vector3 centroid = (a + b + d) / 3.0f;
        // Equality counts as a failure, so a triangle without area is reported here as well.
        if (Vector3::Dot(face, centroid - c.inside(centroid)) <= 0) ++inward;
        // Each corner's normal must lie on the front side of every triangle that uses it, or
        // lighting would contradict the winding.
        for (std::uint32_t k : {t[i], t[i + 1], t[i + 2]})
            if (Vector3::Dot(face, n[k]) <= 0) ++disagreeing;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(disagreeing, 0);
    if (c.volume > 0) {
        // A missing triangle would leave its own vector uncancelled in the sum.
        ExpectNear(areaSum, Vector3::zero, 1e-3f);  // closed: the area vectors cancel
        EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMesh, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return info.param.name; });

TEST(Primitives, RoundedBoxCornersAreRoundAndRadiusIsClamped) {
    const auto mesh = Primitives::RoundedBox({2, 2, 2}, 0.5f, 6);
    // Every vertex lies on the rounded surface: r from the inner box of half-size 0.5.
    for (const Vector3& p : mesh->Vertices()) {
        // Clamping finds the nearest point of the inner box, whose half size is 1 - 0.5. For a
        // vertex at (1, 0.2, 0) that is (0.5, 0.2, 0), a distance of 0.5.
        const Vector3 core(Mathf::Clamp(p.x, -0.5f, 0.5f), Mathf::Clamp(p.y, -0.5f, 0.5f),
                           Mathf::Clamp(p.z, -0.5f, 0.5f));
        EXPECT_NEAR((p - core).Magnitude(), 0.5f, 1e-4f);
    }
    const auto ball = Primitives::RoundedBox({1, 1, 1}, 5.0f, 6);  // radius 5 clamps to 0.5: a sphere
    for (const Vector3& p : ball->Vertices()) EXPECT_NEAR(p.Magnitude(), 0.5f, 1e-4f);
}

TEST(Mesh, BadDataIsRefusedAndKeepsWhatWasThere) {
    log::LogCapture capture;
    Mesh mesh("quad");
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 2, 3}));
    // Taken after the valid calls, so that the comparison below shows that refused data does not
    // count as a change.
    const std::uint64_t version = mesh.Version();

    // With four vertices the valid indices are 0 to 3. The following calls fail for an index count
    // that is no multiple of 3, too few normals, an empty shape name and too few deltas.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetNormals({{0, 0, -1}}));
    EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}}));  // index 3 would dangle
    EXPECT_FALSE(mesh.AddBlendShape("", std::vector<Vector3>(4)));
    EXPECT_FALSE(mesh.AddBlendShape("short", std::vector<Vector3>(3)));
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_TRUE(mesh.Normals().empty());
    EXPECT_EQ(mesh.Version(), version);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "out of range"));

    // For the first triangle, (0, 1, 0) x (1, 1, 0) = (0, 0, -1).
    mesh.RecalculateNormals();  // clockwise seen from -z: the front faces -z
    for (const Vector3& n : mesh.Normals()) ExpectNear(n, Vector3::back);
    EXPECT_GT(mesh.Version(), version);

    // Growing the vertex list pads the optional attributes.
    ASSERT_TRUE(mesh.SetColors(std::vector<Color>(4, Color::red)));
    // Going from 4 to 6 vertices keeps the four red colours and fills the two new entries with
    // white.
    ASSERT_TRUE(mesh.SetVertices(std::vector<Vector3>(6, Vector3::one)));
    EXPECT_EQ(mesh.Normals().size(), 6u);
    EXPECT_EQ(mesh.Colors()[5], Color::white);
    EXPECT_EQ(mesh.Colors()[0], Color::red);
}

TEST(Mesh, SubmeshesAreConsecutiveRangesOfOneIndexList) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(6));
    mesh.SetSubMeshCount(3);
    // Submesh 2 is filled before submesh 0 on purpose: its range starts at 0 and must move to 6
    // once six indices are inserted in front. Submesh 1 stays empty but still reports its
    // position. The index values themselves are not shifted.
    ASSERT_TRUE(mesh.SetTriangles({3, 4, 5}, 2));
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 2, 1, 0}, 0));
    EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 0, 3, 4, 5}));
    EXPECT_EQ(mesh.GetSubMesh(1), (SubMeshDescriptor{6, 0}));
    EXPECT_EQ(mesh.GetSubMesh(2), (SubMeshDescriptor{6, 3}));
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 3));
    // Dropping submeshes also drops their indices, here the last three of nine.
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.Triangles().size(), 6u);
}

TEST(Mesh, BlendShapesWeighOnASkinnedRenderer) {
    TestWorld tw;
    auto mesh = Primitives::Sphere(0.5f, 12, 8);
    // At full weight "Grow" pushes the 0.5 radius out to 1, and "Lift" moves each vertex up by one
    // unit. A second shape with the same name is refused, so the count stays at 2.
    ASSERT_TRUE(
        Primitives::AddBlendShape(*mesh, "Grow", [](const Vector3&, const Vector3& n) { return n * 0.5f; }));
    ASSERT_TRUE(
        Primitives::AddBlendShape(*mesh, "Lift", [](const Vector3&, const Vector3&) { return Vector3::up; }));
    EXPECT_FALSE(
        Primitives::AddBlendShape(*mesh, "Lift", [](const Vector3&, const Vector3&) { return Vector3::up; }));
    EXPECT_EQ(mesh->BlendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Lift"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Shrink"), -1);

    auto& skinned = GameObject::Create("blob").AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(mesh);
    // Weights are percentages: 100 applies a shape's deltas in full, 50 by half.
    skinned.SetBlendShapeWeight(0, 100);
    skinned.SetBlendShapeWeight(1, 50);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(1), 50);
    {
        log::LogCapture capture;
        skinned.SetBlendShapeWeight(3, 10);
        EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(3), 0);
        EXPECT_TRUE(capture.Contains(log::Level::Error, "no blend shape 3"));
    }

    // Baking folds the weighted deltas into plain vertices, so the result carries no shapes of its
    // own.
    Mesh posed;
    skinned.BakeMesh(posed);
    ASSERT_EQ(posed.VertexCount(), mesh->VertexCount());
    EXPECT_EQ(posed.BlendShapeCount(), 0);
    for (int i = 0; i < posed.VertexCount(); ++i) {
        // Radius 1 around a centre lifted by half a unit; normals still point out of it.
        const Vector3 p = posed.Vertices()[static_cast<std::size_t>(i)];
        EXPECT_NEAR((p - Vector3(0, 0.5f, 0)).Magnitude(), 1.0f, 1e-4f);
        // The offset has length 1, so a dot product above 0.9 keeps the normal within about 26
        // degrees of it.
        EXPECT_GT(Vector3::Dot(posed.Normals()[static_cast<std::size_t>(i)], p - Vector3(0, 0.5f, 0)), 0.9f);
    }
    ExpectNear(posed.Vertices()[5], mesh->Vertices()[5] + mesh->BlendShapes()[0].deltaVertices[5] +
                                        mesh->BlendShapes()[1].deltaVertices[5] * 0.5f);
}

}  // namespace
}  // namespace engine::test
