// Rigidbody dynamics: forces and their modes, walls, gravity, drag, constraints, the angular
// velocity cap, kinematic moves, sleep, compound bodies, materials and determinism.

#include <gmock/gmock.h>

#include "engine/log/LogCapture.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/MathAssertions.h"

namespace engine::test {
namespace {

class Dynamics : public PhysicsTest {};

TEST_F(Dynamics, AForcePushesABodyAgainstAStaticWallWhereItStops) {
    MakeBox("floor", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    MakeBox("wall", BodyKind::Static, Vector3(3, 1, 0), Vector3(1, 3, 10));  // face at x = 2.5
    GameObject& dust = MakeBox("dust", BodyKind::Dynamic, Vector3(0, 0.5f, 0), Vector3::one, false, true);
    auto& body = *dust.GetComponent<Rigidbody>();
    auto& log = dust.AddComponent<EventLog>();

    float furthest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        body.AddForce(Vector3(30, 0, 0));  // continuous force, re-applied every step
        Step();
        furthest = std::max(furthest, dust.transform().Position().x);
    }
    EXPECT_NEAR(dust.transform().Position().x, 2.0f, 0.03f);  // the box's face against the wall's
    EXPECT_LT(furthest, 2.05f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 0.05f);
    EXPECT_EQ(log.Count("CollisionEnter wall"), 1);
    EXPECT_EQ(log.Count("CollisionExit wall"), 0);
}

TEST_F(Dynamics, ForceModesChangeTheVelocityAsDefined) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from rest, mass 2, push 4
    };
    const Case cases[] = {{ForceMode::Force, 4.0f / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 4.0f * 0.02f},
                          {ForceMode::Impulse, 4.0f / 2.0f},
                          {ForceMode::VelocityChange, 4.0f}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject& go = MakeBox("body", BodyKind::Dynamic, Vector3(x += 10, 0, 0));
        auto& body = *go.GetComponent<Rigidbody>();
        body.SetMass(2.0f);
        body.AddForce(Vector3(4, 0, 0), c.mode);
        Step();
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f);
        Step();  // a force lasts one step; the velocity stays
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(Dynamics, TorqueModesAndTheAngularVelocityCap) {
    GameObject& fan = MakeBox("fan", BodyKind::Dynamic, Vector3::zero);
    auto& body = *fan.GetComponent<Rigidbody>();
    body.SetAngularDrag(0.0f);
    EXPECT_EQ(body.MaxAngularVelocity(), 7.0f);
    body.AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
    Step();
    ExpectNear(body.AngularVelocity(), Vector3(0, 2, 0), 1e-4f);

    body.SetAngularVelocity(Vector3(0, 100, 0));
    ExpectNear(body.AngularVelocity(), Vector3(0, 7, 0), 1e-4f);
    body.AddTorque(Vector3(0, 1000, 0), ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 7.0f, 1e-3f);

    // A push off the centre turns the body too: +x at the top (+y) turns about -z.
    body.SetAngularVelocity(Vector3::zero);
    body.AddForceAtPosition(Vector3(1, 0, 0), fan.transform().Position() + Vector3(0, 0.5f, 0),
                            ForceMode::Impulse);
    EXPECT_GT(body.Velocity().x, 0.9f);
    EXPECT_LT(body.AngularVelocity().z, -0.5f);
    EXPECT_NEAR(body.AngularVelocity().y, 0.0f, 1e-5f);

    body.SetMaxAngularVelocity(50.0f);
    body.SetAngularVelocity(Vector3(0, 40, 0));
    Step();
    EXPECT_NEAR(body.AngularVelocity().y, 40.0f, 1e-3f);
    // The fan turns about y as set: forward turns towards right (positive angle about up).
    EXPECT_GT(fan.transform().Forward().x, 0.0f);
}

TEST_F(Dynamics, GravityDragAndConstraints) {
    GameObject& falling = MakeBall("falling", Vector3(0, 100, 0));
    GameObject& dragged = MakeBox("dragged", BodyKind::Dynamic, Vector3(10, 0, 0));
    auto& drag = *dragged.GetComponent<Rigidbody>();
    drag.SetDrag(2.0f);
    drag.SetVelocity(Vector3(10, 0, 0));
    GameObject& net = MakeBall("net", Vector3(20, 5, 0));
    auto& frozen = *net.GetComponent<Rigidbody>();
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen.SetVelocity(Vector3(1, 5, 0));
    frozen.AddTorque(Vector3(5, 5, 5), ForceMode::VelocityChange);

    Step();
    EXPECT_NEAR(drag.Velocity().x, 10.0f / (1.0f + 2.0f * 0.02f), 1e-3f);
    Step(49);
    // One second of gravity: exact velocity; the position within the integrator's error.
    auto& fall = *falling.GetComponent<Rigidbody>();
    EXPECT_NEAR(fall.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling.transform().Position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(drag.Velocity().x, 10.0f * std::pow(1.0f / 1.04f, 50.0f), 1e-2f);
    // Frozen: no fall, no climb, no turn; free x still moves.
    EXPECT_NEAR(net.transform().Position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(net.transform().Position().x, 21.0f, 1e-3f);
    ExpectNear(frozen.AngularVelocity(), Vector3::zero);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(Dynamics, KinematicMovePositionPushesDynamicBodiesAndCarriesVelocity) {
    GameObject& scoop = MakeBox("scoop", BodyKind::KinematicByMove, Vector3(-2, 0, 0));
    auto& scoopBody = *scoop.GetComponent<Rigidbody>();
    GameObject& clump = MakeBox("clump", BodyKind::Dynamic, Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    auto& log = clump.AddComponent<EventLog>();
    for (int i = 1; i <= 15; ++i) {
        scoopBody.MovePosition(Vector3(-2.0f + 0.1f * i, 0, 0));
        Step();
        EXPECT_NEAR(scoop.transform().Position().x, -2.0f + 0.1f * i, 1e-4f);  // at the target after the step
    }
    EXPECT_NEAR(scoopBody.Velocity().x, 5.0f, 1e-3f);  // 0.1 per 0.02 s
    EXPECT_EQ(log.Count("CollisionEnter scoop"), 1);
    EXPECT_GT(clump.GetComponent<Rigidbody>()->Velocity().x, 4.0f);  // shoved along at the scoop's speed
    EXPECT_GT(clump.transform().Position().x, scoop.transform().Position().x + 0.7f);

    scoopBody.MoveRotation(Quaternion::AngleAxis(90, Vector3::up));
    Step();
    EXPECT_NEAR(Quaternion::Angle(scoop.transform().Rotation(), Quaternion::AngleAxis(90, Vector3::up)), 0.0f,
                0.1f);
    Step();
    ExpectNear(scoopBody.Velocity(), Vector3::zero, 1e-4f);  // no move, no velocity
}

TEST_F(Dynamics, RestingBodiesSleepAndWake) {
    MakeBox("floor", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    GameObject& box = MakeBox("box", BodyKind::Dynamic, Vector3(0, 0.5f, 0), Vector3::one, false, true);
    auto& body = *box.GetComponent<Rigidbody>();
    Step(200);
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce(Vector3(0, 100, 0), ForceMode::Impulse);
    EXPECT_FALSE(body.IsSleeping());
    Step();
    EXPECT_GT(box.transform().Position().y, 0.6f);
}

TEST_F(Dynamics, ChildCollidersMakeOneCompoundBodyAndReportToBothObjects) {
    MakeBox("floor", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    GameObject& tool = GameObject::Create("tool");
    tool.transform().SetPosition(Vector3(0, 3, 0));
    auto& body = tool.AddComponent<Rigidbody>();
    auto& toolLog = tool.AddComponent<EventLog>();
    GameObject& left = GameObject::Create("left", &tool.transform());
    left.transform().SetLocalPosition(Vector3(-1, 0, 0));
    left.AddComponent<BoxCollider>();
    GameObject& right = GameObject::Create("right", &tool.transform());
    right.transform().SetLocalPosition(Vector3(1, 0, 0));
    right.AddComponent<BoxCollider>();
    auto& leftLog = left.AddComponent<EventLog>();

    Step(100);
    // Rests level on both feet: the centre of mass is between them.
    EXPECT_NEAR(tool.transform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(Quaternion::Angle(tool.transform().Rotation(), Quaternion::identity), 1.0f);
    EXPECT_NEAR(left.transform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(left.GetComponent<BoxCollider>()->AttachedRigidbody(), &body);
    EXPECT_EQ(leftLog.Count("CollisionEnter floor"), 1);
    EXPECT_EQ(toolLog.Count("CollisionEnter floor"), 2);  // one per child collider

    // Taking the body away leaves two static colliders where they are.
    body.SetEnabled(false);
    EXPECT_EQ(left.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    Step(10);
    EXPECT_EQ(toolLog.Count("CollisionExit floor"), 2);  // static against static: no contact
    EXPECT_NEAR(tool.transform().Position().y, 0.5f, 0.02f);
}

TEST_F(Dynamics, MaterialsCombineFrictionAndBounciness) {
    struct Case {
        const char* name;
        PhysicMaterial ball;
        bool bounces;
    };
    PhysicMaterial bouncy;
    bouncy.bounciness = 1.0f;
    PhysicMaterial bouncyMax = bouncy;
    bouncyMax.bounceCombine = PhysicMaterialCombine::Maximum;
    // Default ground (bounciness 0): averaged to 0.5 or taken at the maximum, 1.
    const Case cases[] = {
        {"default", PhysicMaterial{}, false}, {"average", bouncy, true}, {"maximum", bouncyMax, true}};
    float x = 0;
    std::vector<float> peaks;
    MakeBox("floor", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(100, 1, 10));
    std::vector<GameObject*> balls;
    for (const Case& c : cases) {
        GameObject& ball = MakeBall(c.name, Vector3(x += 5, 3, 0));
        ball.GetComponent<SphereCollider>()->SetMaterial(c.ball);
        balls.push_back(&ball);
        peaks.push_back(0);
    }
    Step(40);  // down and bouncing
    for (int i = 0; i < 60; ++i) {
        Step();
        for (std::size_t k = 0; k < balls.size(); ++k)
            peaks[k] = std::max(peaks[k], balls[k]->transform().Position().y);
    }
    EXPECT_LT(peaks[0], 0.6f);  // stays down
    EXPECT_GT(peaks[1], 0.9f);  // some bounce
    EXPECT_GT(peaks[2], 2.5f);  // nearly all of it
    EXPECT_GT(peaks[2], peaks[1]);

    // Friction: a frictionless box slides on, a rough one stops.
    PhysicMaterial ice;
    ice.friction = 0;
    ice.frictionCombine = PhysicMaterialCombine::Minimum;
    GameObject& slider = MakeBox("slider", BodyKind::Dynamic, Vector3(0, 0.5f, 3), Vector3::one, false, true);
    slider.GetComponent<BoxCollider>()->SetMaterial(ice);
    GameObject& rough = MakeBox("rough", BodyKind::Dynamic, Vector3(0, 0.5f, -3), Vector3::one, false, true);
    Step(5);
    slider.GetComponent<Rigidbody>()->SetVelocity(Vector3(5, 0, 0));
    rough.GetComponent<Rigidbody>()->SetVelocity(Vector3(5, 0, 0));
    Step(50);
    EXPECT_NEAR(slider.GetComponent<Rigidbody>()->Velocity().x, 5.0f, 0.05f);
    EXPECT_NEAR(rough.GetComponent<Rigidbody>()->Velocity().x, 0.0f, 0.05f);
}

TEST_F(Dynamics, SpheresAgainstBoxesAtRestOnEdgesAndFromInside) {
    // Sphere against box uses its own contact test: on a face, over an edge, and with its
    // centre inside the box.
    MakeBox("table", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(4, 1, 4));
    GameObject& resting = MakeBall("resting", Vector3(0, 1, 0));
    GameObject& edge = MakeBall("edge", Vector3(2.3f, 1, 0));  // its centre beyond the edge x = 2
    GameObject& buried = MakeBall("buried", Vector3(-1.5f, -0.3f, 1.5f), 0.25f);
    Step(150);
    EXPECT_NEAR(resting.transform().Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(resting.transform().Position().x, 0.0f, 1e-3f);
    EXPECT_LT(edge.transform().Position().y, -1.0f);  // rolled off the edge and fell
    EXPECT_GT(edge.transform().Position().x, 2.0f);
    const Vector3 out = buried.transform().Position();
    EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z));
    EXPECT_GT(out.y, 0.2f);  // pushed out through the nearest face, the top, and resting there
}

TEST(DynamicsReplay, TheSameInputsGiveTheSameResult) {
    auto run = [] {
        TestWorld tw;
        MakeBox("floor", BodyKind::Static, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 20; ++i) {
            GameObject& b = MakeBall("ball", Vector3(0.3f * (i % 4), 1.0f + 1.1f * i, 0.2f * (i % 3)), 0.5f);
            bodies.push_back(b.GetComponent<Rigidbody>());
        }
        std::vector<Vector3> out;
        for (int frame = 0; frame < 120; ++frame) {
            bodies[static_cast<std::size_t>(frame % 20)]->AddForce(Vector3(3, 0, 1));
            tw.Step(1, kStep);
        }
        for (Rigidbody* b : bodies) out.push_back(b->Position());
        return out;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(Dynamics, BadValuesAreLoggedAndIgnored) {
    GameObject& go = MakeBox("body", BodyKind::Dynamic, Vector3::zero);
    auto& body = *go.GetComponent<Rigidbody>();
    log::LogCapture capture;
    body.SetMass(0.0f);
    body.SetMass(NAN);
    body.SetDrag(-1.0f);
    body.SetVelocity(Vector3(NAN, 0, 0));
    body.AddForce(Vector3(0, INFINITY, 0));
    EXPECT_EQ(capture.Entries().size(), 5u);
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(body.Drag(), 0.0f);
    Step();
    ExpectNear(body.Velocity(), Vector3::zero);
}

}  // namespace
}  // namespace engine::test
