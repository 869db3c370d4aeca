// Stepping only in fixed steps (none at time scale 0) and when transform writes reach the physics
// world: automatically before a step, at once with Physics::SyncTransforms().

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class TimeAndSync : public PhysicsTest {};

TEST_F(TimeAndSync, NothingStepsAtTimeScaleZero) {
    GameObject& ball = MakeBall("ball", Vector3(0, 5, 0));
    GameObject& trigger = MakeBox("trigger", BodyKind::Static, Vector3(3, 0, 0), Vector3::one, true);
    auto& log = trigger.AddComponent<EventLog>();
    Step();
    const float y = ball.transform().Position().y;

    Time::SetTimeScale(0.0f);
    ball.transform().SetPosition(Vector3(3, 0, 0));  // into the trigger: no step, so no event
    Step(20);
    EXPECT_EQ(world.GetEngine().FixedStepsLastFrame(), 0);
    EXPECT_EQ(ball.transform().Position().y, 0.0f);
    EXPECT_TRUE(log.events.empty());
    ball.transform().SetPosition(Vector3(0, y, 0));

    Time::SetTimeScale(1.0f);
    Step();
    EXPECT_LT(ball.transform().Position().y, y);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(TimeAndSync, AMovedColliderReachesQueriesWithTheNextStepOrASync) {
    GameObject& target = MakeBox("target", BodyKind::Static, Vector3(0, 0, 5));
    auto hits = [](float x) { return Physics::Raycast(Vector3(x, 0, 0), Vector3::forward); };
    ASSERT_TRUE(hits(0));

    // Time stopped: the move is not seen until SyncTransforms.
    Time::SetTimeScale(0.0f);
    target.transform().SetPosition(Vector3(10, 0, 5));
    Step(3);
    EXPECT_TRUE(hits(0));
    EXPECT_FALSE(hits(10));
    Physics::SyncTransforms();
    EXPECT_FALSE(hits(0));
    EXPECT_TRUE(hits(10));

    // Time running: the next step takes it.
    Time::SetTimeScale(1.0f);
    target.transform().SetPosition(Vector3(-10, 0, 5));
    EXPECT_TRUE(hits(10));
    Step();
    EXPECT_TRUE(hits(-10));
    EXPECT_FALSE(hits(10));
}

TEST_F(TimeAndSync, AMovedParentCarriesItsChildCollidersAndANewColliderIsFoundAtOnce) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition(Vector3(0, 0, 5));
    child.AddComponent<BoxCollider>();
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));  // before any step

    parent.transform().SetPosition(Vector3(4, 0, 0));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_TRUE(Physics::Raycast(Vector3(4, 0, 0), Vector3::forward));

    // Scale reaches the shape too.
    parent.transform().SetLocalScale(Vector3(4, 1, 1));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Vector3(5.9f, 0, 0), Vector3::forward));
}

}  // namespace
}  // namespace engine::test
