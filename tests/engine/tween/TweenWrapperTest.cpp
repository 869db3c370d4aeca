/*
 * Checks a wrapper that holds a tween together with its host and can pause, resume and cancel it.
 * The wrapper keeps its hold after the tween has completed and gives it up on Cancel. Pausing
 * remembers the direction for Resume. Cancelling runs the completion at most once and does nothing
 * when the wrapper is empty, the host is gone or the tween belongs to another host.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/tween/TweenWrapper.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

class TweenWrappers : public TweenTest {
protected:
    // The tween moves the host's own transform, so host is the object it is bound to and the
    // wrapper accepts the pair.
    TweenWrapper Wrapped(float seconds) {
        return TweenWrapper(
            Tween::MoveX(t, 1.0f, seconds).SetEase(Ease::Linear).SetOnComplete([this] { ++completions; }),
            host);
    }
    int completions = 0;
};

TEST_F(TweenWrappers, CancelWithCompletionRunsItOnceAndASecondCancelDoesNothing) {
    TweenWrapper w = Wrapped(1.0f);
    Frame();
    w.Cancel(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(w.HasActiveTween());
    w.Cancel(true);
    w.Cancel(false);
    Frame(8);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f);  // stopped where it was: no jump to the end
}

TEST_F(TweenWrappers, CancelWithoutCompletionRunsNothing) {
    TweenWrapper w = Wrapped(1.0f);
    w.Cancel(false);
    Frame(8);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t.Position().x, 0.0f);
}

// The second Pause finds direction 0. Were it to store that, Resume would leave the tween frozen,
// so the -1 from before the first Pause must survive.
TEST_F(TweenWrappers, PauseTwiceThenResumeRestoresTheDirectionBeforeTheFirstPause) {
    TweenHandle h = Tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenWrapper w(h, host);
    Frame(2);
    h.SetDirection(-1.0f);  // running backward when paused
    w.Pause();
    w.Pause();
    Frame(3);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);  // held where it was paused
    EXPECT_EQ(h.Direction(), 0.0f);
    w.Resume();
    EXPECT_EQ(h.Direction(), -1.0f);
    // One frame backward from 0.5 gives 0.25; running forward would give 0.75.
    Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f);  // and on in the same direction
}

// HasActiveTween tells whether the wrapper still holds a tween, not whether that tween runs. It
// turns false on Cancel, even though the tween ended long before.
TEST_F(TweenWrappers, CompletedTweenStillCountsAndCancelOnItIsHarmless) {
    TweenWrapper w = Wrapped(0.25f);
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(w.HasActiveTween());  // held, not cancelled
    w.Pause();
    w.Resume();
    w.Cancel(true);  // the id matches nothing live any more
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(w.HasActiveTween());
}

TEST_F(TweenWrappers, EmptyWrapperAndDestroyedHostAreNoOps) {
    TweenWrapper empty;
    EXPECT_FALSE(empty.HasActiveTween());
    empty.Pause();
    empty.Resume();
    empty.Cancel(true);

    TweenHandle h = Tween::MoveX(t, 1.0f, 1.0f).SetOnComplete([this] { ++completions; });
    TweenWrapper w(h, host);
    Object::DestroyImmediate(host);
    EXPECT_FALSE(h.IsActive());  // at once, before any update dropped it
    w.Pause();
    // Asks for the completion, but the tween went with its host, so none runs; the wrapper still
    // lets go of it.
    w.Cancel(true);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(w.HasActiveTween());
}

TEST_F(TweenWrappers, CancelFromInsideTheCompletionIsANoOp) {
    // Declared before the tween exists because the completion captures it by reference.
    TweenWrapper w;
    w = TweenWrapper(Tween::DelayedCall(host, 1.0f,
                                        [&] {
                                            ++completions;
                                            w.Cancel(true);
                                        }),
                     host);
    // Runs the completion, which cancels the same wrapper again. That inner call must find nothing
    // to end, or the completion would run itself over and over; the count of 1 shows that it does
    // not.
    w.Cancel(true);
    EXPECT_EQ(completions, 1);
}

// The tween is bound to host but wrapped with another object. That logs a warning, and the tween
// then goes on to complete by itself at frame 2, untouched by the cancel.
TEST_F(TweenWrappers, WrongHostIsReportedAndCancelDoesNotReachTheTween) {
    GameObject& other = GameObject::Create("other");
    log::LogCapture capture;
    TweenWrapper w(Tween::MoveX(t, 1.0f, 0.5f).SetOnComplete([this] { ++completions; }), other);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "TweenWrapper"));
    w.Cancel(false);
    Frame(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::test
