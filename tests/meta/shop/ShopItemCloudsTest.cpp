// The cloud cover of a shop item: its starting scale and the shrink of each cloud.

#include "meta/shop/ShopMetaCloudParentBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class ShopCloudsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the time scale at zero, a shrink driven by scaled game time would never advance, so
        // the tests below pass only if the clouds run on unscaled time.
        engine::Time::SetTimeScale(0.0f);
        engine::GameObject& parent = engine::GameObject::Create("Clouds");
        // The six children exist before the behaviour is added, and Scale relies on them: it
        // dereferences GetChild(i) for 0 to 5 without a null check.
        for (int i = 0; i < 6; ++i) engine::GameObject::Create("Cloud", &parent.transform());
        clouds = &parent.AddComponent<ShopMetaCloudParentBehaviour>();
    }
    float Scale(int i) const { return clouds->transform().GetChild(i)->LocalScale().x; }

    engine::test::TestWorld world;
    ShopMetaCloudParentBehaviour* clouds = nullptr;
};

TEST_F(ShopCloudsTest, StartOpenAt5Point5OrClosedAtZero) {
    clouds->Initialize(false);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Scale(i), 5.5f);
    clouds->Initialize(true);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Scale(i), 0.0f);
}

TEST_F(ShopCloudsTest, EachCloudShrinksInItsOwnTimeWhileTheGameIsFrozen) {
    clouds->Initialize(false);
    clouds->CloseClouds();
    ASSERT_EQ(clouds->ShrinkSeconds().size(), 6u);
    for (float s : clouds->ShrinkSeconds()) {
        EXPECT_GE(s, 0.5f);
        EXPECT_LE(s, 1.5f);
    }
    // Two different durations show that the clouds do not share one value; the range check above
    // would accept a shared one.
    EXPECT_NE(clouds->ShrinkSeconds()[0], clouds->ShrinkSeconds()[1]);
    // 1.6 seconds outlasts the longest permitted duration of 1.5, so even the slowest cloud must
    // have reached zero.
    world.StepSeconds(1.6);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(Scale(i), 0.0f, 1e-5f);
}

TEST_F(ShopCloudsTest, CloseStopsTheShrinkWhereItIs) {
    clouds->Initialize(false);
    clouds->CloseClouds();
    // 0.3 seconds is less than the shortest duration of 0.5, so every cloud is still partly open
    // when Close is called.
    world.StepSeconds(0.3);
    clouds->Close();
    float before[6];
    for (int i = 0; i < 6; ++i) before[i] = Scale(i);
    world.StepSeconds(2.0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Scale(i), before[i]);
        EXPECT_GT(Scale(i), 0.0f);
    }
}

TEST_F(ShopCloudsTest, ClosedCloudsStillRunTheirShrink) {
    clouds->Initialize(true);
    clouds->CloseClouds();
    EXPECT_EQ(clouds->ShrinkSeconds().size(), 6u);
    // Starting from zero, the shrink must hold the scale there and not jump back to 5.5 first.
    world.StepSeconds(1.6);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Scale(i), 0.0f);
}

}  // namespace
}  // namespace game
