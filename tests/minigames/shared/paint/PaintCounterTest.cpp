// The paint-progress watch: the trend tests as a table over (trend, threshold, count), the
// missing-count guard, the missing latch of the plain counter, and the component that fires its
// scene event once per run.

#include "minigames/shared/paint/PaintCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Gives each test a fresh world with one counter, whose value the tests pin through SetFixedCount
// instead of painting anything. Members initialise in declaration order, so world has to stay
// above counter, whose initialiser already creates an object.
struct Fixture {
    engine::test::TestWorld world;
    engine::ChangeCounter& counter =
        engine::GameObject::Create("Counter").AddComponent<engine::ChangeCounter>();
};

struct TrendCase {
    Trend trend;
    float threshold;
    int count;
    bool ends;
};

TEST(PaintCounter, TrendTestsEndTheWatchOnTheRightSideOfTheThreshold) {
    // Both trends include the threshold itself, but a count of 0 ends neither: ascending from 0
    // needs at least 1, and descending at 50 ends for 1 to 50. With a descending threshold of 0 no
    // listed count can end the watch, since 0 is excluded and 1 lies above it.
    const std::vector<TrendCase> cases = {
        {Trend::Ascending, 100, 0, false},   {Trend::Ascending, 100, 99, false},
        {Trend::Ascending, 100, 100, true},  {Trend::Ascending, 100, 250, true},
        {Trend::Ascending, 0, 0, false},     {Trend::Ascending, 0, 1, true},
        {Trend::Descending, 50, 0, false},   {Trend::Descending, 50, 51, false},
        {Trend::Descending, 50, 50, true},   {Trend::Descending, 50, 1, true},
        {Trend::Descending, 0, 0, false},    {Trend::Descending, 0, 1, false},
        {Trend::Descending, 1e9f, 0, false},
    };
    for (const TrendCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.trend == Trend::Ascending ? "ascending" : "descending")
                                          << " threshold " << c.threshold << " count " << c.count);
        Fixture f;
        PaintCounter watch(c.threshold, f.counter, c.trend);
        int ends = 0;
        auto sub = watch.OnPaintEnd.Subscribe([&] { ++ends; });
        f.counter.SetFixedCount(c.count);
        watch.Tick();
        EXPECT_EQ(ends, c.ends ? 1 : 0);
    }
}

TEST(PaintCounter, NoCountNoEndAndNoLatchOnceEnded) {
    Fixture f;
    PaintCounter watch(10, f.counter, Trend::Descending);
    // Before the first Tick the remaining paint reads as the threshold given to the constructor,
    // not as a count.
    EXPECT_EQ(watch.RemainingPaint(), 10);
    int ends = 0;
    auto sub = watch.OnPaintEnd.Subscribe([&] { ++ends; });
    f.world.Step();
    ASSERT_FALSE(f.counter.IsCounted()) << "a counter without a paintable has not counted";
    watch.Tick();
    EXPECT_EQ(ends, 0) << "not counted reads 0, which never ends a watch";

    f.counter.SetFixedCount(5);
    watch.Tick();
    watch.Tick();
    EXPECT_EQ(ends, 2) << "every tick while the end holds raises again";

    // The watch outlives its counter here. Descending at 10, a plain "at most 10" test would take
    // the resulting 0 as an end, so the total staying at 2 shows that 0 is excluded.
    engine::Object::DestroyImmediate(f.counter);
    watch.Tick();
    EXPECT_EQ(ends, 2) << "a destroyed counter reads as 0";
}

TEST(ChangeCounterBehaviour, FiresOnceWithTheThresholdTakenAtStart) {
    Fixture f;
    auto& behaviour = engine::GameObject::Create("Watch").AddComponent<ChangeCounterBehaviour>();
    behaviour.Counter = &f.counter;
    behaviour.PaintValue = 300;
    behaviour.SetTrend(Trend::Ascending);
    int fired = 0;
    auto& listener = engine::GameObject::Create("Listener");
    behaviour.PaintEnd().Subscribe(listener, [&] { ++fired; });

    // The first of these frames starts the component, which is when it takes 300 as its threshold,
    // so PaintValue has to be set before this call.
    f.world.Step(3);
    EXPECT_EQ(fired, 0) << "nothing counted yet";
    behaviour.PaintValue = 10;  // too late: the watch keeps 300
    // 200 lies between the new value 10 and the old 300, so an ascending watch that reread
    // PaintValue would fire here.
    f.counter.SetFixedCount(200);
    f.world.Step(3);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(behaviour.IsRunning());

    f.counter.SetFixedCount(300);
    // The count stays at the threshold for five frames, so a component that raised on every tick,
    // as the plain counter does, would give more than 1.
    f.world.Step(5);
    EXPECT_EQ(fired, 1) << "fires at the first frame at the threshold, and only once";
    EXPECT_FALSE(behaviour.IsRunning());
}

}  // namespace
}  // namespace game
