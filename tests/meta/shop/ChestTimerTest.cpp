// The countdown under the shop chest: 300 s minus the unscaled time since it began, restarting at
// zero, whatever the frame rate.

#include "meta/shop/ChestTimerBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Fractions are cut off, not rounded: 299.9 is 4 x 60 + 59.9 and reads 04:59. Negative time reads
// as zero.
TEST(ChestTimerFormat, WholeMinutesAndSecondsTwoDigitsEach) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{300, "05:00"}, {299.9f, "04:59"}, {240, "04:00"}, {61.5f, "01:01"}, {59.99f, "00:59"}, {0, "00:00"},
                 {-3, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ChestTimerBehaviour::Format(c.seconds), c.text) << c.seconds;
}

// The parameter is the frame time in seconds.
class ChestTimerTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        // With scaled time stopped, the countdown can advance only on unscaled time.
        engine::Time::SetTimeScale(0.0f);
        engine::GameObject& label = engine::GameObject::Create("TimerLabel");
        label.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        text = &label.AddComponent<engine::Text>();
        timer = &engine::GameObject::Create("Timer").AddComponent<ChestTimerBehaviour>();
        // Set before Initialize, which writes the full time at once; the first check reads it
        // without a step.
        timer->SetText(engine::Ref<engine::Text>(*text));
        timer->Initialize();
    }

    engine::test::TestWorld world;
    engine::Text* text = nullptr;
    ChestTimerBehaviour* timer = nullptr;
};

TEST_P(ChestTimerTest, CountsRealSecondsDownFromFiveMinutesAndStartsOver) {
    const double dt = GetParam();
    EXPECT_EQ(text->text(), "05:00");
    // The half second keeps the readings off whole seconds, where summed frame times could fall on
    // either side. The time left is 299.5, then 240.5, then 0.5.
    world.StepSeconds(0.5, dt);
    EXPECT_EQ(text->text(), "04:59");
    world.StepSeconds(59.0, dt);
    EXPECT_EQ(text->text(), "04:00");
    world.StepSeconds(240.0, dt);
    EXPECT_EQ(text->text(), "00:00");
    world.StepSeconds(1.0, dt);  // ran out at 300 s and started over
    EXPECT_EQ(text->text(), "04:59");
    // About half a second has passed since the restart; the wider bound leaves room for a long
    // frame.
    EXPECT_GT(timer->TimeLeft(), 298.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChestTimerTest, ::testing::Values(1.0 / 60.0, 1.0 / 120.0, 0.25));

// Uses the fixture without a parameter, so GetParam must not be called here.
TEST_F(ChestTimerTest, StopCountingHidesTheLabelAndFreezesTheTime) {
    world.StepSeconds(10.0);
    timer->StopCounting();
    const float left = timer->TimeLeft();
    world.StepSeconds(10.0);
    EXPECT_FALSE(text->gameObject().ActiveSelf());
    EXPECT_FALSE(timer->CountingDown());
    EXPECT_FLOAT_EQ(timer->TimeLeft(), left);
    // Initialize also works after a stop: it shows the label again and starts from the full time.
    timer->Initialize();
    EXPECT_TRUE(text->gameObject().ActiveSelf());
    EXPECT_EQ(text->text(), "05:00");
}

}  // namespace
}  // namespace game
