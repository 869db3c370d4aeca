// The layer collision matrix: it cuts contacts and triggers between ignored layers, follows
// layer changes at run time, and leaves queries to their layer masks.

#include <gmock/gmock.h>

#include "engine/log/LogCapture.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Only the two numbers differing matters to the tests. The code sets them on objects after
// creation, since MakeBox and MakeBall take no layer.
constexpr int kDirt = 8;
constexpr int kGround = 9;

class LayerMatrix : public PhysicsTest {};

// Each pass builds its own TestWorld, so bodies and logged events of the colliding case cannot
// reach the ignored one. That is why this is a plain TEST and not one on the fixture, whose single
// world would serve both passes.
TEST(LayerMatrixCases, IgnoredLayersNeitherCollideNorTrigger) {
    struct Case {
        bool ignore;
        bool expectContact;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ignore ? "ignored" : "colliding");
        TestWorld tw;
        Physics::IgnoreLayerCollision(kDirt, kGround, c.ignore);
        // The ground's top face is at y = 0 (-0.5 + 1 / 2), so a ball of radius 0.5 rests with its
        // centre at 0.5. The zone spans y = 1.5 to 2.5, in the ball's path from y = 3.
        GameObject& ground = MakeBox("ground", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
        ground.SetLayer(kGround);
        GameObject& zone = MakeBox("zone", BodyKind::Static, Vector3(0, 2, 0), Vector3(2, 1, 2), true);
        zone.SetLayer(kGround);
        GameObject& dirt = MakeBall("dirt", Vector3(0, 3, 0));
        dirt.SetLayer(kDirt);
        auto& log = dirt.AddComponent<EventLog>();

        tw.Step(60, kStep);

        // Count matches the start of an entry, so the name is part of the match. Stay events are
        // logged under another word and do not raise the count.
        EXPECT_EQ(log.Count("TriggerEnter zone"), c.expectContact ? 1 : 0);
        EXPECT_EQ(log.Count("CollisionEnter ground"), c.expectContact ? 1 : 0);
        if (c.expectContact)
            EXPECT_NEAR(dirt.transform().Position().y, 0.5f, 0.02f);  // resting on the ground
        else
            EXPECT_LT(dirt.transform().Position().y, -1.0f);  // fell through it
    }
}

TEST_F(LayerMatrix, IsSymmetricAndRejectsLayersOutOfRange) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // Written as (4, 3) and cleared below as (3, 4), so a matrix that stored just one order of the
    // pair would fail.
    Physics::IgnoreLayerCollision(4, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Physics::IgnoreLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 3));

    log::LogCapture capture;
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "0..31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
}

// The ball starts on its default layer, which the ignored pair does not cover. It must touch the
// ground first, or there would be no contact for the layer change to end.
TEST_F(LayerMatrix, ALayerChangeAtRunTimeEndsTheContact) {
    Physics::IgnoreLayerCollision(kDirt, kGround);
    GameObject& ground = MakeBox("ground", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    ground.SetLayer(kGround);
    GameObject& ball = MakeBall("ball", Vector3(0, 0.5f, 0));
    auto& log = ball.AddComponent<EventLog>();
    Step(30);
    ASSERT_EQ(log.Count("CollisionEnter ground"), 1);
    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.02f);

    ball.SetLayer(kDirt);
    Step(30);
    EXPECT_EQ(log.Count("CollisionExit ground"), 1);
    EXPECT_LT(ball.transform().Position().y, 0.0f);
}

TEST_F(LayerMatrix, QueriesUseTheirMaskNotTheMatrix) {
    Physics::IgnoreLayerCollision(kDirt, kGround);
    MakeBox("ground", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(10, 1, 10)).SetLayer(kGround);
    MakeBox("dirt", BodyKind::Static, Vector3(0, 2, 0)).SetLayer(kDirt);

    RaycastHit hit;
    // The dirt box is one unit high, so its top at y = 2.5 is met before the ground at y = 0.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider()->gameObject().Name(), "dirt");
    ASSERT_TRUE(
        Physics::Raycast(Vector3(0, 10, 0), Vector3::down, hit, Mathf::Infinity, LayerMask::Of(kGround)));
    EXPECT_EQ(hit.collider()->gameObject().Name(), "ground");
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down, Mathf::Infinity, LayerMask::Of(3)));
    // The sphere spans y = -0.2 to 1.8 and touches both the ground (top 0) and the dirt box
    // (bottom 1.5); the mask leaves one.
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0.8f, 0), 1.0f, LayerMask::Of(kDirt)).size(), 1u);
}

}  // namespace
}  // namespace engine::test
