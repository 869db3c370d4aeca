// Wave and cellular-noise warps: deterministic for a given time, exactly back at rest when
// their parameters are, no drift over many frames, and only the warped object's mesh changes.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/deform/CellularNoise.h"
#include "engine/deform/NoiseWarper.h"
#include "engine/deform/WarpedMesh.h"
#include "engine/deform/WaveWarper.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

GameObject& Carpet(const std::shared_ptr<Mesh>& mesh, const char* name = "Carpet") {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    return go;
}

// Reads whatever mesh the filter holds now. For a warped object that is its own warped mesh, not
// the shared one passed to Carpet, which is how the tests tell the two apart.
const std::vector<Vector3>& Vertices(GameObject& go) {
    return go.GetComponent<MeshFilter>()->SharedMesh()->Vertices();
}
const std::vector<Vector3>& Normals(GameObject& go) {
    return go.GetComponent<MeshFilter>()->SharedMesh()->Normals();
}

// One way to drive each warp: a setter of its parameters at frame `i` (changing every frame, as
// the game's shake tweens do) and a full reset to rest.
struct WarpCase {
    const char* name;
    std::function<void(GameObject&)> add;
    std::function<void(GameObject&, int frame)> drive;
    std::function<void(GameObject&)> rest;
};

const WarpCase kWarps[] = {
    {"Wave", [](GameObject& go) { go.AddComponent<WaveWarper>().SetStartOffset(1.5f); },
     [](GameObject& go, int i) {
         auto* w = go.GetComponent<WaveWarper>();
         // The length swings between 0.5 and 1.5 and so never reaches 0, the value the rest
         // function uses to switch the wave off.
         w->SetWaveLength(1.0f + 0.5f * std::sin(0.1f * i));
         w->SetSpeed(2.0f + (i % 7));
         w->SetOffset(0.1f * (i % 3));
     },
     [](GameObject& go) { go.GetComponent<WaveWarper>()->SetWaveLength(0.0f); }},
    {"Noise", [](GameObject& go) { go.AddComponent<NoiseWarper>(); },
     [](GameObject& go, int i) {
         auto* w = go.GetComponent<NoiseWarper>();
         // Stays between 0.1 and 0.3, away from the 0 that means rest.
         w->SetMagnitudeScalar(0.2f + 0.1f * std::sin(0.2f * i));
         w->SetFrequencyScalar(1.5f);
         w->SetOffsetSpeedScalar(1.0f + (i % 5));
     },
     [](GameObject& go) { go.GetComponent<NoiseWarper>()->SetMagnitudeScalar(0.0f); }},
};

TEST(MeshWarp, SameDrivingGivesTheSameVerticesAndRestIsExact) {
    for (const WarpCase& c : kWarps) {
        TestWorld world;
        auto mesh = Primitives::Plane({6.0f, 6.0f}, 12, 12);
        // Copies, not references, so that an edit to the shared mesh would show up as a difference
        // later.
        const std::vector<Vector3> rest = mesh->Vertices();
        const std::vector<Vector3> restNormals = mesh->Normals();
        GameObject& a = Carpet(mesh, "A");
        GameObject& b = Carpet(mesh, "B");
        GameObject& untouched = Carpet(mesh, "Untouched");
        c.add(a);
        c.add(b);

        // Both objects get the same values before the step, so any difference between them would
        // have to come from state other than the parameters and the clock.
        for (int i = 0; i < 600; ++i) {
            c.drive(a, i);
            c.drive(b, i);
            world.Step();
        }
        // These comparisons are exact on purpose: equal input has to give bit-equal floats, and a
        // tolerance would hide slow drift.
        EXPECT_EQ(Vertices(a), Vertices(b)) << c.name;
        EXPECT_NE(Vertices(a), rest) << c.name << ": the warp moves the mesh";
        EXPECT_EQ(Vertices(untouched), rest) << c.name << ": the shared mesh is never edited";
        EXPECT_EQ(mesh->Vertices(), rest) << c.name;

        c.rest(a);
        // Resetting the parameter alone does not touch the mesh; the vertices are rewritten during
        // the next frame.
        world.Step();
        EXPECT_EQ(Vertices(a), rest) << c.name << ": exactly the rest pose, no drift after 600 frames";
        EXPECT_EQ(Normals(a), restNormals) << c.name;
    }
}

// The component's output is the pure warp of the rest pose at its clock, after any number of
// frames with changing parameters.
TEST(MeshWarp, OutputIsThePureWarpOfTheRestPose) {
    TestWorld world;
    auto mesh = Primitives::Plane({6.0f, 6.0f}, 8, 8);
    GameObject& go = Carpet(mesh);
    // Both warps go on the same object and share its one WarpedMesh, which keeps the rest pose
    // they displace.
    for (const WarpCase& c : kWarps) {
        c.add(go);
    }
    for (int i = 0; i < 300; ++i) {
        for (const WarpCase& c : kWarps) c.drive(go, i);
        world.Step();
    }
    const auto* warped = go.GetComponent<WarpedMesh>();
    const auto* wave = go.GetComponent<WaveWarper>();
    const auto* noise = go.GetComponent<NoiseWarper>();
    // Starts at the rest pose; the two Displace calls then add their offsets to it. Both read the
    // rest vertices and not each other's result. Keep the wave first, since float sums can round
    // differently in another order and the comparison is exact.
    std::vector<Vector3> expected = warped->RestVertices();
    ASSERT_TRUE(WaveWarper::Displace(wave->Settings(), wave->Travel(), warped->RestVertices(), expected));
    ASSERT_TRUE(NoiseWarper::Displace(noise->Settings(), noise->Scroll(), warped->RestVertices(),
                                      warped->RestNormals(), expected));
    EXPECT_EQ(Vertices(go), expected) << "two warps on one mesh add up";

    // Disabling one leaves the other's displacement alone.
    go.GetComponent<NoiseWarper>()->SetEnabled(false);
    world.Step();
    // Start from rest again, because expected still contains the noise offsets from above.
    expected = warped->RestVertices();
    WaveWarper::Displace(wave->Settings(), wave->Travel(), warped->RestVertices(), expected);
    EXPECT_EQ(Vertices(go), expected);
}

TEST(MeshWarp, WaveRunsOutFromItsStartLineWithItsHeightBoundBySteepness) {
    // With the start line at z = 2, points 0 and 3 lie one unit before and after it, point 1 lies
    // on it, and point 2 differs from point 0 only in x.
    const std::vector<Vector3> rest = {{0, 0, 1.0f}, {0, 0, 2.0f}, {5, 0, 1.0f}, {0, 0, 3.0f}};
    WaveSettings s;
    s.startOffset = 2.0f;
    s.waveLength = 4.0f;
    s.steepness = 0.5f;
    for (double travel : {0.0, 0.7, 13.3}) {
        std::vector<Vector3> out = rest;
        ASSERT_TRUE(WaveWarper::Displace(s, travel, rest, out));
        // Steepness times wavelength over 2 pi, here about 0.318. The wave moves points in y
        // alone, so x and z must match exactly.
        const float height = 0.5f * 4.0f / (2.0f * Mathf::PI);
        for (std::size_t i = 0; i < rest.size(); ++i) {
            EXPECT_LE(std::fabs(out[i].y), height + 1e-5f);
            EXPECT_EQ(out[i].x, rest[i].x);
            EXPECT_EQ(out[i].z, rest[i].z);
        }
        EXPECT_FLOAT_EQ(out[0].y, out[2].y) << "only the distance along the direction counts";
        EXPECT_NEAR(out[0].y, out[3].y, 1e-6f) << "the wave runs both ways from the start line";
    }
    std::vector<Vector3> out = rest;
    s.waveLength = 0.0f;
    // A zero wavelength means there is nothing to displace: the call returns false and leaves the
    // output as it was.
    EXPECT_FALSE(WaveWarper::Displace(s, 1.0, rest, out));
    EXPECT_EQ(out, rest);
}

TEST(MeshWarp, CellularNoiseIsContinuousAndPeriodic) {
    const Vector3 p(3.3f, -1.7f, 0.25f);
    EXPECT_EQ(CellularNoise::F1(p), CellularNoise::F1(p));
    // Shifts by multiples of 256 land on the same noise. The tolerance covers rounding, since
    // floats near 259.3 are about 3e-5 apart.
    EXPECT_NEAR(CellularNoise::F1(p), CellularNoise::F1(p + Vector3(256.0f, 0.0f, -512.0f)), 1e-3f);
    EXPECT_NEAR(CellularNoise::F1(p), CellularNoise::F1(p + Vector3(1e-4f, 0.0f, 0.0f)), 1e-3f);
    // The start values lie outside the expected range, so the first sample replaces both. The walk
    // reaches about x = 137, less than one period, and so does not repeat itself.
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float f = CellularNoise::F1({i * 0.137f, i * 0.071f, i * 0.013f});
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    // The outer bounds limit the range, while the inner two make sure the noise really varies; a
    // constant could not pass both.
    EXPECT_GE(lo, 0.0f);
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.6f);
    EXPECT_LT(hi, 1.8f);
}

TEST(MeshWarp, AnObjectWithoutAMeshIsLoggedAndLeftAlone) {
    TestWorld world;
    log::LogCapture capture;
    GameObject& go = GameObject::Create("Bare");
    go.AddComponent<WaveWarper>().SetWaveLength(1.0f);
    world.Step(3);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "no MeshFilter mesh"));
    // Counts entries of any level, so three frames may produce this one warning and nothing else.
    EXPECT_EQ(capture.Entries().size(), 1u) << "once, not every frame";

    // A mesh given later is picked up as the rest pose.
    auto mesh = Primitives::Plane({2.0f, 2.0f}, 4, 4);
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    // The new mesh is noticed during a frame, so the rest pose can be read only after this step.
    world.Step();
    EXPECT_EQ(go.GetComponent<WarpedMesh>()->RestVertices(), mesh->Vertices());
}

}  // namespace
}  // namespace engine::test
