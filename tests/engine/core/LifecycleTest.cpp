#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct Early : Recorder {
    static constexpr int ExecutionOrder = -1000;
};

// Keeps only the hooks that run once, so per-frame noise does not hide the order.
Journal OnceHooks(const Journal& j) {
    Journal out;
    for (const auto& e : j)
        if (e.find("Update") == std::string::npos) out.push_back(e);
    return out;
}

TEST(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& go = GameObject::Create("a");
    AddRecorder(go, j, "a");
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
    j.push_back("before-activation hook");  // what a host calls right after creating a mini-game
    tw.Step();
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "before-activation hook", "a.Start", "a.Update",
                               "a.LateUpdate"));
}

TEST(Lifecycle, ExecutionOrderThenCreationOrderInsideAWakeBatch) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    {
        World::WakeBatch batch;
        GameObject& go = GameObject::Create("scene");
        auto& late = go.AddComponent<Recorder>();
        late.journal = &j;
        late.label = "normal";
        auto& early = GameObject::Create("root").AddComponent<Early>();
        early.journal = &j;
        early.label = "early";
    }
    tw.Step();
    EXPECT_THAT(OnceHooks(j), ElementsAre("early.Awake", "early.OnEnable", "normal.Awake", "normal.OnEnable",
                                          "early.Start", "normal.Start"));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsThatFrame) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& go = GameObject::Create("a");
    go.SetActive(false);
    AddRecorder(go, j, "a");
    tw.Step(2);
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    go.SetActive(false);
    go.SetActive(true);
    tw.Step();
    EXPECT_THAT(OnceHooks(j), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"));
}

TEST(Lifecycle, DisabledComponentWakesButStartsOnlyWhenFirstEnabled) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& go = GameObject::Create("a");
    Recorder* r;
    {
        World::WakeBatch batch;
        r = &AddRecorder(go, j, "a");
        r->SetEnabled(false);
    }
    tw.Step(2);
    EXPECT_THAT(j, ElementsAre("a.Awake"));
    r->SetEnabled(true);
    tw.Step();
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    AddRecorder(child, j, "c");
    tw.Step();
    j.clear();
    parent.SetActive(false);
    tw.Step(3);
    EXPECT_THAT(j, ElementsAre("c.OnDisable"));
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

// A child that moves itself out of its parent while being enabled must not make the parent skip
// the sibling after it.
struct LeavesParentOnEnable : Component {
    void OnEnable() override { transform().SetParent(nullptr, true); }
};

TEST(Lifecycle, AChildLeavingItsParentInOnEnableDoesNotSkipItsSibling) {
    TestWorld tw;
    GameObject& parent = GameObject::Create("p");
    GameObject& leaver = GameObject::Create("leaver", &parent.transform());
    GameObject& sibling = GameObject::Create("sibling", &parent.transform());
    parent.SetActive(false);
    leaver.AddComponent<LeavesParentOnEnable>();
    parent.SetActive(true);
    EXPECT_EQ(leaver.transform().Parent(), nullptr);
    EXPECT_TRUE(sibling.ActiveInHierarchy());
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    AddRecorder(parent, j, "p");
    Ref<Recorder> childRecorder = Ref<Recorder>(AddRecorder(child, j, "c"));
    Ref<GameObject> parentRef(parent);
    tw.Step();
    j.clear();

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_TRUE(parentRef->IsDestroying());
    tw.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_THROW(childRecorder->Enabled(), MissingReferenceError);
    // The frame still updated them, then tore down: disables first, then destroys.
    EXPECT_THAT(OnceHooks(j), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_EQ(tw.GetWorld().ObjectCount(), 0u);
}

TEST(Lifecycle, NeverActiveObjectIsDestroyedWithoutHooks) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    GameObject& go = GameObject::Create("a");
    go.SetActive(false);
    AddRecorder(go, j, "a");
    Object::DestroyImmediate(go);
    EXPECT_TRUE(j.empty());
}

// A component that destroys another one in its Update: the victim must not run afterwards,
// and nothing may touch freed memory (the sanitizer build checks that).
struct Killer : Component {
    Ref<GameObject> victim;
    bool immediate = false;
    bool refEmptiedAtOnce = false;
    void Update() override {
        if (!victim) return;
        if (immediate) {
            Object::DestroyImmediate(*victim);
            refEmptiedAtOnce = !victim;  // even though the memory waits for the pass to end
        } else {
            Object::Destroy(*victim);
        }
    }
};

TEST(Lifecycle, DestroyFromUpdateStopsTheVictim) {
    for (bool immediate : {false, true}) {
        Journal j;
        TestWorld tw;
        auto& killer = GameObject::Create("killer").AddComponent<Killer>();
        GameObject& victim = GameObject::Create("victim");
        AddRecorder(victim, j, "v");
        tw.Step();
        j.clear();
        killer.victim = Ref<GameObject>(victim);
        killer.immediate = immediate;
        tw.Step(2);
        if (immediate) {
            EXPECT_THAT(j, ElementsAre("v.OnDisable", "v.OnDestroy")) << "immediate";
            EXPECT_TRUE(killer.refEmptiedAtOnce);
        } else
            EXPECT_THAT(j, ElementsAre("v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy")) << "deferred";
    }
}

TEST(Lifecycle, PrefabInstanceWakesAfterItIsBuiltAndThePrototypeNever) {
    Journal j;  // outlives the world, whose teardown still reports hooks
    TestWorld tw;
    int builds = 0;
    Prefab prefab("Sponge", [&](GameObject& root) {
        ++builds;
        root.transform().SetLocalPosition({1, 2, 3});
        auto& r = root.AddComponent<Recorder>();
        r.journal = &j;  // set before Awake runs
        r.label = "root";
        auto& child = GameObject::Create("Foam", &root.transform());
        auto& cr = child.AddComponent<Recorder>();
        cr.journal = &j;
        cr.label = "child";
    });
    Recorder* proto = prefab.PrototypeComponent<Recorder>();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(&prefab.Prototype(), &prefab.Prototype());

    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& inst = prefab.Instantiate(&parent.transform(), false);
    EXPECT_EQ(inst.Name(), "Sponge");
    EXPECT_EQ(inst.transform().Position(), Vector3(11, 2, 3));
    tw.Step();
    EXPECT_THAT(OnceHooks(j), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                          "root.Start", "child.Start"));
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(prefab.Prototype().ActiveInHierarchy());
}

}  // namespace
}  // namespace engine::test
