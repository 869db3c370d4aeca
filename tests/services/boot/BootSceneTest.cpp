// The boot scene's order and the one load of the main scene, with a stand-in main scene.

#include "services/boot/BootScene.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "remoteconfig/RCManager.h"
#include "remoteconfig/client/RemoteConfigService.h"
#include "services/boot/QarvelInitializer.h"
#include "services/root/Qarvel.h"
#include "services/root/SessionCounter.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;
using QarvelModule::Scripts::QarvelInitializer;

// Replaces the main scene with one that counts how often it is built, so a test can tell one load
// from a repeated one.
class BootSceneTest : public ::testing::Test {
protected:
    BootSceneTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        engine::World::Current().RegisterScene("Stand-in main", [this] {
            ++mainBuilds;
            engine::GameObject::Create("MainContent");
        });
    }

    void Boot() {
        RegisterBootScene(engine::World::Current(),
                          {.mainSceneName = "Stand-in main", .useOfflineServices = true});
        engine::World::Current().LoadSceneNow(kBootSceneName);
    }

    // Checks the condition before each frame and once more after the last, so a condition met by
    // the final step still counts. The limit is simulated time, not wall-clock time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        for (double t = 0; t < seconds; t += engine::test::TestWorld::kFrame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    engine::test::TestWorld world;
    int mainBuilds = 0;
};

TEST_F(BootSceneTest, TheServicesWakeFirstAndTheMainSceneLoadsOnceAfterTheFirstFetch) {
    Boot();  // no fetch source: every request fails at once, then the retries are spent
    // Read before any frame has been stepped: the root has to exist as soon as LoadSceneNow()
    // returns, because the other services rely on it.
    engine::Ref<Qarvel> root = Qarvel::Instance();
    ASSERT_TRUE(root) << "the root woke inside the scene load";
    engine::Transform* container = root->transform().Parent();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->Find("RCManager"), nullptr);
    EXPECT_NE(container->Find("PixelWebView"), nullptr);
    EXPECT_FALSE(OrvikConfig::RCManager::IsFetchingCompleted()) << "the first fetch is under way";
    EXPECT_EQ(mainBuilds, 0);

    world.Step();
    EXPECT_EQ(SessionCounter::SessionCount(), 1) << "the root's start step counted the first session";
    ASSERT_TRUE(RunUntil([&] { return mainBuilds > 0; }));
    // Without a source the requests fail at once, so the main scene has to wait until the retries
    // are used up: 1 + 5 = 6.
    EXPECT_EQ(OrvikConfig::RemoteConfigService::RequestCount(), 6) << "the first request and 5 retries";
    EXPECT_EQ(engine::World::Current().ActiveScene().Name(), "Stand-in main");
    EXPECT_TRUE(Qarvel::Instance()) << "the services survive the load";
    EXPECT_NE(engine::World::Current().FindObjectOfType<OrvikConfig::RCManager>(), nullptr);
    EXPECT_NE(engine::World::Current().FindObjectOfType<QarvelInitializer>(), nullptr);

    // Raised by hand with both outcomes, as a later in-game fetch would do. The initializer must
    // react to the first completion only, or the running game would be thrown away.
    OrvikConfig::RCManager::FetchingCompleted.Raise(true);
    OrvikConfig::RCManager::FetchingCompleted.Raise(false);
    world.Step(3);
    EXPECT_EQ(mainBuilds, 1) << "later fetches never reload the main scene";
}

// If the initializer waited for a fetch that nobody can complete, the game would never leave the
// boot scene. It logs the reason and loads the main scene instead.
TEST(QarvelInitializerTest, WithNothingToWaitForTheMainSceneLoadsAtOnce) {
    struct Case {
        const char* name;
        bool withRoot;
        const char* logged;
    };
    for (const Case c :
         {Case{"no services root", false, "there is no services root"},
          Case{"no remote-configuration module", true, "no remote-configuration module is set"}}) {
        // A new world for each case, so the root created in one cannot be found by the other.
        engine::test::TestWorld run;
        engine::PlayerPrefs::Open(run.DataDir());
        int builds = 0;
        engine::World::Current().RegisterScene("Main", [&] { ++builds; });
        LogCapture log;
        {
            // The root and the initializer are created inside one batch, and the scene name is
            // assigned after AddComponent() returns; the braces close the batch before the first
            // frame is stepped.
            engine::World::WakeBatch batch;
            if (c.withRoot) Qarvel::CreateServicesRoot({.useOfflineServices = true});
            engine::GameObject::Create("QarvelInitializer").AddComponent<QarvelInitializer>()._mainSceneName =
                "Main";
        }
        run.Step();
        EXPECT_EQ(builds, 1) << c.name;
        EXPECT_TRUE(log.Contains(Level::Error, c.logged)) << c.name;
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
