/*
 * Checks how long a tween lives compared with the object it is bound to and with its world.
 * Destroying the host drops its tweens and runs none of their callbacks, even when an earlier
 * callback of the same update does it, while deactivating the host leaves them running. When the
 * world ends, the remaining callbacks are released uncalled and the handles turn inert.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Ref.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TweenLifetime : public TweenTest {};

TEST_F(TweenLifetime, DestroyedHostDropsItsTweensWithoutCompletion) {
    GameObject& keeper = GameObject::Create("keeper");
    Journal j;
    // Due at frame 4, and the host's delayed call at frame 2. The host goes at the end of frame 1,
    // so neither gets that far, while the keeper's call in frame 2 shows that the update itself
    // goes on.
    TweenHandle move = Tween::MoveX(t, 5.0f, 1.0f).SetOnComplete([&] { j.push_back("move done"); });
    TweenHandle call = Tween::DelayedCall(host, 0.5f, [&] { j.push_back("call"); });
    // Frame 1: the host is marked for destruction (it goes at the end of that frame).
    Tween::DelayedCall(keeper, 0.25f, [&] { Object::Destroy(host); });
    Tween::DelayedCall(keeper, 0.5f, [&] { j.push_back("keeper call"); });
    Frame(8);
    EXPECT_THAT(j, ElementsAre("keeper call"));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenLifetime, HostDestroyedByAnEarlierCallbackInTheSameUpdateIsNotTouched) {
    GameObject& victim = GameObject::Create("victim");
    Journal j;
    // Created first, so it runs first in the update. The victim is gone before its own two tweens
    // get their turn in that same update, and not even a start callback may run.
    Tween::DelayedCall(host, 0.0f, [&] { Object::DestroyImmediate(victim); });
    Tween::Value(victim, 0.0f, 1.0f, 1.0f, [&](float) { j.push_back("victim value"); }).SetOnStart([&] {
        j.push_back("victim start");
    });
    Tween::DelayedCall(victim, 0.0f, [&] { j.push_back("victim call"); });
    Frame(3);
    EXPECT_TRUE(j.empty());
}

TEST_F(TweenLifetime, TweenOnADeactivatedHostKeepsRunning) {
    bool done = false;
    Tween::Scale(t, Vector3::zero, 0.5f).SetOnComplete([&] { done = true; });
    host.SetActive(false);
    Frame(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.LocalScale(), Vector3::zero);
}

// A plain TEST, because the world has to end inside the test while the handle and the token live
// on.
TEST(TweenWorld, TweensEndWithTheirWorldAndReleaseTheirCallbacks) {
    auto token = std::make_shared<int>(0);
    TweenHandle kept;
    {
        TestWorld world;
        GameObject& go = GameObject::Create("host");
        kept = Tween::DelayedCall(go, 10.0f, [token] { ++*token; });
        // One owner is the local variable and the other is the copy held by the callback, so the
        // count tells whether the callback still exists.
        EXPECT_EQ(token.use_count(), 2);
        world.Step();
    }
    EXPECT_EQ(token.use_count(), 1);  // the callback went with the world, never called
    EXPECT_EQ(*token, 0);
    EXPECT_FALSE(kept.IsActive());
    kept.SetDelay(1.0f);  // a handle without a world does nothing
    Tween::Kill(kept, true);
}

}  // namespace
}  // namespace engine::test
