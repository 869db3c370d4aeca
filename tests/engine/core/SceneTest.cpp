/*
 * Exercises scene loading as a request carried out at the end of a frame, and the reset of
 * component statics when a world ends. Manager holds the state both tests look at: a reference set
 * in Awake, an event and a value with an initial 30.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldStatic.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

struct Manager : Component {
    static constexpr int ExecutionOrder = -10;
    static inline Ref<Manager> Instance;
    static inline StaticEvent<int> Changed;
    static inline StaticValue<int> Gap{30};
    void Awake() override { Instance = Ref<Manager>(*this); }
};

TEST(Scene, LoadIsDeferredToTheEndOfTheFrameAndKeepsPersistentObjects) {
    TestWorld tw;
    World& w = tw.GetWorld();
    int builds = 0;
    w.RegisterScene("Main", [&] {
        ++builds;
        GameObject::Create("level").AddComponent<Manager>();
    });
    GameObject& keeper = GameObject::Create("services");
    w.DontDestroyOnLoad(keeper);
    Ref<GameObject> doomed(GameObject::Create("boot-only"));

    w.LoadScene("Main");
    EXPECT_EQ(builds, 0);
    tw.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(w.ActiveScene().Name(), "Main");
    // The object was made before the load and not marked persistent, so the scene change destroys
    // it and its Ref reads as empty.
    EXPECT_FALSE(doomed);
    EXPECT_EQ(keeper.GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_TRUE(Manager::Instance);
    EXPECT_EQ(w.FindObjectOfType<Manager>(), Manager::Instance.Get());

    log::LogCapture capture;
    w.LoadScene("Missing");
    // An unknown name is reported by the call itself, before any step, and the active scene stays.
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Missing"));
    tw.Step();
    EXPECT_EQ(w.ActiveScene().Name(), "Main");
}

TEST(Scene, StaticsAreClearedWhenTheWorldEnds) {
    std::optional<TestWorld> first(std::in_place);
    GameObject::Create("m").AddComponent<Manager>();
    Subscription s = Manager::Changed.Subscribe([](int) {});
    Manager::Gap = 5;
    EXPECT_TRUE(Manager::Instance);
    first.reset();

    TestWorld second;
    // The subscription s is still held here, so the count of 0 comes from the world's end and not
    // from an unsubscribe.
    EXPECT_FALSE(Manager::Instance);
    EXPECT_EQ(Manager::Changed.Count(), 0u);
    EXPECT_EQ(Manager::Gap.Get(), 30);
}

}  // namespace
}  // namespace engine::test
