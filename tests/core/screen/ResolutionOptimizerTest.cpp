// Resolution scaling on the virtual clock: frame rates are made by the length of the test's
// frames. Steady 60 fps keeps the native size, 30 fps halves it at the next level start and a
// later 45 fps at half size stays at the 0.5 floor, faster devices stay native, the first setting
// waits 1.5 s of game time, the mean covers the samples since the last setting, and an early
// restart (before any sample) keeps the native size instead of a ratio of 0.

#include "core/screen/ResolutionOptimizer.h"

#include <gtest/gtest.h>

#include <any>

#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"
#include "ui/manager/OverlayUI.h"

namespace game {
namespace {

class ResolutionScaling : public ::testing::Test {
protected:
    ResolutionScaling() {
        engine::Screen::SetResolution(1080, 1920, true);  // the native size
        optimizer = &engine::GameObject::Create("ResolutionOptimizer").AddComponent<ResolutionOptimizer>();
        world.Step();  // starts: reads the native size and stops measuring
        overlayUpdates = OverlayUI::Updated.Subscribe([this] { ++updates; });
    }

    void RunAt(double fps, double seconds) { world.StepSeconds(seconds, 1.0 / fps); }
    static void StartLevel() { LevelManager::LevelSessionStarted.Raise(); }
    static void CompleteLevel() { LevelManager::LevelSessionCompleted.Raise(std::any{}); }
    static engine::Resolution Size() { return engine::Screen::CurrentResolution(); }

    engine::test::TestWorld world;
    ResolutionOptimizer* optimizer = nullptr;
    engine::Subscription overlayUpdates;
    int updates = 0;
};

TEST_F(ResolutionScaling, SteadySixtyKeepsTheNativeSize) {
    EXPECT_FALSE(optimizer->Enabled()) << "no measuring outside levels";
    EXPECT_FLOAT_EQ(optimizer->NativeWidth(), 1080);
    StartLevel();
    RunAt(60, 3);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 1.0f);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1.0f);
    EXPECT_EQ(Size().width, 1080);
    EXPECT_EQ(Size().height, 1920);
    EXPECT_EQ(updates, 1) << "the overlays are re-placed after the setting";
}

TEST_F(ResolutionScaling, ThirtyHalvesTheSizeAndTheFloorHoldsIt) {
    StartLevel();
    RunAt(30, 1.45);
    EXPECT_EQ(Size().width, 1080) << "the first level's setting waits 1.5 s";
    RunAt(30, 0.1);
    EXPECT_EQ(Size().width, 540);
    EXPECT_EQ(Size().height, 960);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 0.5f);
    EXPECT_EQ(updates, 0) << "re-placing comes 0.1 s later";
    RunAt(30, 0.2);
    EXPECT_EQ(updates, 1);

    CompleteLevel();
    EXPECT_FALSE(optimizer->Enabled());
    RunAt(10, 2);  // between levels nothing is measured
    StartLevel();
    RunAt(45, 2.5);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 0.5f) << "45 x 0.5 / 60 = 0.375, raised to 0.5";
    CompleteLevel();
    StartLevel();  // later levels are set at their start
    EXPECT_EQ(Size().width, 540);
    EXPECT_EQ(Size().height, 960);
}

TEST_F(ResolutionScaling, FasterThanSixtyStaysNativeAndALaterSlowdownStillCounts) {
    // Frame times that are exact binary fractions give exact windows: 129 frames at 128 fps and
    // 33 at 32 fps are each just over a second.
    StartLevel();
    world.Step(2 * 129, 1.0 / 128);  // set at 1.5 s
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 128.0f / 60.0f);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1.0f) << "the size is capped at native";
    EXPECT_EQ(Size().width, 1080);
    EXPECT_EQ(Size().height, 1920);
    CompleteLevel();
    StartLevel();  // set again: the mean starts over

    world.Step(33, 1.0 / 32);  // the device slows down, at native size
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 32.0f / 60.0f) << "32 / 60 of native reaches 60 fps";
    CompleteLevel();
    StartLevel();
    EXPECT_EQ(Size().width, 576);
    EXPECT_EQ(Size().height, 1024);
}

TEST_F(ResolutionScaling, TheMeanCoversTheSamplesSinceTheLastSetting) {
    // Whole windows: 61 frames at 60 fps, 31 at 30 fps (each just over a second).
    StartLevel();
    world.Step(61, 1.0 / 60);  // sample 1.0
    world.Step(31, 1.0 / 30);  // the first setting (at 1.5 s) used 1.0; this window's 0.5 replaces it
    EXPECT_EQ(Size().width, 1080);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 0.5f);
    world.Step(61, 1.0 / 60);  // the mean of the two samples since the setting
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 0.75f);
    CompleteLevel();
    StartLevel();
    EXPECT_EQ(Size().width, 810);
    EXPECT_EQ(Size().height, 1440);
}

TEST_F(ResolutionScaling, AnEarlyRestartBeforeAnySampleKeepsTheNativeSize) {
    StartLevel();
    RunAt(30, 0.5);
    CompleteLevel();
    StartLevel();  // a restart: set at once, with no window closed yet
    EXPECT_EQ(Size().width, 1080);
    EXPECT_EQ(Size().height, 1920);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1.0f);
    RunAt(30, 1.5);  // the first level's delayed setting now has a sample
    EXPECT_EQ(Size().width, 540);
    EXPECT_EQ(Size().height, 960);
}

TEST_F(ResolutionScaling, FramesWithoutTimeAreNotCounted) {
    StartLevel();
    world.Step(5, 0.0);
    RunAt(60, 1.05);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 1.0f);
}

TEST(ResolutionScalingWake, ALevelStartedBeforeStartIsMeasured) {
    engine::test::TestWorld world;
    auto& optimizer = engine::GameObject::Create("ResolutionOptimizer").AddComponent<ResolutionOptimizer>();
    LevelManager::LevelSessionStarted.Raise();  // during the main scene's wake, before Start
    world.StepSeconds(1.2, 1.0 / 30);
    EXPECT_TRUE(optimizer.Enabled());
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 0.5f);
}

}  // namespace
}  // namespace game
