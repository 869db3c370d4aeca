// The collector's report: CleaningFinished once, when the count equals the total, with a real
// catch for the last item; never for a total of 0 or without a total.

#include "minigames/shared/suction/CheesePuffCollector.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game {
namespace {

struct CollectorScene {
    CollectorScene() {
        tool.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& sphere = tool.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetIsTrigger(true);
        collector = &tool.AddComponent<CheesePuffCollector>();
        collector->SetMagnetPoints(&mouth.transform(), &end.transform());
        finished = collector->CleaningFinished.Subscribe([this] { ++raised; });
        rig.world.Step();
    }

    test::ToolTestRig rig;
    engine::GameObject& tool = engine::GameObject::Create("Collector");
    engine::GameObject& mouth = engine::GameObject::Create("Mouth", &tool.transform());
    engine::GameObject& end = engine::GameObject::Create("Inside", &tool.transform());
    CheesePuffCollector* collector = nullptr;
    int raised = 0;
    engine::Subscription finished;
};

TEST(CheesePuffCollector, RaisesOnceWhenTheCountEqualsTheTotal) {
    struct Case {
        int total;
        int counts;  // items counted one by one
        int raised;
    };
    for (const Case c : {Case{3, 2, 0}, Case{3, 3, 1}, Case{3, 6, 1}, Case{0, 4, 0}}) {
        SCOPED_TRACE(c.total);
        CollectorScene s;
        s.collector->SetTotalSource([total = c.total] { return total; });
        for (int i = 1; i <= c.counts; ++i) s.collector->SetCollectedItem(i);
        EXPECT_EQ(s.raised, c.raised);
        EXPECT_EQ(s.collector->CollectedItem(), c.counts);
    }
}

// The last item counts when it arrives at the mouth, 0.1 s after its contact, and only then does
// the collector report.
TEST(CheesePuffCollector, TheLastItemReportsOnArrivalNotOnContact) {
    CollectorScene s;
    s.collector->SetTotalSource([] { return 1; });
    engine::GameObject& item = engine::GameObject::Create("Puff");
    item.SetLayer(SuctionTrigger::kLooseItemLayer);
    item.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    item.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    for (int i = 0; i < 5 && item.Layer() == SuctionTrigger::kLooseItemLayer; ++i) s.rig.world.Step();
    ASSERT_EQ(item.Layer(), SuctionTrigger::kCaughtItemLayer);
    EXPECT_EQ(s.raised, 0);
    s.rig.world.StepSeconds(0.05);
    EXPECT_EQ(s.raised, 0);
    s.rig.world.StepSeconds(0.1);
    EXPECT_EQ(s.raised, 1);
    EXPECT_EQ(s.collector->CollectedItem(), 1);
}

TEST(CheesePuffCollector, WithoutATotalItCountsAndRaisesNothing) {
    CollectorScene s;
    s.collector->SetCollectedItem(1);
    s.collector->SetCollectedItem(2);
    EXPECT_EQ(s.collector->CollectedItem(), 2);
    EXPECT_EQ(s.raised, 0);
}

}  // namespace
}  // namespace game
