/*
 * Chains tweens into sequences and checks the order and frame of what their steps do. A step waits
 * for its turn, reads its start values then, and gets whatever time the step before it left over.
 * The sequence completes after its last step. Killing the sequence ends its steps without their
 * callbacks, while killing one step only moves the sequence on. Steps must be appended before they
 * have started running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TweenSequences : public TweenTest {
protected:
    // The note of the bare name is the delayed call itself, so it marks the end of the step, and "
    // start" marks its beginning. Until it is appended, the returned tween runs on its own.
    TweenHandle Step(const std::string& name, float seconds) {
        return Tween::DelayedCall(host, seconds, [this, name] { j.push_back(At(name)); })
            .SetOnStart([this, name] { j.push_back(At(name + " start")); });
    }
    Journal j;
};

// The steps and the delay add up to 1 s, so the sequence is done at frame 4. In frame 3 the delay
// ends exactly, b starts and finishes in no time, and c starts with nothing left to spend.
TEST_F(TweenSequences, StepsRunInOrderWithDelaysAndTheSequenceCompletesLast) {
    Tween::Sequence(host)
        .Append(Step("a", 0.5f))
        .AppendDelay(0.25f)
        .Append(Step("b", 0.0f))
        .Append(Step("c", 0.25f))
        .SetOnStart([&] { j.push_back(At("seq start")); })
        .SetOnComplete([&] { j.push_back(At("seq done")); });
    Frame(6);
    EXPECT_THAT(j, ElementsAre("1:seq start", "1:a start", "2:a",  // a: 0.5 s
                               "3:b start", "3:b",                 // 0.25 s delay, then b (0 s) at once
                               "3:c start", "4:c", "4:seq done"));
}

// The second move starts from the 2 that the first one reached. Had it read x at creation, it
// would go from 0 to 0 and frame 3 would not show 1.
TEST_F(TweenSequences, MemberStartsFromWhereThePreviousStepLeftIt) {
    Tween::Sequence(host)
        .Append(Tween::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear));
    Frame(3);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);  // half way back from 2
    Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
}

TEST_F(TweenSequences, KillingTheSequenceEndsTheRestWithoutTheirCallbacks) {
    TweenHandle a = Step("a", 0.5f);
    TweenHandle b = Step("b", 0.5f);
    SequenceHandle seq =
        Tween::Sequence(host).Append(a).Append(b).SetOnComplete([&] { j.push_back(At("seq done")); });
    Frame();
    // The completion flag covers the sequence only: its own completion runs, while a is cut short
    // without its call and b never starts.
    Tween::Kill(seq.Handle(), true);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Frame(4);
    EXPECT_THAT(j, ElementsAre("1:a start", "1:seq done"));
}

TEST_F(TweenSequences, AKilledStepLetsTheSequenceGoOn) {
    TweenHandle a = Step("a", 5.0f);
    Tween::Sequence(host).Append(a).Append(Step("b", 0.25f));
    Frame();
    Tween::Kill(a);
    Frame(2);
    EXPECT_THAT(j, ElementsAre("1:a start", "2:b start", "2:b"));
}

TEST_F(TweenSequences, RefusedAppendsAreLoggedAndTheTweenRunsOnItsOwn) {
    log::LogCapture capture;
    TweenHandle running = Step("running", 0.5f);
    // Lets the step start, which is what makes the append below refused. It then finishes at frame
    // 2 by its own clock.
    Frame();
    SequenceHandle seq = Tween::Sequence(host).Append(running);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "already running"));
    Tween::Sequence(host).Append(seq.Handle());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "cannot be a step"));
    Frame(2);
    EXPECT_THAT(j, ElementsAre("1:running start", "2:running"));
}

// The sequence's setting wins over the step's own. At time scale 0 the first step runs because its
// sequence ignores the scale; the second starts but never ends, although the step itself was told
// to ignore it.
TEST_F(TweenSequences, SequenceClockAppliesToItsSteps) {
    Time::SetTimeScale(0.0f);
    Tween::Sequence(host).Append(Step("scaled member", 0.25f)).SetIgnoreTimeScale();
    Tween::Sequence(host).Append(Step("frozen", 0.25f).SetIgnoreTimeScale());
    Frame(2);
    EXPECT_THAT(j, ElementsAre("1:scaled member start", "1:scaled member", "1:frozen start"));
}

}  // namespace
}  // namespace engine::test
