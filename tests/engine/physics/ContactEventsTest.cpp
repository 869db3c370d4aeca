// Trigger and collision events for every pair of body kinds: a mover passes through (triggers) or
// runs into and backs away from (collisions) a target, and both sides see the same sequence.

#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

constexpr BodyKind kKinds[] = {BodyKind::Static, BodyKind::KinematicByTransform, BodyKind::KinematicByMove,
                               BodyKind::Dynamic};

// True for Enter (Stay)* Exit, repeated; false for anything else (a stay before an enter, a
// missing exit...).
bool WellFormed(const std::vector<std::string>& phases, const std::string& prefix) {
    bool inside = false;
    for (const auto& p : phases) {
        if (p == prefix + "Enter") {
            if (inside) return false;
            inside = true;
        } else if (p == prefix + "Stay" || p == prefix + "Exit") {
            if (!inside) return false;
            inside = p == prefix + "Stay";
        } else {
            return false;
        }
    }
    return !inside;
}

TEST(ContactEvents, TriggerEventsForEachPairOfBodyKinds) {
    for (BodyKind moverKind : kKinds) {
        for (BodyKind targetKind : kKinds) {
            SCOPED_TRACE(std::string("mover ") + Name(moverKind) + ", trigger " + Name(targetKind));
            TestWorld local;  // a fresh world per case
            GameObject& target = MakeBox("target", targetKind, Vector3::zero, Vector3::one, true);
            GameObject& mover = MakeBox("mover", moverKind, Vector3(-3, 0, 0));
            auto& targetLog = target.AddComponent<EventLog>();
            auto& moverLog = mover.AddComponent<EventLog>();

            // Through the trigger from x = -3 to x = 3, 0.2 per step, then rest outside.
            for (int i = 1; i <= 35; ++i) {
                MoveTowards(mover, moverKind, Vector3(std::min(-3.0f + 0.2f * i, 3.0f), 0, 0));
                local.Step(1, kStep);
            }
            MoveTowards(mover, moverKind, mover.transform().Position());

            const bool expected = moverKind != BodyKind::Static || targetKind != BodyKind::Static;
            if (!expected) {
                EXPECT_TRUE(targetLog.events.empty());
                EXPECT_TRUE(moverLog.events.empty());
                continue;
            }
            // Overlap while |x| < 1: one enter, stays, one exit.
            const auto phases = targetLog.Phases();
            ASSERT_GE(phases.size(), 3u);
            EXPECT_EQ(phases.front(), "TriggerEnter");
            EXPECT_EQ(phases.back(), "TriggerExit");
            EXPECT_EQ(targetLog.Count("TriggerEnter"), 1);
            EXPECT_EQ(targetLog.Count("TriggerExit"), 1);
            EXPECT_GE(targetLog.Count("TriggerStay"), 7);
            EXPECT_EQ(targetLog.events.front(), "TriggerEnter mover");
            EXPECT_EQ(moverLog.Phases(), phases);
            EXPECT_EQ(moverLog.events.front(), "TriggerEnter target");
            EXPECT_NEAR(mover.transform().Position().x, 3.0f, 1e-3f);  // a trigger stops nothing
        }
    }
}

TEST(ContactEvents, CollisionEventsForEachPairOfBodyKinds) {
    for (BodyKind moverKind : kKinds) {
        for (BodyKind targetKind : kKinds) {
            SCOPED_TRACE(std::string("mover ") + Name(moverKind) + ", target " + Name(targetKind));
            TestWorld local;
            GameObject& target = MakeBox("target", targetKind, Vector3::zero);
            GameObject& mover = MakeBox("mover", moverKind, Vector3(-3, 0, 0));
            auto& targetLog = target.AddComponent<EventLog>();
            auto& moverLog = mover.AddComponent<EventLog>();

            // In towards x = -0.5 (half a box into the target), hold, then back to x = -4.
            for (int i = 1; i <= 40; ++i) {
                const float x = i <= 13   ? -3.0f + 0.2f * i
                                : i <= 20 ? -0.5f
                                          : std::max(-0.5f - 0.25f * (i - 20), -4.0f);
                MoveTowards(mover, moverKind, Vector3(x, 0, 0));
                local.Step(1, kStep);
            }

            const bool expected = moverKind == BodyKind::Dynamic || targetKind == BodyKind::Dynamic;
            if (!expected) {
                EXPECT_TRUE(targetLog.events.empty());
                EXPECT_TRUE(moverLog.events.empty());
                continue;
            }
            const auto phases = targetLog.Phases();
            EXPECT_TRUE(WellFormed(phases, "Collision")) << testing::PrintToString(targetLog.events);
            EXPECT_GE(targetLog.Count("CollisionEnter"), 1);
            EXPECT_EQ(moverLog.Phases(), phases);
            ASSERT_FALSE(targetLog.events.empty());
            EXPECT_EQ(targetLog.events.front(), "CollisionEnter mover");
            EXPECT_EQ(moverLog.events.front(), "CollisionEnter target");
            if (targetKind != BodyKind::Dynamic) {
                // A dynamic mover is stopped at the face of a static or kinematic target.
                EXPECT_GE(targetLog.Count("CollisionStay"), 5);
            }
        }
    }
}

class ContactRecord : public PhysicsTest {};

TEST_F(ContactRecord, DescribesTheOtherSideAndTheImpact) {
    GameObject& ground = MakeBox("ground", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    GameObject& ball = MakeBall("ball", Vector3(0, 2, 0));
    auto& body = *ball.GetComponent<Rigidbody>();
    auto& ballLog = ball.AddComponent<EventLog>();
    auto& groundLog = ground.AddComponent<EventLog>();

    Step(60);

    ASSERT_FALSE(ballLog.collisions.empty());
    const Collision& onBall = ballLog.collisions.front();
    EXPECT_EQ(ballLog.events.front(), "CollisionEnter ground");
    EXPECT_EQ(onBall.collider(), ground.GetComponent<BoxCollider>());
    EXPECT_EQ(onBall.rigidbody(), nullptr);
    EXPECT_EQ(onBall.gameObject(), &ground);
    ASSERT_GE(onBall.ContactCount(), 1);
    // The normal points from the other side (the ground) towards the ball.
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LE(onBall.GetContact(0).separation, 0.02f);
    // Fallen 1.5 m: the impact speed is about sqrt(2 g h) = 5.4 m/s, the ground moving up at the ball.
    EXPECT_NEAR(onBall.RelativeVelocity().y, 5.4f, 0.3f);
    EXPECT_THROW(onBall.GetContact(onBall.ContactCount()), std::out_of_range);

    ASSERT_FALSE(groundLog.collisions.empty());
    const Collision& onGround = groundLog.collisions.front();
    EXPECT_EQ(onGround.collider(), ball.GetComponent<SphereCollider>());
    EXPECT_EQ(onGround.rigidbody(), &body);
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onGround.RelativeVelocity().y, -5.4f, 0.3f);

    // At rest on the ground the contact stays; no exit, no second enter.
    EXPECT_EQ(ballLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(ballLog.Count("CollisionExit"), 0);
    EXPECT_EQ(ballLog.events.back(), "CollisionStay ground");
}

}  // namespace
}  // namespace engine::test
