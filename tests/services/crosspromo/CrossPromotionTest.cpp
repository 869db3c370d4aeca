/*
 * Checks the data sent with cross promotion actions and the offline manager that stands in for a
 * real ad source. The first test builds one meta record and updates it in place. The second runs
 * the offline manager through requests and frames and expects no event, ad or texture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "services/crosspromo/CrossPromotionAction.h"
#include "services/crosspromo/offline/CrossPromotionManager.h"
#include "services/root/CoroutineRunner.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

TEST(CrossPromotionTest, SetValuesChangesOnlyTheThreePerActionFields) {
    // Each argument has its own value, so a field filled from the wrong argument or overwritten by
    // SetValues fails its own check.
    CrossPromotionActionMeta meta("udid", "android", "ad-id", "com.example", 1, "sdk 1", "os 13", "phone",
                                  "wifi", "1.2.3", 45, "engine 1", 1000);
    meta.SetValues(7, "cellular", 2000);
    EXPECT_EQ(meta.session_id, 7);
    EXPECT_EQ(meta.connection_type, "cellular");
    EXPECT_EQ(meta.client_ts, 2000);
    EXPECT_EQ(meta.udid, "udid");
    EXPECT_EQ(meta.platform, "android");
    EXPECT_EQ(meta.advertising_id, "ad-id");
    EXPECT_EQ(meta.bundle_id, "com.example");
    EXPECT_EQ(meta.sdk_version, "sdk 1");
    EXPECT_EQ(meta.os_version, "os 13");
    EXPECT_EQ(meta.device, "phone");
    EXPECT_EQ(meta.app_version, "1.2.3");
    EXPECT_EQ(meta.app_build, 45);
    EXPECT_EQ(meta.engine_version, "engine 1");
}

TEST(CrossPromotionTest, TheOfflineManagerNeverHasAnAd) {
    engine::test::TestWorld world;
    Development::CrossPromotionManager manager;
    // Both events add to one counter, so a zero at the end rules out a failure report as well as a
    // loaded ad.
    int raised = 0;
    engine::Subscription loaded = manager.OnCrossPromotionLoaded().Subscribe([&](auto) { ++raised; });
    engine::Subscription failed = manager.OnCrossPromotionFailed().Subscribe([&] { ++raised; });
    manager.Initialize(engine::GameObject::Create("Host").AddComponent<CoroutineRunner>(),
                       CrossPromotionConfig{});
    for (int session = 1; session <= 3; ++session) manager.RequestAd(session);
    // Ten frames give a delayed answer the chance to arrive before the counter is read.
    world.Step(10);
    manager.ShowStorePage(3);
    EXPECT_FALSE(manager.IsAdLoaded());
    EXPECT_FALSE(manager.IsAdShowed());
    EXPECT_EQ(manager.GetAdTexture(), nullptr);
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace Vantora::Qarvel
