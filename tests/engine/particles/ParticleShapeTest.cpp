// Where particles start and fly, their start values, trails, simulation space, and
// determinism from the world seed.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Emits all particles at once with no world step after it, so they are still at their starting
// points when a test reads them. A start speed of 1 makes each velocity a unit direction. A count
// of 0 gives a stopped, empty system that a test can set up further before emitting.
ParticleSystem& Burst(ParticleSystemShapeType type, int count = 200) {
    GameObject& go = GameObject::Create("Shape");
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.Main().playOnAwake = false;
    ps.Stop();
    ps.Main().startSpeed = 1.0f;
    ps.Shape().shapeType = type;
    ps.Shape().radius = 2.0f;
    ps.Shape().angle = 30.0f;
    ps.Shape().scale = {1.0f, 1.0f, 1.0f};
    ps.Emit(count);
    return ps;
}

struct ShapeCase {
    const char* name;
    ParticleSystemShapeType type;
    // Plain function pointers, so the lambdas in the table must not capture; they can still read
    // kEps because it is at namespace scope.
    bool (*positionOk)(const Vector3&);
    bool (*directionOk)(const Vector3& position, const Vector3& direction);
};

const float kEps = 1e-4f;

// The bounds follow from the values set in Burst: radius 2, angle 30 and scale 1. The sphere row
// accepts any direction within 1e-3 of the centre, because "outward" has no clear meaning there.
// The cone starts on a flat disc and may lean up to 30 degrees from forward, with 0.01 for
// rounding.
const ShapeCase kShapes[] = {
    {"Sphere", ParticleSystemShapeType::Sphere, [](const Vector3& p) { return p.Magnitude() <= 2.0f + kEps; },
     [](const Vector3& p, const Vector3& d) { return p.Magnitude() < 1e-3f || Vector3::Angle(p, d) < 0.1f; }},
    {"Hemisphere", ParticleSystemShapeType::Hemisphere,
     [](const Vector3& p) { return p.Magnitude() <= 2.0f + kEps && p.z >= 0.0f; },
     [](const Vector3&, const Vector3& d) { return d.z >= 0.0f; }},
    {"Cone", ParticleSystemShapeType::Cone,
     [](const Vector3& p) { return std::fabs(p.z) < kEps && std::hypot(p.x, p.y) <= 2.0f + kEps; },
     [](const Vector3&, const Vector3& d) { return Vector3::Angle(Vector3::forward, d) <= 30.0f + 0.01f; }},
    {"Box", ParticleSystemShapeType::Box,
     [](const Vector3& p) {
         // Scale 1 means a full side of 1, so half of it lies on either side of the centre.
         return std::fabs(p.x) <= 0.5f && std::fabs(p.y) <= 0.5f && std::fabs(p.z) <= 0.5f;
     },
     [](const Vector3&, const Vector3& d) { return Vector3::Approximately(d, Vector3::forward); }},
    {"Circle", ParticleSystemShapeType::Circle,
     [](const Vector3& p) { return std::fabs(p.z) < kEps && std::hypot(p.x, p.y) <= 2.0f + kEps; },
     [](const Vector3&, const Vector3& d) {
         return std::fabs(d.z) < kEps && std::fabs(d.Magnitude() - 1.0f) < kEps;
     }},
};

TEST(ParticleShape, StartsInsideTheShapeAndFliesItsWay) {
    for (const ShapeCase& c : kShapes) {
        TestWorld world;
        ParticleSystem& ps = Burst(c.type);
        // An ASSERT, since the loop below compares with front(), which needs a particle in the
        // list.
        ASSERT_EQ(ps.ParticleCount(), 200);
        float spread = 0.0f;
        for (const Particle& p : ps.Particles()) {
            EXPECT_TRUE(c.positionOk(p.position)) << c.name;
            EXPECT_TRUE(c.directionOk(p.position, p.velocity)) << c.name;
            EXPECT_NEAR(p.velocity.Magnitude(), 1.0f, 1e-4f) << c.name;
            spread = std::max(spread, (p.position - ps.Particles().front().position).Magnitude());
        }
        EXPECT_GT(spread, 0.3f) << c.name << ": particles should not all start at one point";
    }
}

TEST(ParticleShape, ScaleStretchesTheShapeAndWorldSpaceUsesTheTransform) {
    TestWorld world;
    GameObject& go = GameObject::Create("Stretched");
    go.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& ps = go.AddComponent<ParticleSystem>();
    // The component starts on an active object, so anything it may already have begun is stopped
    // and cleared before the settings change.
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps.Shape().shapeType = ParticleSystemShapeType::Box;
    // x spans 4 units around the object at 10, so 8 to 12, and a scale of zero flattens y to
    // exactly 0.
    ps.Shape().scale = {4.0f, 0.0f, 0.0f};
    ps.Main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps.Emit(100);
    for (const Particle& p : ps.Particles()) {
        EXPECT_NEAR(p.position.x, 10.0f, 2.0f + kEps);
        EXPECT_FLOAT_EQ(p.position.y, 0.0f);
    }
    // World particles stay behind when the system moves; local ones would move with it.
    const Vector3 before = ps.Particles().front().position;
    ps.Main().startSpeed = 0.0f;
    go.transform().SetPosition({0.0f, 0.0f, 0.0f});
    // Box particles fly along z, so a step leaves their x alone. If they followed the object, x
    // would drop by 10.
    world.Step();
    EXPECT_NEAR(ps.Particles().front().position.x, before.x, 1e-3f);
}

TEST(ParticleShape, StartValuesComeFromConstantsOrRanges) {
    TestWorld world;
    ParticleSystem& ps = Burst(ParticleSystemShapeType::Sphere, 0);
    ps.Main().startLifetime = MinMaxCurve(1.0f, 3.0f);
    ps.Main().startSize = 0.25f;
    ps.Main().startColor = MinMaxGradient(Color::red, Color::blue);
    ps.Emit(200);
    // Both begin outside the range of 1 to 3, so the first particle replaces them.
    float lo = 10.0f, hi = 0.0f;
    for (const Particle& p : ps.Particles()) {
        lo = std::min(lo, p.lifetime);
        hi = std::max(hi, p.lifetime);
        EXPECT_FLOAT_EQ(p.size, 0.25f);
        EXPECT_FLOAT_EQ(p.color.g, 0.0f);
        // Red and blue mixed by one factor t give (1 - t, 0, t), which sums to 1. A separate
        // random value per channel would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
    }
    EXPECT_GE(lo, 1.0f);
    EXPECT_LE(hi, 3.0f);
    // 200 draws over a range 2 wide should cover most of it; a constant lifetime would give 0.
    EXPECT_GT(hi - lo, 1.5f);
    EXPECT_FLOAT_EQ(ps.Main().startLifetime.constantMax, 3.0f);
}

TEST(ParticleShape, TrailsRecordPointsWithTheirWidthAndColour) {
    TestWorld world;
    ParticleSystem& ps = Burst(ParticleSystemShapeType::Box, 0);
    ps.Main().startLifetime = 2.0f;
    ps.Main().startSpeed = 2.0f;
    ps.Main().startSize = 0.5f;
    ps.Trails().enabled = true;
    ps.Trails().lifetime = 0.25f;  // a trail point lives 0.5 s
    ps.Trails().widthOverTrail = 0.4f;
    // Green and white both have a green channel of 1, so the check on it holds for whatever mix a
    // particle draws.
    ps.Trails().colorOverLifetime = MinMaxGradient(Color::green, Color::white);
    // Below the 0.2 units covered per frame, so no frame is skipped for having moved too little.
    ps.Trails().minVertexDistance = 0.15f;
    ps.Emit(10);
    world.Step(10, 0.1);  // 1 s at 0.2 units per frame: a point each frame, each kept 0.5 s
    for (const Particle& p : ps.Particles()) {
        // Trail width is particle size times the width setting: 0.5 x 0.4 = 0.2.
        EXPECT_FLOAT_EQ(p.trailWidth, 0.2f);
        EXPECT_FLOAT_EQ(p.trailColor.g, 1.0f);
        // Points 0.1 s apart and kept for 0.5 s make 5 or 6, depending on how rounding treats the
        // one whose age is right at the limit.
        EXPECT_TRUE(p.trailCount >= 5 && p.trailCount <= 6) << int(p.trailCount);
        for (int i = 0; i < p.trailCount; ++i) EXPECT_LE(p.trail[i].age, 0.5f + 1e-4f);
        // Points are stored from oldest to newest, so the last index holds the latest.
        EXPECT_EQ(p.trail[p.trailCount - 1].position, p.position) << "the newest point is where it is";
    }
}

// Runs one second in a world of its own and returns copies of the positions, since that world and
// its particles are gone when the function returns.
std::vector<Vector3> RunSeeded(std::uint64_t seed) {
    Engine::Options options;
    options.seed = seed;
    TestWorld world(options);
    GameObject& go = GameObject::Create("Seeded");
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.Shape().shapeType = ParticleSystemShapeType::Sphere;
    ps.Main().startLifetime = MinMaxCurve(1.0f, 2.0f);
    world.StepSeconds(1.0);
    std::vector<Vector3> out;
    for (const Particle& p : ps.Particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleShape, ASeedGivesTheSameParticlesAndTheWorldSequenceIsUntouched) {
    EXPECT_EQ(RunSeeded(7), RunSeeded(7));
    // Guards against a seed that is ignored, which would let the line above pass as well.
    EXPECT_NE(RunSeeded(7), RunSeeded(8));

    TestWorld world;
    // A copy of the world's generator, taken before the system exists. Both must give the same
    // next number, so creating and emitting may not draw from the shared sequence; otherwise
    // adding an effect would change other random results.
    RandomSource expected = world.GetWorld().Random();
    GameObject::Create("P").AddComponent<ParticleSystem>().Emit(10);
    EXPECT_EQ(world.GetWorld().Random().NextUInt(), expected.NextUInt());
}

}  // namespace
}  // namespace engine::test
