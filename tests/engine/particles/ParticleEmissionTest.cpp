// Particle counts over time: rate, bursts, Emit, Stop, time scale and activation.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Sets the system up while its object is inactive and activates it last, so a system that plays on
// awake starts with these values and not with the defaults. Pass playOnAwake = false for one that
// stays idle until Play() or Emit().
ParticleSystem& MakeSystem(float rate, float lifetime, bool playOnAwake = true) {
    GameObject& go = GameObject::Create("Particles");
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.Main().startLifetime = lifetime;
    ps.Main().playOnAwake = playOnAwake;
    ps.Emission().rateOverTime = rate;
    go.SetActive(true);
    return ps;
}

// The expected count is rate times the shorter of run time and lifetime: 100 x min(1, 2) = 100,
// and 100 x min(3, 0.5) = 50. The frame length must not change it.
struct RateCase {
    float rate;
    float lifetime;
    double seconds;
    double frame;
    int expected;  // +-1
};

class ParticleRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ParticleRate, CountFollowsRateAndLifetime) {
    const RateCase& c = GetParam();
    TestWorld world;
    ParticleSystem& ps = MakeSystem(c.rate, c.lifetime);
    world.StepSeconds(c.seconds, c.frame);
    EXPECT_NEAR(ps.ParticleCount(), c.expected, 1);
    // A particle that has reached its lifetime must be gone from the list, not just left out of
    // the count.
    for (const Particle& p : ps.Particles()) EXPECT_LT(p.age, p.lifetime);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleRate,
                         ::testing::Values(RateCase{100, 2, 1.0, 1.0 / 60, 100},  // all still alive
                                           RateCase{100, 2, 1.0, 0.25, 100},      // whatever the frame cut
                                           RateCase{100, 2, 1.0, 1.0, 100},
                                           RateCase{100, 0.5, 3.0, 1.0 / 60, 50},  // steady: rate x lifetime
                                           RateCase{60, 10, 3.0, 1.0 / 30, 180},
                                           RateCase{0, 2, 1.0, 1.0 / 60, 0}));

TEST(ParticleEmission, BurstsFireAtTheirTimesEachCycle) {
    for (bool loop : {true, false}) {
        TestWorld world;
        GameObject& go = GameObject::Create("Burst");
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.Main().duration = 2.0f;
        ps.Main().loop = loop;
        ps.Main().startLifetime = 10.0f;
        ps.Emission().rateOverTime = 0.0f;
        // With a duration of 2 the bursts fall at 0 s and 1 s, and when looping again at 2 s and 3
        // s.
        ps.Emission().bursts = {{0.0f, 10}, {1.0f, 5}};
        go.SetActive(true);

        // The counts are read at 0.5, 1.5 and 2.5 s, midway between bursts, so rounding in the
        // summed 0.1 s frames cannot move a burst across a reading.
        world.StepSeconds(0.5, 0.1);
        EXPECT_EQ(ps.ParticleCount(), 10) << loop;
        world.StepSeconds(1.0, 0.1);
        EXPECT_EQ(ps.ParticleCount(), 15) << loop;
        world.StepSeconds(1.0, 0.1);
        // By 2.5 s a looping system has fired its first burst again, 15 + 10; a single run ended
        // at 2 s.
        EXPECT_EQ(ps.ParticleCount(), loop ? 25 : 15);
        EXPECT_EQ(ps.IsEmitting(), loop);
        EXPECT_TRUE(ps.IsPlaying()) << "plays on while its particles live";
        // This ends at 12.5 s. The last particles of the single run were born at 1 s and live 10
        // s, so they are gone by 11 s and the system stops by itself.
        world.StepSeconds(10.0, 0.5);
        EXPECT_EQ(ps.IsPlaying(), loop);
        EXPECT_EQ(ps.IsAlive(), loop);
    }
}

TEST(ParticleEmission, EmitAddsParticlesWhetherPlayingOrNotUpToTheMaximum) {
    TestWorld world;
    ParticleSystem& ps = MakeSystem(0, 1.0f, /*playOnAwake=*/false);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Emit(5);
    ps.Emit(5);
    ps.Emit(20);
    EXPECT_EQ(ps.ParticleCount(), 30);
    EXPECT_TRUE(ps.IsAlive());
    world.StepSeconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 30) << "they move and age while the system is stopped";
    // 1.1 s in total, past the lifetime of 1 s.
    world.StepSeconds(0.6);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    ps.Main().maxParticles = 12;
    // A request above the maximum is cut to the room left, here 12, and not refused as a whole.
    ps.Emit(50);
    EXPECT_EQ(ps.ParticleCount(), 12);
    log::LogCapture capture;
    ps.Emit(-3);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Emit(-3)"));
    EXPECT_EQ(ps.ParticleCount(), 12);
}

TEST(ParticleEmission, StopEndsEmissionAndClearRemovesParticles) {
    TestWorld world;
    ParticleSystem& ps = MakeSystem(100, 1.0f);
    world.StepSeconds(0.5);
    ps.Stop();
    const int live = ps.ParticleCount();
    EXPECT_NEAR(live, 50, 1);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // The oldest particle is now about 0.75 s old, still short of its 1 s lifetime, so any change
    // in the count would mean new particles.
    world.StepSeconds(0.25);
    EXPECT_EQ(ps.ParticleCount(), live) << "no new particles, none dead yet";
    world.StepSeconds(1.0);
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.Play();
    world.StepSeconds(0.5);
    EXPECT_NEAR(ps.ParticleCount(), 50, 1);
    // Stop() alone lets live particles run out, as seen above; this behaviour removes them at
    // once.
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    // Emission off and a rate of 0 stop new particles too, while the system plays.
    ps.Play();
    // The rate is still 100, so this switch alone has to hold back the particles.
    ps.Emission().enabled = false;
    world.StepSeconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST(ParticleEmission, PauseFreezesAndPlayResumes) {
    TestWorld world;
    ParticleSystem& ps = MakeSystem(100, 5.0f);
    world.StepSeconds(0.5);
    ps.Pause();
    const int count = ps.ParticleCount();
    // The count alone would not show particles that drift while paused, so one position is kept as
    // well.
    const Vector3 first = ps.Particles().front().position;
    world.StepSeconds(1.0);
    EXPECT_EQ(ps.ParticleCount(), count);
    EXPECT_EQ(ps.Particles().front().position, first);
    ps.Play();
    EXPECT_NEAR(ps.CycleTime(), 0.5f, 1e-3f) << "resumes where it paused";
    world.StepSeconds(0.5);
    // 0.5 s before the pause and 0.5 s after it make 100 particles; the paused second adds none,
    // and with a 5 s lifetime none has died.
    EXPECT_NEAR(ps.ParticleCount(), 100, 1);
}

TEST(ParticleEmission, UnscaledSystemsRunAtTimeScaleZero) {
    TestWorld world;
    ParticleSystem& scaled = MakeSystem(100, 5.0f);
    ParticleSystem& unscaled = MakeSystem(100, 5.0f);
    unscaled.Main().useUnscaledTime = true;
    Time::SetTimeScale(0.0f);
    world.StepSeconds(1.0);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_NEAR(unscaled.ParticleCount(), 100, 1);

    Time::SetTimeScale(0.5f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(scaled.ParticleCount(), 50, 1);
    // Speed 2 at time scale 0.5 gives one simulated second per real second, so 100 join the 50
    // already there.
    scaled.Main().simulationSpeed = 2.0f;
    world.StepSeconds(1.0);
    EXPECT_NEAR(scaled.ParticleCount(), 150, 1);
}

TEST(ParticleEmission, ActivationRestartsAPlayOnAwakeSystem) {
    TestWorld world;
    ParticleSystem& ps = MakeSystem(100, 5.0f);
    world.StepSeconds(1.0);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    // A second spent inactive must leave no trace: the cycle time is zero on return, and half a
    // second later there are 50 particles, not 150.
    world.StepSeconds(1.0);
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FLOAT_EQ(ps.CycleTime(), 0.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(ps.ParticleCount(), 50, 1);

    ParticleSystem& idle = MakeSystem(100, 5.0f, /*playOnAwake=*/false);
    world.StepSeconds(0.5);
    EXPECT_EQ(idle.ParticleCount(), 0);
    EXPECT_FALSE(idle.IsPlaying());
}

TEST(ParticleEmission, WithChildrenReachesDescendants) {
    TestWorld world;
    ParticleSystem& parent = MakeSystem(100, 5.0f, false);
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto& inner = child.AddComponent<ParticleSystem>();
    inner.Main().playOnAwake = false;
    // The component was added to an active object, so it may have started before playOnAwake was
    // cleared; this puts it in a known stopped state.
    inner.Stop();
    parent.Play();
    EXPECT_TRUE(inner.IsPlaying());
    // Passing false stops this system alone, whereas the plain Stop() further down takes the child
    // with it.
    parent.Stop(false);
    EXPECT_TRUE(inner.IsPlaying());
    EXPECT_TRUE(parent.IsAlive()) << "a playing child keeps the parent alive";
    // No frame has run, so the parent has no particles of its own, and without its child nothing
    // keeps it alive.
    EXPECT_FALSE(parent.IsAlive(false));
    parent.Stop();
    EXPECT_FALSE(inner.IsPlaying());
}

}  // namespace
}  // namespace engine::test
