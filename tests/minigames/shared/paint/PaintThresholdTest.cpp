// The clean test of the drag tools: the bias as a table over counts (a counter not counted yet is
// never clean, a counted 0 is), the latch and its reset, and a counter that is missing or gone.

#include "minigames/shared/paint/PaintThreshold.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "engine/paint/ChangeCounter.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct Fixture {
    engine::test::TestWorld world;
    engine::ChangeCounter& counter =
        engine::GameObject::Create("Counter").AddComponent<engine::ChangeCounter>();
};

TEST(PaintThreshold, CleanOnlyWhenCountedAndBelowTheBias) {
    struct Case {
        std::optional<int> count;  // none: the counter has not counted
        bool clean;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false}, {65000, false}, {65001, false}, {64999, true}, {1, true}, {0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count ? *c.count : -1);
        Fixture f;
        if (c.count) f.counter.SetFixedCount(*c.count);
        ASSERT_EQ(f.counter.IsCounted(), c.count.has_value());
        EXPECT_EQ(PaintThreshold::IsBelow(&f.counter, 65000.0f), c.clean);
        PaintThreshold threshold(engine::Ref<engine::ChangeCounter>(f.counter), 65000.0f);
        EXPECT_EQ(threshold.Crossed(), c.clean);
    }
}

TEST(PaintThreshold, CrossesOnceUntilReset) {
    Fixture f;
    PaintThreshold threshold(engine::Ref<engine::ChangeCounter>(f.counter), 500.0f);
    f.counter.SetFixedCount(500);
    EXPECT_FALSE(threshold.Crossed());
    f.counter.SetFixedCount(499);
    EXPECT_TRUE(threshold.Crossed());
    EXPECT_TRUE(threshold.IsCrossed());
    EXPECT_FALSE(threshold.Crossed()) << "every later drag event finds it already crossed";
    threshold.Reset();
    EXPECT_TRUE(threshold.Crossed());
}

TEST(PaintThreshold, AMissingOrDestroyedCounterIsNeverCleanAndIsLoggedOnce) {
    engine::log::LogCapture log;
    Fixture f;
    PaintThreshold threshold(engine::Ref<engine::ChangeCounter>(f.counter), 500.0f);
    f.counter.SetFixedCount(10);
    engine::Object::DestroyImmediate(f.counter);
    EXPECT_FALSE(threshold.Crossed());
    EXPECT_FALSE(threshold.Crossed());
    int errors = 0;
    for (const auto& entry : log.Entries()) errors += entry.level == engine::log::Level::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(threshold.Count(), 0);
    EXPECT_FALSE(PaintThreshold::IsBelow(nullptr, 500.0f));
}

}  // namespace
}  // namespace game
