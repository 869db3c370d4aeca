// What each kind of tween writes: positions, single axes, Euler angles, scale, and values.

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

class TweenKinds : public TweenTest {};

// The parent sits at x 10. The world move ends at x 1 in spite of that, while the local move ends
// at world x 10 + 1 = 11.
TEST_F(TweenKinds, WorldAndLocalMovesUnderAParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    t.SetParent(&parent.transform(), false);
    GameObject& local = GameObject::Create("local", &parent.transform());
    Tween::Move(t, {1, 2, 3}, 0.5f);
    Tween::MoveLocal(local.transform(), {1, 2, 3}, 0.5f);
    Frame(2);
    EXPECT_TRUE(Vector3::Approximately(t.Position(), {1, 2, 3}));
    EXPECT_TRUE(Vector3::Approximately(local.transform().Position(), {11, 2, 3}));
}

TEST_F(TweenKinds, SingleAxisMovesTouchOnlyTheirCoordinateAndCombine) {
    t.SetPosition({1, 1, 1});
    Tween::MoveX(t, 5.0f, 0.5f);
    Tween::MoveY(t, -2.0f, 0.25f);
    // The delay runs out exactly at frame 2, so z is still 1 at the first check. The move needs
    // two more frames, which the second Frame(2) below supplies.
    Tween::MoveZ(t, 3.0f, 0.5f).SetDelay(0.5f);
    Frame(2);
    EXPECT_EQ(t.Position(), Vector3(5, -2, 1));
    GameObject& parent = GameObject::Create("parent");
    // The parent's height of 100 would show up in y if the local moves read or wrote world
    // coordinates.
    parent.transform().SetPosition({0, 100, 0});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 1});
    Tween::MoveLocalX(child.transform(), 4.0f, 0.25f);
    Tween::MoveLocalY(child.transform(), 0.5f, 0.25f);
    Tween::MoveLocalZ(child.transform(), -1.0f, 0.25f);
    Frame(2);
    EXPECT_EQ(t.Position(), Vector3(5, -2, 3));
    EXPECT_EQ(child.transform().LocalPosition(), Vector3(4, 0.5f, -1));
}

// Going from 350 to 10 means turning to 370, so half way is 360, which reads as 0. In the last
// case -1000 is the same angle as 80, with its half way at 40; turning straight to -1000 would be
// at -500 there, which reads as 220.
TEST_F(TweenKinds, EulerRotationTakesTheNearestTurnPerComponent) {
    struct Case {
        float fromZ, toZ, midZ;  // linear, 1 s; mid is read back in [0, 360)
    };
    const Case cases[] = {
        {350.0f, 10.0f, 0.0f},    // the short way, through 0, not through 180
        {10.0f, 350.0f, 0.0f},    // and back
        {90.0f, 180.0f, 135.0f},  // plain
        {0.0f, -1000.0f, 40.0f},  // several turns away: -640 is nearest, half way is -320
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromZ << " -> " << c.toZ);
        GameObject& go = GameObject::Create("rotor");
        go.transform().SetEulerAngles({0, 0, c.fromZ});
        Tween::Rotate(go.transform(), {0, 0, c.toZ}, 1.0f).SetEase(Ease::Linear);
        // Half of the 1 s turn. The other two frames below finish it, so no tween of one case is
        // still running in the next.
        Frame(2);
        // Compared as an angle difference, because a read-back just under 360 is as good as 0.
        EXPECT_NEAR(Mathf::DeltaAngle(go.transform().EulerAngles().z, c.midZ), 0.0f, 0.01f);
        Frame(2);
        // Compared as rotations, since Euler angles read back in [0, 360) could not equal a target
        // such as -1000.
        EXPECT_LT(Quaternion::Angle(go.transform().Rotation(), Quaternion::Euler(0, 0, c.toZ)), 0.01f);
    }
}

// Parent and child both turn about y, so the angles simply add: 45 + 90 = 135 in world space,
// while the local angle is the target itself.
TEST_F(TweenKinds, LocalRotationAndScale) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetEulerAngles({0, 45, 0});
    t.SetParent(&parent.transform(), false);
    Tween::RotateLocal(t, {0, 90, 0}, 0.5f);
    Tween::Scale(t, {2, 3, 4}, 0.5f);
    Frame(2);
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(t.EulerAngles().y, 135.0f, 0.01f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 3, 4));
}

TEST_F(TweenKinds, ValueTweensOfEveryTypeWithAndWithoutRatio) {
    float f = 0;
    // Starts outside the 0 to 1 range, so a callback that never passes the ratio cannot go
    // unnoticed.
    float ratio = -1;
    Vector2 v2;
    Vector3 v3;
    Color c;
    Tween::Value(host, 2.0f, 4.0f, 1.0f, [&](float v, float r) {
        f = v;
        ratio = r;
    }).SetEase(Ease::Linear);
    Tween::Value(host, Vector2(0, 0), Vector2(2, 4), 1.0f, [&](Vector2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tween::Value(host, Vector3(0, 0, 0), Vector3(2, 4, 8), 1.0f, [&](Vector3 v) {
        v3 = v;
    }).SetEase(Ease::Linear);
    Tween::Value(host, Color(1, 1, 1, 1), Color(1, 1, 1, 0), 1.0f, [&](Color v) {
        c = v;
    }).SetEase(Ease::Linear);
    // A quarter of the way: the float is 2 + (4 - 2) * 0.25 = 2.5, and alpha falls from 1 to 0.75.
    Frame();
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_FLOAT_EQ(ratio, 0.25f);
    EXPECT_EQ(v2, Vector2(0.5f, 1));
    EXPECT_EQ(v3, Vector3(0.5f, 1, 2));
    EXPECT_EQ(c, Color(1, 1, 1, 0.75f));
    Frame(3);
    // Exact comparison on purpose: the last update gives the end value itself, not a result close
    // to it.
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(ratio, 1.0f);
    EXPECT_EQ(c.a, 0.0f);
}

// The delay ends exactly at frame 2 and the start value 8 is read then. Frame 3 is half way from 8
// to 10, so 9; a start value read at creation would give 5.
TEST_F(TweenKinds, StartValuesAreReadWhenTheTweenStarts) {
    Tween::MoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame();
    t.SetPosition({8, 0, 0});  // moved during the delay: the tween starts from here
    Frame(2);
    EXPECT_FLOAT_EQ(t.Position().x, 9.0f);
    Frame();
    EXPECT_EQ(t.Position().x, 10.0f);
}

}  // namespace
}  // namespace engine::test
