/*
 * Checks which clock a tween follows and in which update it first moves. A tween made between
 * frames or in a component's Update takes part in the next tween update, whereas one made inside a
 * tween callback waits for the one after. Scaled tweens stop at time scale 0 while those that
 * ignore the scale go on. Time left when a delay ends counts toward the tween.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TweenTime : public TweenTest {};

// Even with no duration, nothing is written or called in the creating statement. All three finish
// in frame 1 in the order they were made, whichever clock they use.
TEST_F(TweenTime, ZeroSecondCallsAndTweensCompleteOnTheNextUpdateNotAtOnce) {
    Journal j;
    Tween::DelayedCall(host, 0.0f, [&] { j.push_back(At("scaled call")); });
    Tween::DelayedCall(host, 0.0f, [&] { j.push_back(At("unscaled call")); }).SetIgnoreTimeScale();
    Tween::Move(t, {1, 2, 3}, 0.0f).SetOnComplete([&] { j.push_back(At("move")); });
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(t.Position(), Vector3::zero);
    Frame();
    EXPECT_THAT(j, ElementsAre("1:scaled call", "1:unscaled call", "1:move"));
    EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
}

TEST_F(TweenTime, ZeroSecondCallMadeInsideTheUpdateRunsOnTheFollowingOne) {
    Journal j;
    Tween::DelayedCall(host, 0.0f, [&] {
        j.push_back(At("outer"));
        Tween::DelayedCall(host, 0.0f, [&] { j.push_back(At("inner")); });
    });
    Frame(2);
    EXPECT_THAT(j, ElementsAre("1:outer", "2:inner"));
}

struct Starter : Component {
    Journal* j = nullptr;
    void Update() override {
        // Acts in one frame only, so the journal gets a single note.
        if (Time::FrameCount() != 2) return;
        // Copies the journal pointer into the callback, which therefore does not depend on this
        // component.
        Tween::DelayedCall(gameObject(), 0.0f, [j = j] { j->push_back(At("made in Update")); });
    }
    static std::string At(const char* what) { return std::to_string(Time::FrameCount()) + ":" + what; }
};

// The note carries frame 2, the frame of the Update that made the tween, so tweens are updated
// after components within a frame.
TEST_F(TweenTime, TweenMadeInUpdateRunsInThatFramesTweenUpdate) {
    Journal j;
    host.AddComponent<Starter>().j = &j;
    Frame(3);
    EXPECT_THAT(j, ElementsAre("2:made in Update"));
}

TEST_F(TweenTime, AtTimeScaleZeroOnlyIgnoreTimeScaleTweensRun) {
    GameObject& other = GameObject::Create("other");
    Journal j;
    Tween::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tween::MoveX(other.transform(), 1.0f, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Tween::DelayedCall(host, 0.25f, [&] { j.push_back(At("scaled")); });
    Tween::DelayedCall(host, 0.25f, [&] { j.push_back(At("unscaled")); }).SetIgnoreTimeScale();
    Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(t.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(other.transform().Position().x, 0.5f);
    EXPECT_THAT(j, ElementsAre("1:unscaled"));
    // Two frames now give 2 * 0.125 = 0.25 s of scaled time: half of the 0.5 s move, and just
    // enough for the 0.25 s call at frame 3. The unscaled move needed only one more frame to
    // finish.
    Time::SetTimeScale(0.5f);  // scaled time now runs at half speed
    Frame(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(other.transform().Position().x, 1.0f);
    EXPECT_THAT(j, ElementsAre("1:unscaled", "3:scaled"));
}

TEST_F(TweenTime, DelayLeftoverCountsTowardTheTween) {
    // A 0.375 s delay ends mid-frame: the rest of that frame (0.125 s) already moves the tween.
    Tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.375f);
    Frame(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.125f);
    // Brings the tween to 1.125 s of its 1 s; the position stays at the end value.
    Frame(4);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
}

}  // namespace
}  // namespace engine::test
