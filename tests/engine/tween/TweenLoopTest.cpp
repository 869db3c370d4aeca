/*
 * Runs repeating tweens frame by frame and checks where they end, how often the loop callback
 * fires and when they complete. A restart count is a number of passes, while a yoyo count is a
 * number of trips there and back. The loop callback runs between passes and not after the last
 * one. Time left over at a pass boundary carries into the next pass, and a count of -1 repeats
 * until the tween is killed.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

class TweenLoops : public TweenTest {};

struct LoopCase {
    LoopType type;
    // As passed to SetLoops. A restart count of 0 acts like 1. Yoyo 1 is two passes, out and back:
    // 4 frames, one loop call, ending at 0.
    int count;
    float endX;        // where a 0 -> 1 move over 0.5 s ends
    int loopCalls;     // OnLoop calls before the completion
    int framesToDone;  // frames of 0.25 s until OnComplete
};

TEST_F(TweenLoops, RestartAndYoyoEndValuesAndPassCounts) {
    const LoopCase cases[] = {
        {LoopType::Restart, 0, 1.0f, 0, 2}, {LoopType::Restart, 1, 1.0f, 0, 2},
        {LoopType::Restart, 3, 1.0f, 2, 6}, {LoopType::Yoyo, 1, 0.0f, 1, 4},
        {LoopType::Yoyo, 2, 0.0f, 3, 8},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.count);
        GameObject& go = GameObject::Create("mover");
        int loops = 0;
        int doneAt = -1;
        // The cases share one world whose frame counter runs on, so the completion frame is
        // measured from here.
        const auto start = Time::FrameCount();
        Tween::MoveX(go.transform(), 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.count, c.type)
            .SetOnLoop([&] { ++loops; })
            .SetOnComplete([&] { doneAt = static_cast<int>(Time::FrameCount() - start); });
        // Longer than the slowest case, 8 frames, so loop calls after the completion would be
        // counted too.
        Frame(10);
        EXPECT_EQ(doneAt, c.framesToDone);
        EXPECT_EQ(loops, c.loopCalls);
        EXPECT_FLOAT_EQ(go.transform().Position().x, c.endX);
    }
}

TEST_F(TweenLoops, YoyoFlipsDirectionAndPassesThroughTheMiddleBothWays) {
    TweenHandle h = Tween::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float expected[] = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    // The flip belongs to the frame that ends a pass: at frame 2 the object stands at 1 and the
    // direction is already -1.
    const float direction[] = {1, -1, -1, 1, 1, -1};
    for (int i = 0; i < 6; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(t.Position().x, expected[i]) << "frame " << i + 1;
        EXPECT_EQ(h.Direction(), direction[i]) << "frame " << i + 1;
    }
    EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenLoops, OvershootCarriesIntoTheNextPass) {
    // 0.375 s passes in 0.25 s frames: the boundary falls mid-frame and the rest is kept.
    int loops = 0;
    // Frame 2 reaches 0.5 s, which is 0.125 s into pass two. Frame 3 adds 0.25 s and ends that
    // pass exactly, and x then reads 1 at the boundary, not the 0 of a new pass.
    Tween::MoveX(t, 1.0f, 0.375f).SetEase(Ease::Linear).SetLoops(-1).SetOnLoop([&] { ++loops; });
    Frame(3);  // 0.75 s = exactly two passes
    EXPECT_EQ(loops, 2);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    Frame();  // 0.25 s into the third pass
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f / 0.375f);
}

// Restarting turns on from where the last pass ended, so three passes give 3 * 90 = 270 degrees.
// The yoyo goes to 90, back to 0 and out again, so it stands at 90.
TEST_F(TweenLoops, EndlessRotateAroundRestartsAddUpAndYoyoSwingsBack) {
    GameObject& swinger = GameObject::Create("swinger");
    Tween::RotateAround(t, Vector3::up, 90.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Tween::RotateAround(swinger.transform(), Vector3::up, 90.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    Frame(6);  // 1.5 s: three passes
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::AngleAxis(270.0f, Vector3::up)), 0.01f);
    EXPECT_LT(
        Quaternion::Angle(swinger.transform().LocalRotation(), Quaternion::AngleAxis(90.0f, Vector3::up)),
        0.01f);
}

TEST_F(TweenLoops, KillingAnEndlessLoopWithCompletionRunsItOnce) {
    int loops = 0;
    int completions = 0;
    TweenHandle h = Tween::Value(host, 0.0f, 1.0f, 0.25f, [](float) {})
                        .SetLoops(-1)
                        .SetIgnoreTimeScale()
                        .SetOnLoop([&] { ++loops; })
                        .SetOnComplete([&] { ++completions; });
    // Scaled time stands still from here, and the tween still makes one 0.25 s pass per frame
    // because it ignores the scale.
    Time::SetTimeScale(0.0f);
    Frame(4);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(completions, 0);
    Tween::Kill(h, true);
    Frame(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, 4);
}

}  // namespace
}  // namespace engine::test
