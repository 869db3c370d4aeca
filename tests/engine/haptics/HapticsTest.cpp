/*
 * Drives the static Haptics calls against a recording backend and checks what reaches it: which
 * calls, in what order, and with which values after clamping or refusal. The backend belongs to
 * the current world, so the fixture builds a TestWorld first and then installs a fresh recorder.
 * Stepping the world advances the frame number and unscaled time stamped on the calls, and also
 * runs out the duration of a continuous haptic. Whether such a haptic is running decides if
 * updates and stops are passed on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using Kind = HapticCall::Kind;
using Preset = HapticPatterns::PresetType;

// Does not check that the two lists match in length, so the bad-input test can build broken
// patterns with it. The ahap text and the rumble lists keep their defaults until a test sets them.
AdvancedPattern Pattern(std::vector<std::int64_t> timingsMs, std::vector<int> amplitudes) {
    AdvancedPattern p;
    p.timingsMs = std::move(timingsMs);
    p.amplitudes = std::move(amplitudes);
    return p;
}

class HapticsTest : public ::testing::Test {
protected:
    // Constructed before SetUp runs, because a backend set in one world is not used by the next.
    TestWorld tw;
    std::shared_ptr<RecordingHapticsBackend> recorder = std::make_shared<RecordingHapticsBackend>();

    void SetUp() override { Haptics::SetBackend(recorder); }
};

TEST_F(HapticsTest, RecordsEveryCallInOrderWithArgumentsAndTime) {
    tw.Step(3);
    Haptics::Play(Preset::LightImpact);
    Haptics::DefaultVibration();
    tw.Step(2);
    Haptics::PlayTransient(0.7f, 0.1f);
    // No frame is stepped after this, so the 20 second haptic is still running when the update and
    // the stop arrive; otherwise neither would be recorded.
    Haptics::PlayContinuous(0.41f, 0.5f, 20);
    Haptics::UpdateContinuous(0.3f, 0.2f);
    Haptics::StopContinuous();
    AdvancedPattern wobble = Pattern({0, 40, 40, 80}, {0, 40, 0, 80});
    wobble.ahap = "{\"Pattern\":[]}";
    wobble.rumbleLowAmplitudes = wobble.rumbleHighAmplitudes = wobble.amplitudes;
    Haptics::PlayAdvanced(wobble);
    Haptics::StopAll();

    const auto& calls = recorder->Calls();
    // Fatal on a mismatch, because the checks below index up to calls[6] and the loop reads
    // expected[i] for each call.
    ASSERT_EQ(calls.size(), 8u);
    const Kind expected[] = {Kind::Preset,          Kind::DefaultVibration, Kind::Transient,
                             Kind::ContinuousStart, Kind::ContinuousUpdate, Kind::ContinuousStop,
                             Kind::Advanced,        Kind::StopAll};
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].kind, expected[i]) << "call " << i;

    EXPECT_EQ(calls[0].preset, Preset::LightImpact);
    EXPECT_EQ(calls[0].frame, 3);
    EXPECT_NEAR(calls[0].unscaledTime, 3 * TestWorld::kFrame, 1e-9);
    // 3 frames before the first call plus 2 before this one.
    EXPECT_EQ(calls[2].frame, 5);
    EXPECT_FLOAT_EQ(calls[2].intensity, 0.7f);
    EXPECT_FLOAT_EQ(calls[2].sharpness, 0.1f);
    EXPECT_FLOAT_EQ(calls[3].durationSeconds, 20);
    EXPECT_FLOAT_EQ(calls[4].intensity, 0.3f);
    EXPECT_FLOAT_EQ(calls[4].sharpness, 0.2f);
    EXPECT_EQ(calls[6].advanced, wobble);
}

// With no continuous haptic running, neither call is passed to the backend.
TEST_F(HapticsTest, UpdateAndStopWithNothingRunningAreHarmless) {
    Haptics::UpdateContinuous(0.5f, 0.56f);
    Haptics::StopContinuous();
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_FALSE(Haptics::IsContinuousPlaying());

    // A continuous haptic started afterwards behaves normally.
    Haptics::PlayContinuous(0.5f, 0.15f, 99);
    Haptics::UpdateContinuous(0.5f, 0.56f);
    // Exactly one: the update made before the start was dropped, not kept for later.
    EXPECT_EQ(recorder->Count(Kind::ContinuousUpdate), 1u);
}

TEST_F(HapticsTest, ValuesAreClampedToTheUnitRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Haptics::PlayTransient(1.5f, -0.2f);
    Haptics::PlayTransient(nan, 0.25f);
    Haptics::PlayContinuous(-1, 2, 10);
    // 40 / 30 is about 1.33 and becomes 1; the NaN sharpness becomes 0, as the NaN intensity does
    // above.
    Haptics::UpdateContinuous(40.0f / 30.0f, nan);
    AdvancedPattern loud = Pattern({0, 40}, {-5, 300});
    loud.rumbleHighAmplitudes = {0, 999};
    Haptics::PlayAdvanced(loud);

    const auto& calls = recorder->Calls();
    ASSERT_EQ(calls.size(), 5u);
    // Exact comparison works here because 0, 0.25 and 1 have exact float values.
    EXPECT_EQ(calls[0].intensity, 1.0f);
    EXPECT_EQ(calls[0].sharpness, 0.0f);
    EXPECT_EQ(calls[1].intensity, 0.0f);
    EXPECT_EQ(calls[1].sharpness, 0.25f);
    EXPECT_EQ(calls[2].intensity, 0.0f);
    EXPECT_EQ(calls[2].sharpness, 1.0f);
    EXPECT_EQ(calls[3].intensity, 1.0f);
    EXPECT_EQ(calls[3].sharpness, 0.0f);
    // Amplitudes are limited to 0..255, so -5 becomes 0 and 300 becomes 255. The rumble list gets
    // the same limits.
    EXPECT_EQ(calls[4].advanced.amplitudes, (std::vector<int>{0, 255}));
    EXPECT_EQ(calls[4].advanced.rumbleHighAmplitudes, (std::vector<int>{0, 255}));
}

TEST_F(HapticsTest, BadInputIsLoggedAndSkipped) {
    log::LogCapture capture;
    Haptics::PlayContinuous(0.5f, 0.5f, 0);
    // NaN compares false with everything, so it needs refusing as surely as the zero above.
    Haptics::PlayContinuous(0.5f, 0.5f, std::numeric_limits<float>::quiet_NaN());
    Haptics::PlayAdvanced(Pattern({0, 40, 40}, {0, 40}));
    // The amplitudes are left empty, and the error expected for this pattern is the negative
    // duration, not a length mismatch.
    Haptics::PlayAdvanced(Pattern({0, -40}, {}));
    Haptics::Play(static_cast<Preset>(42));
    Haptics::Play(Preset::None);  // plays nothing, by design

    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "duration"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "amplitudes has 2 entries for 3 timings"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "negative duration"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "unknown preset 42"));
}

TEST_F(HapticsTest, ContinuousEndsAfterItsDurationInUnscaledTime) {
    Time::SetTimeScale(0);  // a paused game does not hold the haptic
    Haptics::PlayContinuous(0.65f, 0.48f, 0.5f);
    // 0.45 s is short of the 0.5 s duration; the 0.1 s step further down brings the total to 0.55
    // s and ends it.
    tw.StepSeconds(0.45);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    Haptics::UpdateContinuous(0.2f, 0.2f);
    tw.StepSeconds(0.1);
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    Haptics::UpdateContinuous(0.3f, 0.3f);
    Haptics::StopContinuous();
    EXPECT_EQ(recorder->Count(Kind::ContinuousUpdate), 1u);
    // Running out of time sends no stop to the backend, and a stop asked for afterwards is dropped
    // too.
    EXPECT_EQ(recorder->Count(Kind::ContinuousStop), 0u);
}

TEST_F(HapticsTest, StopAllEndsTheContinuousHapticAndAlwaysReachesTheBackend) {
    Haptics::StopAll();
    // The largest float must act as "until stopped": working out an end time from it may not make
    // the haptic end early.
    Haptics::PlayContinuous(0.3f, 0.18f, std::numeric_limits<float>::max());
    tw.StepSeconds(10);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    Haptics::StopAll();
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    Haptics::UpdateContinuous(0.3f, 0.3f);
    // The first StopAll counts although nothing was running, unlike StopContinuous, which is
    // dropped in that case.
    EXPECT_EQ(recorder->Count(Kind::StopAll), 2u);
    EXPECT_EQ(recorder->Count(Kind::ContinuousUpdate), 0u);
}

// Uses no fixture because it has to end one world and start another itself.
TEST(HapticsWorld, BackendAndContinuousStateResetWithTheWorld) {
    auto recorder = std::make_shared<RecordingHapticsBackend>();
    {
        TestWorld first;
        Haptics::SetBackend(recorder);
        Haptics::PlayContinuous(0.5f, 0.5f, 100);
        Haptics::Play(Preset::Success);
    }
    // The continuous start and the preset; ending the world adds no stop call to the record.
    ASSERT_EQ(recorder->Calls().size(), 2u);
    TestWorld second;
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    Haptics::Play(Preset::Failure);
    Haptics::UpdateContinuous(0.5f, 0.5f);
    EXPECT_EQ(recorder->Calls().size(), 2u);  // the new world plays on its silent default
}

}  // namespace
}  // namespace engine::test
