// The callback-order table of engine/tween/Tween.h, row by row, and re-entrant callbacks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Journal entries are written by the tween callbacks themselves and carry the frame number from
// At, so each expected list checks order and frame together.
class TweenCallbackOrder : public TweenTest {
protected:
    // A linear value tween 0 -> 1 that notes every callback.
    TweenHandle Recorded(const std::string& name, float seconds) {
        // The name is captured by value because the callbacks run long after this call has
        // returned. With a linear ease on a 0 to 1 range, the value note and the ratio note of one
        // update show the same number.
        return Tween::Value(host, 0.0f, 1.0f, seconds,
                            [this, name](float v, float) { j.push_back(At(name + " value " + Num(v))); })
            .SetEase(Ease::Linear)
            .SetOnStart([this, name] { j.push_back(At(name + " start")); })
            .SetOnUpdate([this, name](float r) { j.push_back(At(name + " update " + Num(r))); })
            .SetOnLoop([this, name] { j.push_back(At(name + " loop")); })
            .SetOnComplete([this, name] { j.push_back(At(name + " complete")); });
    }
    // std::to_string prints six decimals; the cut keeps the point and two digits after it. For 0.5
    // that is "0.500000", point at index 1, so 4 characters: "0.50". Further digits are dropped,
    // not rounded.
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        return s.substr(0, s.find('.') + 3);
    }
    Journal j;
};

// The 0.25 s delay uses up frame 1 exactly, so the start comes with no time left over and the
// first value is 0.00. Two passes of 0.5 s then take frames 2 to 5. The sixth frame shows that
// nothing follows the completion. The last pass ends in the completion and gives no loop note.
TEST_F(TweenCallbackOrder, DelayStartUpdatesLoopsAndCompletion) {
    TweenHandle h = Recorded("a", 0.5f).SetDelay(0.25f).SetLoops(2);
    // This replaces the completion set in Recorded, which is why it must note "a complete" itself.
    // The handle is copied into the callback so that the callback can ask whether its own tween
    // still counts as active.
    h.SetOnComplete([&, h] {
        j.push_back(At("a complete"));
        j.push_back(h.IsActive() ? "still active" : "inactive");
    });
    EXPECT_TRUE(j.empty());  // nothing inside the creating call
    Frame(6);
    EXPECT_THAT(j, ElementsAre("1:a start", "1:a value 0.00", "1:a update 0.00",  // delay ran out exactly
                               "2:a value 0.50", "2:a update 0.50",               //
                               "3:a value 1.00", "3:a update 1.00", "3:a loop",   // pass 1 ends
                               "4:a value 0.50", "4:a update 0.50",               //
                               "5:a value 1.00", "5:a update 1.00", "5:a complete", "inactive"));
}

// With no length there is no update at ratio 0: the first value is already the end value, and the
// second frame adds nothing.
TEST_F(TweenCallbackOrder, ZeroLengthTweenRunsItsWholeLifeOnItsFirstUpdate) {
    Recorded("z", 0.0f);
    Frame(2);
    EXPECT_THAT(j, ElementsAre("1:z start", "1:z value 1.00", "1:z update 1.00", "1:z complete"));
}

TEST_F(TweenCallbackOrder, KillWithCompletionRunsOnlyTheCompletionInsideTheCall) {
    TweenHandle running = Recorded("run", 1.0f);
    TweenHandle delayed = Recorded("wait", 1.0f).SetDelay(2.0f);
    Frame();
    // Drops the start, value and update notes that the running tween made in frame 1, leaving only
    // what the kills produce.
    j.clear();
    Tween::Kill(running, true);
    Tween::Kill(delayed, true);  // still in its delay: the completion runs all the same
    EXPECT_THAT(j, ElementsAre("1:run complete", "1:wait complete"));
    Tween::Kill(running, true);  // already ended: nothing
    // Eight more frames make 2.25 s in all, past the 2 s delay, so a delayed tween that had
    // survived its kill would have left a start note by now.
    Frame(8);
    EXPECT_THAT(j, ElementsAre("1:run complete", "1:wait complete"));
}

TEST_F(TweenCallbackOrder, KillWithoutCompletionKillAllAndDestroyedHostRunNothing) {
    GameObject& doomed = GameObject::Create("doomed");
    TweenHandle a = Recorded("a", 1.0f);
    Recorded("b", 1.0f);
    Tween::DelayedCall(doomed, 0.25f, [&] { j.push_back("doomed call"); });
    Object::DestroyImmediate(doomed);
    Frame();
    j.clear();
    Tween::Kill(a, false);
    Frame();
    // Only b is left. It has run two frames of its 1 s, hence 0.50, and the killed a adds no
    // value, update or completion.
    EXPECT_THAT(j, ElementsAre("2:b value 0.50", "2:b update 0.50"));
    Tween::KillAll();
    // Two seconds is more than the 0.5 s b still had to go, so a surviving b would have noted its
    // completion.
    Frame(8);
    EXPECT_THAT(j, ElementsAre("2:b value 0.50", "2:b update 0.50"));
}

// No frame is stepped here, so the notes carry frame 0: a kill runs the completion inside the call
// and needs no update. An id only matches together with the host its tween is bound to.
TEST_F(TweenCallbackOrder, KillByHostAndByHostAndId) {
    GameObject& other = GameObject::Create("other");
    TweenHandle mine = Recorded("mine", 1.0f);
    TweenHandle theirs = Tween::DelayedCall(other, 1.0f, [&] { j.push_back(At("theirs")); });
    Tween::Kill(host, theirs.Id(), true);  // not bound to host: nothing
    EXPECT_TRUE(theirs.IsActive());
    Tween::Kill(host, true);  // every tween of host, with completion
    EXPECT_THAT(j, ElementsAre("0:mine complete"));
    EXPECT_FALSE(mine.IsActive());
    Tween::Kill(other, theirs.Id(), true);
    EXPECT_THAT(j, ElementsAre("0:mine complete", "0:theirs"));
}

// Both tweens finish in the same frame. The first goes through start, value, update and completion
// before the second starts; the phases are not interleaved between tweens.
TEST_F(TweenCallbackOrder, UpdateOrderIsCreationOrder) {
    Recorded("first", 0.25f);
    Recorded("second", 0.25f);
    Frame();
    EXPECT_THAT(
        j, ElementsAre("1:first start", "1:first value 1.00", "1:first update 1.00", "1:first complete",
                       "1:second start", "1:second value 1.00", "1:second update 1.00", "1:second complete"));
}

TEST_F(TweenCallbackOrder, CallbacksMayKillPauseAndStartTweensReentrantly) {
    // The handles are declared first and captured by reference because a callback needs the handle
    // that the creating call has yet to return. That works since no callback runs inside that
    // call: each handle is assigned before the first update.
    TweenHandle later;
    TweenHandle self;
    // Kills itself from its first update: no later callback of it runs.
    self = Tween::Value(host, 0.0f, 1.0f, 1.0f, [&](float) {
               j.push_back(At("self value"));
               Tween::Kill(self, true);  // its completion runs inside the kill, once
           }).SetOnUpdate([&](float) {
                 j.push_back(At("self update (must not run)"));
             }).SetOnComplete([&] { j.push_back(At("self complete")); });
    // Kills a tween made after it, and pauses itself.
    TweenHandle killer;
    // Created before "later", so its turn in the update comes first. Both are due in frame 1, and
    // the kill still stops "later" because its turn has not come yet.
    killer = Tween::DelayedCall(host, 0.0f, [&] {
        j.push_back(At("killer"));
        Tween::Kill(later);
        // Made while the update runs: joins on the next update even though it is zero-length.
        Tween::DelayedCall(host, 0.0f, [&] { j.push_back(At("made in a callback")); });
    });
    TweenHandle pauser;
    // Setting direction 0 from the first value callback holds the tween without ending it: frames
    // 2 and 3 bring no more notes, yet the handle stays active.
    pauser = Tween::Value(host, 0.0f, 1.0f, 0.5f, [&](float) {
        j.push_back(At("pauser value"));
        pauser.SetDirection(0.0f);
    });
    later = Tween::DelayedCall(host, 0.0f, [&] { j.push_back(At("later (must not run)")); });
    Frame(3);
    EXPECT_THAT(j, ElementsAre("1:self value", "1:self complete", "1:killer", "1:pauser value",
                               "2:made in a callback"));
    EXPECT_TRUE(pauser.IsActive());
    EXPECT_FALSE(self.IsActive());
}

}  // namespace
}  // namespace engine::test
