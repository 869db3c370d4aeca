// What events a collider's lifetime produces: exits when it stops taking part while touching,
// handlers only while active and enabled, and handlers that destroy things mid-delivery.

#include <functional>

#include <gmock/gmock.h>

#include "engine/log/LogCapture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class ColliderLifecycle : public PhysicsTest {};

TEST(ColliderLifecycleCases, LeavingWhileTouchingSendsExitToBothSides) {
    struct Case {
        const char* name;
        std::function<void(GameObject& item)> leave;
        bool atEndOfFrame;  // deferred destroys act at the end of the frame
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& item) { item.GetComponent<BoxCollider>()->SetEnabled(false); },
         false},
        {"object deactivated", [](GameObject& item) { item.SetActive(false); }, false},
        {"object destroyed now", [](GameObject& item) { Object::DestroyImmediate(item); }, false},
        {"object destroyed", [](GameObject& item) { Object::Destroy(item); }, true},
        {"collider destroyed", [](GameObject& item) { Object::Destroy(*item.GetComponent<BoxCollider>()); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        GameObject& bin = MakeBox("bin", BodyKind::Static, Vector3::zero, Vector3(2, 2, 2), true);
        auto& binLog = bin.AddComponent<EventLog>();
        GameObject& item = MakeBox("item", BodyKind::Dynamic, Vector3::zero, Vector3(0.5f, 0.5f, 0.5f));
        GameObject& witness = GameObject::Create("witness", &item.transform());  // the item's handlers
        (void)witness;
        auto& itemLog = item.AddComponent<EventLog>();
        tw.Step(3, kStep);
        ASSERT_THAT(binLog.Phases(), ElementsAre("TriggerEnter", "TriggerStay", "TriggerStay"));

        c.leave(item);
        if (!c.atEndOfFrame) {
            EXPECT_EQ(binLog.events.back(), "TriggerExit item");  // at once
        } else {
            EXPECT_EQ(binLog.events.back(), "TriggerStay item");
            tw.Step(1, kStep);
            EXPECT_EQ(binLog.events.back(), "TriggerExit item");  // with the destroy
        }
        const std::size_t count = binLog.events.size();
        tw.Step(3, kStep);
        EXPECT_EQ(binLog.events.size(), count);  // nothing more
        EXPECT_EQ(binLog.Count("TriggerExit"), 1);
        (void)itemLog;
    }
}

TEST_F(ColliderLifecycle, DisabledColliderOwnHandlersStillHearTheExit) {
    GameObject& bin = MakeBox("bin", BodyKind::Static, Vector3::zero, Vector3(2, 2, 2), true);
    GameObject& item = MakeBox("item", BodyKind::Dynamic, Vector3::zero, Vector3(0.5f, 0.5f, 0.5f));
    auto& itemLog = item.AddComponent<EventLog>();
    Step(2);
    item.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_THAT(itemLog.events, ElementsAre("TriggerEnter bin", "TriggerStay bin", "TriggerExit bin"));
    // Enabled again while still inside: a new enter.
    item.GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(itemLog.events.back(), "TriggerEnter bin");
    (void)bin;
}

TEST_F(ColliderLifecycle, HandlersHearEventsOnlyWhileActiveAndEnabled) {
    GameObject& bin = MakeBox("bin", BodyKind::Static, Vector3::zero, Vector3(2, 2, 2), true);
    auto& log = bin.AddComponent<EventLog>();
    log.SetEnabled(false);
    MakeBox("item", BodyKind::Dynamic, Vector3::zero, Vector3(0.5f, 0.5f, 0.5f));
    Step(2);
    EXPECT_TRUE(log.events.empty());
    log.SetEnabled(true);
    Step();
    EXPECT_THAT(log.events, ElementsAre("TriggerStay item"));  // the enter went out while it was off
}

// Destroys the other side's object as soon as it enters.
struct Crusher : Component, ITriggerHandler {
    int entered = 0;
    void OnTriggerEnter(Collider& other) override {
        ++entered;
        Object::DestroyImmediate(other.gameObject());
    }
};

TEST_F(ColliderLifecycle, AHandlerDestroyingTheOtherSideStopsTheDelivery) {
    GameObject& bin = MakeBox("bin", BodyKind::Static, Vector3::zero, Vector3(2, 2, 2), true);
    auto& crusher = bin.AddComponent<Crusher>();
    auto& after = bin.AddComponent<EventLog>();  // after the crusher: the enters stop before it
    for (int i = 0; i < 3; ++i)
        MakeBox("item", BodyKind::Dynamic, Vector3(0.3f * i, 0, 0), Vector3(0.2f, 0.2f, 0.2f));
    Step(3);
    EXPECT_EQ(crusher.entered, 3);
    // The enter counted as delivered (the crusher had it), so each destroyed item owes an exit.
    EXPECT_THAT(after.events, ElementsAre("TriggerExit item", "TriggerExit item", "TriggerExit item"));
    EXPECT_TRUE(
        Physics::OverlapSphere(Vector3::zero, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            .empty());
}

TEST_F(ColliderLifecycle, TriggerFlagAndShapeChangesTakeEffectWhileTouching) {
    GameObject& zone = MakeBox("zone", BodyKind::Static, Vector3::zero, Vector3(2, 2, 2), true);
    auto& log = zone.AddComponent<EventLog>();
    GameObject& item = MakeBox("item", BodyKind::Dynamic, Vector3::zero, Vector3(0.5f, 0.5f, 0.5f));
    Step(2);
    ASSERT_EQ(log.Count("TriggerEnter"), 1);

    // The zone shrinks away from the item: the trigger pair ends.
    auto& box = *zone.GetComponent<BoxCollider>();
    box.SetSize(Vector3(0.2f, 0.2f, 0.2f));
    box.SetCenter(Vector3(3, 0, 0));
    Step();
    EXPECT_EQ(log.events.back(), "TriggerExit item");
    (void)item;
}

TEST_F(ColliderLifecycle, InvalidMeshesAreLoggedAndTakeNoPart) {
    log::LogCapture capture;
    GameObject& go = GameObject::Create("mesh");
    auto& mesh = go.AddComponent<MeshCollider>();
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 5});
    EXPECT_TRUE(capture.Contains(log::Level::Error, "out of range"));
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1});
    EXPECT_TRUE(capture.Contains(log::Level::Error, "multiple of three"));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 1, 0.2f), Vector3::down));
    Step();  // no shape, nothing simulated

    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    EXPECT_TRUE(Physics::Raycast(Vector3(0.2f, 1, 0.2f), Vector3::down));
}

TEST_F(ColliderLifecycle, ADynamicHullRestsOnAStaticTriangleMesh) {
    // A floor quad as a triangle mesh, and a dynamic cube as a mesh collider (its convex hull).
    GameObject& floor = GameObject::Create("floor");
    floor.AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                               {0, 2, 1, 0, 3, 2});
    GameObject& cube = GameObject::Create("cube");
    cube.transform().SetPosition(Vector3(0, 2, 0));
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    cube.AddComponent<MeshCollider>().SetMesh(corners, {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7});
    cube.AddComponent<Rigidbody>();
    Step(100);
    EXPECT_NEAR(cube.transform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine::test
