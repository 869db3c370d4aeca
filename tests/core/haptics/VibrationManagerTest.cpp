// The haptics facade on the virtual clock: a table of timed calls and the haptics the recording
// backend receives (priority lock, 0.2 s cooldown, pulse trains, time scale), then the switch, a
// missing timer host, bad trains, and the two scene components.

#include "core/haptics/VibrationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/haptics/VibrationTriggerWithEvent.h"
#include "core/haptics/ViewportScrollHaptics.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::HapticCall;
using Type = HapticFeedbackTypes;

constexpr double kDt = 0.01;  // 100 frames per second keep the times readable

// The text keeps only what the timelines compare: the kind and, for a preset, its number. A kind
// without its own case becomes "other", so it still shows up as a mismatch.
std::string Describe(const HapticCall& c) {
    switch (c.kind) {
        case HapticCall::Kind::Preset:
            return "preset " + std::to_string(static_cast<int>(c.preset));
        case HapticCall::Kind::DefaultVibration:
            return "default";
        case HapticCall::Kind::Transient:
            return "transient";
        case HapticCall::Kind::StopAll:
            return "stop all";
        default:
            return "other";
    }
}

struct Played {
    double at;
    std::string what;
};

// A world with the main-scene pieces the facade needs: the player data (with the haptics switch)
// and the tween host, with a recording backend.
struct Rig {
    // The switch is written before GameDataManager initialises, so it is already stored when the
    // facade is used. Leaving out the host sets up the case of a missing AssetsManager.
    void Build(bool switchOn, bool withHost = true) {
        engine::PlayerPrefs::Open(world.DataDir());
        engine::PlayerPrefs::SetInt(GameData::VIBRATIONKEY, switchOn ? 1 : 0);
        engine::GameObject::Create("GameDataManager").AddComponent<GameDataManager>().Initialize();
        if (withHost) engine::GameObject::Create("AssetsManager").AddComponent<AssetsManager>().Initialize();
        engine::Haptics::SetBackend(recorder);
    }

    // Runs the frames up to `at` (unscaled seconds) and makes the call between frames.
    void At(double at, const std::function<void()>& call) {
        while (engine::Time::UnscaledTimeAsDouble() < at - 1e-9) world.Step(1, kDt);
        // The loop above stops at the first frame that reaches `at`; the slack of 1e-9 keeps a sum
        // of 0.01 steps that lands a hair short from costing an extra frame. Times must not
        // decrease from call to call, since the clock cannot go back.
        call();
    }

    std::vector<Played> PlayedSoFar() const {
        std::vector<Played> out;
        // Stamped with unscaled time, so the times stay comparable when a case changes the time
        // scale.
        for (const HapticCall& c : recorder->Calls()) out.push_back({c.unscaledTime, Describe(c)});
        return out;
    }

    engine::test::TestWorld world;
    std::shared_ptr<engine::RecordingHapticsBackend> recorder =
        std::make_shared<engine::RecordingHapticsBackend>();
};

// The rig is not built here, because the tests differ in switch and host; each calls Build first.
class Haptics : public ::testing::Test, protected Rig {};

struct TimedCall {
    double at;
    std::function<void()> call;
};

struct TimelineCase {
    const char* name;
    std::vector<TimedCall> calls;
    double runUntil;
    std::vector<Played> expected;  // times within one frame and a half
};

std::string Preset(Type t) {
    return "preset " + std::to_string(static_cast<int>(t));
}

TEST(HapticsTimeline, RequestsAndWhatPlays) {
    const auto light = [] { VibrationManager::Vibrate(Type::LightImpact); };
    const auto success = [] { VibrationManager::Vibrate(Type::Success); };
    const auto transient = [] { VibrationManager::TransientVibration(0.5f, 0.5f); };
    const auto plain = [] { VibrationManager::Vibrate(); };
    // One second at 4 per second gives 1 * 4 + 1 = 5 pulses, 0.25 s apart, with one at both ends.
    // The last argument picks real time; with false the pulses follow game time.
    const auto train = [] { VibrationManager::TriggerVibration(Type::MediumImpact, 1.0f, 4.0f, true); };
    const std::string l = Preset(Type::LightImpact), s = Preset(Type::Success),
                      m = Preset(Type::MediumImpact);

    // Worked through with the 0.2 s cooldown. Case 1: light at 0.0 blocks until 0.2, so 0.1 is
    // dropped without extending the block and 0.25 plays. Case 2: the transient at 0.1 outranks
    // success and blocks until 0.3, so 0.2 is dropped and 0.35 plays. Case 3: light at 0.05 blocks
    // until 0.25, so the default at 0.1 is dropped and 0.3 plays. A train's first pulse comes one
    // frame after the request, at 0.01. At half speed its pulses are 0.5 s apart in real time, yet
    // its lock ends after 1 s, so light plays at 1.1.
    const std::vector<TimelineCase> cases = {
        {"the same level within the cooldown is dropped, after it served",
         {{0.0, light}, {0.1, light}, {0.25, light}},
         0.5,
         {{0.0, l}, {0.25, l}}},
        {"a higher level is served during a lower one's cooldown and restarts it",
         {{0.0, success}, {0.1, transient}, {0.2, success}, {0.35, success}},
         0.7,
         {{0.0, s}, {0.1, "transient"}, {0.35, s}}},
        {"a typed pattern outranks the default vibration, not the other way round",
         {{0.0, plain}, {0.05, light}, {0.1, plain}, {0.3, plain}},
         0.7,
         {{0.0, "default"}, {0.05, l}, {0.3, "default"}}},
        {"a pulse train: 5 pulses in 1 s at 4 per second; everything else waits for its end",
         {{0.0, train}, {0.3, light}, {0.5, transient}, {0.6, train}, {0.9, plain}, {1.05, light}},
         1.5,
         {{0.01, m}, {0.25, m}, {0.5, m}, {0.75, m}, {1.0, m}, {1.05, l}}},
        {"the cooldown ends on time while the game is paused",
         {{0.0, [] { engine::Time::SetTimeScale(0.0f); }}, {0.0, light}, {0.25, light}},
         0.5,
         {{0.0, l}, {0.25, l}}},
        {"a train in game time slows with it while its lock frees in real time",
         {{0.0, [] { engine::Time::SetTimeScale(0.5f); }},
          {0.0, [] { VibrationManager::TriggerVibration(Type::MediumImpact, 1.0f, 4.0f, false); }},
          {1.1, light}},
         2.2,
         {{0.01, m}, {0.5, m}, {1.0, m}, {1.1, l}, {1.5, m}, {2.0, m}}},
        {"stopping everything leaves a running train pulsing",
         {{0.0, train}, {0.3, [] { VibrationManager::StopAllHaptics(); }}},
         1.5,
         {{0.01, m}, {0.25, m}, {0.3, "stop all"}, {0.5, m}, {0.75, m}, {1.0, m}}},
        {"continuous haptics do nothing",
         {{0.0, [] { VibrationManager::ContinuousHaptic(1.0f, 1.0f, 2.0f); }},
          {0.1, [] { VibrationManager::StopContinuousHaptic(); }},
          {0.2, light}},
         0.5,
         {{0.2, l}}},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and recorder for each case start the clock at zero, which the absolute times
        // rely on.
        Rig rig;
        rig.Build(true);
        for (const TimedCall& call : c.calls) rig.At(call.at, call.call);
        // An empty call runs the remaining frames, so that late pulses and the end of the lock
        // fall within the case.
        rig.At(c.runUntil, [] {});
        const std::vector<Played> played = rig.PlayedSoFar();
        ASSERT_EQ(played.size(), c.expected.size());
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_EQ(played[i].what, c.expected[i].what) << "#" << i;
            EXPECT_NEAR(played[i].at, c.expected[i].at, 1.5 * kDt) << "#" << i;
        }
        EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::kFree) << "free at the end";
    }
}

TEST_F(Haptics, SwitchOffPlaysNothingAndKeepsTheLockFree) {
    Build(false);
    VibrationManager::Vibrate();
    VibrationManager::Vibrate(Type::HeavyImpact);
    VibrationManager::TransientVibration(1, 1);
    VibrationManager::TriggerVibration(Type::Success, 1, 4, true);
    VibrationManager::StopAllHaptics();
    VibrationManager::ContinuousHaptic(1, 1, 1);
    // Read before any frame runs, so a lock that a timer would release later is still seen. The
    // 1.5 s that follow outlast the 1 s train.
    EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::kFree);
    world.StepSeconds(1.5, kDt);
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(Haptics, BadTrainsAreLoggedAndSkipped) {
    Build(true);
    engine::log::LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative and NaN for each of the two values. NaN needs its own pairs because ordered
    // comparisons with it are false, so a check for <= 0 alone lets it through.
    for (auto [seconds, rate] :
         std::vector<std::pair<float, float>>{{1, 0}, {1, -4}, {0, 4}, {-1, 4}, {nan, 4}, {1, nan}}) {
        VibrationManager::TriggerVibration(Type::Success, seconds, rate, true);
    }
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "must be positive"));
    EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::kFree);
    world.StepSeconds(0.5, kDt);
    EXPECT_TRUE(recorder->Calls().empty());
    VibrationManager::Vibrate(Type::Success);
    EXPECT_EQ(recorder->Calls().size(), 1u) << "a skipped train leaves the lock free";
}

TEST_F(Haptics, WithoutATimerHostHapticsAreSkippedAndReportedOnce) {
    Build(true, false);
    engine::log::LogCapture capture;
    VibrationManager::Vibrate(Type::Success);
    // The second request meets the same missing host without another report; the count below
    // expects 1.
    VibrationManager::TriggerVibration(Type::Success, 1, 4, true);
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::kFree);
    int errors = 0;
    for (const auto& e : capture.Entries()) errors += e.text.find("no AssetsManager") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(Haptics, SceneTriggerComponentForwardsToTheFacade) {
    Build(true);
    auto& trigger = engine::GameObject::Create("Button").AddComponent<VibrationTriggerWithEvent>();
    trigger.TriggerVibration(Type::Warning);
    // Outlasts the 0.2 s cooldown, so the second request is not held back by the first. Its
    // intensity and sharpness differ, so swapping them would fail the checks.
    world.StepSeconds(0.3, kDt);
    trigger.TriggerTransientHaptic(0.25f, 0.75f);
    ASSERT_EQ(recorder->Calls().size(), 2u);
    EXPECT_EQ(recorder->Calls()[0].preset, Type::Warning);
    EXPECT_EQ(recorder->Calls()[1].kind, HapticCall::Kind::Transient);
    EXPECT_FLOAT_EQ(recorder->Calls()[1].intensity, 0.25f);
    EXPECT_FLOAT_EQ(recorder->Calls()[1].sharpness, 0.75f);
}

TEST_F(Haptics, ScrollTicksEveryThresholdInsideTheBand) {
    Build(true);
    engine::GameObject& content = engine::GameObject::Create("Content");
    engine::RectTransform& rect = engine::RectTransform::Require(content);
    auto& scroll = engine::GameObject::Create("ScrollView").AddComponent<ViewportScrollHaptics>();
    scroll.SetRectTransform(&rect);

    std::vector<int> ticks;
    const auto scrollTo = [&](float x) {
        rect.SetAnchoredPosition({x, 0});
        const std::size_t before = recorder->Calls().size();
        // The position comes from the content's rect; the argument stays {0, 0} throughout. A call
        // added to the recorder counts as a tick at this x.
        scroll.OnEachScrollHaptic({0, 0});
        if (recorder->Calls().size() > before) ticks.push_back(static_cast<int>(x));
        world.StepSeconds(0.25, kDt);  // past the cooldown, so the lock drops no tick
    };
    // Steps of 5 with a tick after each 30 units of travel: -30, -60, -90; the last 10 units to
    // -100 add none.
    for (float x = 0; x >= -100; x -= 5) scrollTo(x);
    EXPECT_EQ(ticks, (std::vector<int>{-30, -60, -90}));
    EXPECT_EQ(recorder->Calls().back().preset, Type::LightImpact);

    ticks.clear();
    // 40 and 200 lie above the band, -1850 and -1900 below it. -1700 is back inside and far more
    // than 30 units from the last tick at -90, so it ticks.
    for (float x : {40.0f, 200.0f, -1850.0f, -1900.0f, -1700.0f}) scrollTo(x);
    EXPECT_EQ(ticks, (std::vector<int>{-1700})) << "outside -1800..0 nothing ticks";
    EXPECT_FALSE(scroll.IsUniqueVibration());
}

}  // namespace
}  // namespace game
