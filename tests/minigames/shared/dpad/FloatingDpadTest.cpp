// The floating d-pad in both styles, through the input simulator and the event system: the
// drag-along rule, the centre on a press (first touch, resumed ratio, recentring), the radius of
// each member kind, single-finger and multi-touch routing with the finger hand-over, the brush's
// unbounded ratio; and the axis mappings its consumers use.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "minigames/shared/dpad/HookDpadInput.h"
#include "minigames/shared/dpad/PointerDpadInput.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/shared/motion/AxisMapping.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

class HookPad final : public HookDpadInput {
public:
    explicit HookPad(const DpadSettings& s) : HookDpadInput(s) {}
};
class PointerPad final : public PointerDpadInput {
public:
    explicit PointerPad(const DpadSettings& s) : PointerDpadInput(s) {}
};

// Drags are kept as text with two decimals, so one list can hold them next to "selected" and
// "release", and float noise smaller than the rounding stays out of the comparison.
std::string Ratio(const Vector3& r) {
    char text[48];
    // Adding 0.0f turns a negative zero into a plain zero. Without it an axis that did not move
    // could print "-0.00" and fail against "0.00".
    std::snprintf(text, sizeof text, "drag %.2f %.2f", r.x + 0.0f, r.y + 0.0f);
    return text;
}

// One finger step of a gesture script: press, move or release a finger, then one frame.
struct Op {
    char kind;  // 'p' press, 'm' move, 'r' release
    int finger;
    // Read for a press and a move. A release passes the finger alone, so the scripts leave this
    // empty there.
    Vector2 at;
};

// A d-pad of either style on a full-screen surface, with its events written to a trace.
struct Pad {
    // The two styles name their drag event differently, OnDragging and OnDrag, but both write the
    // same words into the trace, so one form of expected list fits either. The handlers capture
    // this pad's address, so a Pad has to stay where it was built.
    Pad(bool pointerStyle, const DpadSettings& settings) {
        if (pointerStyle) {
            auto& p = rig.MakeSurfaceWith<PointerPad>(settings);
            pointer = &p;
            subs.push_back(p.OnDragging.Subscribe([this](const Vector3& r) { trace.push_back(Ratio(r)); }));
            subs.push_back(p.OnSelected.Subscribe([this](const Vector3&) { trace.push_back("selected"); }));
            subs.push_back(p.OnRelease.Subscribe([this] { trace.push_back("release"); }));
        } else {
            auto& h = rig.MakeSurfaceWith<HookPad>(settings);
            hook = &h;
            subs.push_back(h.OnDrag.Subscribe([this](const Vector3& r) { trace.push_back(Ratio(r)); }));
            subs.push_back(h.OnSelected.Subscribe([this](const Vector3&) { trace.push_back("selected"); }));
            subs.push_back(h.OnRelease.Subscribe([this] { trace.push_back("release"); }));
        }
        rig.world.Step();
    }

    // Each op gets a frame of its own, so a press and the move after it are not issued in the same
    // frame. A second call carries on with the same pad and the same trace, which the resume test
    // below relies on.
    void Run(const std::vector<Op>& ops) {
        for (const Op& op : ops) {
            if (op.kind == 'p') rig.fingers.Press(op.finger, op.at);
            if (op.kind == 'm') rig.fingers.Move(op.finger, op.at);
            if (op.kind == 'r') rig.fingers.Release(op.finger);
            rig.world.Step();
        }
    }
    // The constructor sets exactly one of the two pointers, so testing one of them is enough.
    Vector2 Center() const { return pointer ? pointer->Dpad().Center() : hook->Dpad().Center(); }
    float Radius() const { return pointer ? pointer->Dpad().Radius() : hook->Dpad().Radius(); }

    // Members are destroyed in reverse order, so the rig has to stay first and the subscriptions
    // last: they go while the trace they write to and the rig that made the surface still exist.
    test::ToolTestRig rig;
    PointerPad* pointer = nullptr;
    HookPad* hook = nullptr;
    std::vector<std::string> trace;
    std::vector<engine::Subscription> subs;
};

// Screen 540 wide: the hook members' radius is 180, the pointer members' 108.
const DpadSettings kHook{};
const DpadSettings kPointerSingle{.radiusFraction = DpadSettings::kPointerFraction};
const DpadSettings kPointerMulti{.radiusFraction = DpadSettings::kPointerFraction, .multiTouch = true};
const DpadSettings kBrush{.dragAlong = false};

TEST(FloatingDpad, GesturesOfBothStyles) {
    struct Case {
        const char* name;
        bool pointer;
        DpadSettings settings;
        std::vector<Op> ops;
        // Compared as a whole list, so a surplus, missing or reordered event fails too.
        std::vector<std::string> trace;
        // Where the centre is after the last op. It shows a shift that no event reports.
        Vector2 centre;
    };
    // A resumed centre is the finger minus ratio times radius. Hook resume: 72 and -36 px over 180
    // give (0.4, -0.2), so the press at (100, 700) puts the centre at (28, 736), and one more
    // pixel gives 73 / 180, printed as 0.41. Hand-over: finger 1 at (400, 300) takes on ratio
    // (0.5, 0), so the centre's x becomes 400 - 54 = 346, and its move of 54 px gives (0.5, 0.5).
    // Finger 2 does not steer, so lifting it adds no event.
    const std::vector<Case> cases = {
        {"twice the radius drags the centre one radius behind; back half a radius is 0.5",
         false, kHook,
         {{'p', 0, {200, 400}}, {'m', 0, {560, 400}}, {'m', 0, {470, 400}}},
         {"selected", "drag 1.00 0.00", "drag 0.50 0.00"}, {380, 400}},
        {"exactly one radius away gives length 1 and leaves the centre", true, kPointerSingle,
         {{'p', 0, {200, 400}}, {'m', 0, {200, 508}}},
         {"selected", "drag 0.00 1.00"}, {200, 400}},
        {"a press that never moves raises no drag", true, kPointerSingle,
         {{'p', 0, {200, 400}}, {'r', 0, {}}}, {"selected", "release"}, {200, 400}},
        {"hook style resumes the released ratio wherever the finger lands", false, kHook,
         {{'p', 0, {200, 400}}, {'m', 0, {272, 364}}, {'r', 0, {}}, {'p', 0, {100, 700}}, {'m', 0, {101, 700}}},
         {"selected", "drag 0.40 -0.20", "release", "selected", "drag 0.41 -0.20"}, {28, 736}},
        {"pointer style recentres on every first touch", true, kPointerSingle,
         {{'p', 0, {200, 400}}, {'m', 0, {254, 400}}, {'r', 0, {}}, {'p', 0, {100, 700}}, {'m', 0, {100, 754}}},
         {"selected", "drag 0.50 0.00", "release", "selected", "drag 0.00 0.50"}, {100, 700}},
        {"the brush's centre stays: 2.5 radii give 2.5", false, kBrush,
         {{'p', 0, {100, 400}}, {'m', 0, {550, 400}}}, {"selected", "drag 2.50 0.00"}, {100, 400}},
        {"single finger (hook): the second finger never steers, also after the first lifts", false, kHook,
         {{'p', 0, {200, 400}}, {'p', 1, {400, 400}}, {'m', 1, {450, 400}}, {'r', 0, {}}, {'m', 1, {500, 400}},
          {'r', 1, {}}},
         {"selected", "release"}, {200, 400}},
        {"single finger (pointer): lifting the ignored finger last releases once more", true, kPointerSingle,
         {{'p', 0, {200, 400}}, {'p', 1, {400, 400}}, {'m', 1, {450, 400}}, {'r', 0, {}}, {'m', 1, {500, 400}},
          {'r', 1, {}}},
         {"selected", "release", "release"}, {200, 400}},
        {"multi-touch hand-over: no release, the earliest finger steers on from the same ratio", true,
         kPointerMulti,
         {{'p', 0, {200, 400}}, {'m', 0, {254, 400}}, {'p', 1, {400, 300}}, {'p', 2, {300, 200}}, {'r', 0, {}},
          {'m', 1, {400, 354}}, {'r', 2, {}}, {'r', 1, {}}},
         {"selected", "drag 0.50 0.00", "drag 0.50 0.50", "release"}, {346, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pad pad(c.pointer, c.settings);
        pad.Run(c.ops);
        EXPECT_EQ(pad.trace, c.trace);
        EXPECT_NEAR(pad.Center().x, c.centre.x, 0.01f);
        EXPECT_NEAR(pad.Center().y, c.centre.y, 0.01f);
    }
}

// The vase's d-pad clears its ratio on release, yet the next press still resumes the released one.
TEST(FloatingDpad, ARatioClearedOnReleaseStillResumes) {
    Pad pad(false, DpadSettings{.multiTouch = true, .clearRatioOnRelease = true});
    pad.Run({{'p', 0, {200, 400}}, {'m', 0, {290, 400}}, {'r', 0, {}}});
    EXPECT_EQ(pad.hook->CurrentDeltaRatio(), Vector2::zero);
    EXPECT_TRUE(pad.hook->MultiTouchSupport);
    // The 90 px drag above left 0.5 of the radius 180, so this press puts the centre at x 10 and
    // the move to 101 gives 91 / 180, printed as 0.51. A ratio restarted from zero would print
    // 0.01.
    pad.Run({{'p', 0, {100, 100}}, {'m', 0, {101, 100}}});
    EXPECT_EQ(pad.trace.back(), "drag 0.51 0.00");
}

TEST(FloatingDpad, RadiusOfEachMemberKindAndTheStoredOverride) {
    struct Case {
        const char* name;
        bool pointer;
        DpadSettings settings;
        float radius;
    };
    for (const Case& c : {Case{"pointer", true, kPointerSingle, 108.0f}, Case{"hook", false, kHook, 180.0f}}) {
        SCOPED_TRACE(c.name);
        Pad pad(c.pointer, c.settings);
        EXPECT_FLOAT_EQ(pad.Radius(), c.radius);
        EXPECT_EQ(pad.pointer ? pad.pointer->MultiTouchSupport : pad.hook->MultiTouchSupport,
                  c.settings.multiTouch);
    }
    // 45 px over the stored 90 give 0.5, against 0.25 with the default 180. The one drag therefore
    // shows both that 90 is in use and that the later zero did not replace it.
    Pad stored(false, kHook);
    stored.hook->SetDpadRadius(90.0f);
    stored.hook->SetDpadRadius(0.0f);  // logged and ignored
    stored.Run({{'p', 0, {100, 400}}, {'m', 0, {145, 400}}});
    EXPECT_EQ(stored.trace.back(), "drag 0.50 0.00");
}

// The hose d-pad on a 1080-pixel-wide screen: radius 540; a first touch at (500, 800) and a move to
// (1200, 800) drag the centre to (660, 800); lifting at (0.5, 0) and touching at (300, 300) puts the
// centre at (30, 300).
TEST(FloatingDpad, HoseInputOnAWideScreen) {
    test::ToolTestRig rig;
    // The resolution is set before the surface is made and has its first frame, so the radius read
    // below comes from the width 1080.
    engine::Screen::SetResolution(1080, 1920, false);
    auto& hose = rig.MakeSurfaceWith<HoseInputManager>();
    rig.world.Step();
    EXPECT_FLOAT_EQ(hose.DpadRadius(), 540.0f);
    EXPECT_FALSE(hose.MultiTouchSupport);
    std::vector<Vector3> drags;
    auto sub = hose.OnDrag.Subscribe([&](const Vector3& r) { drags.push_back(r); });
    for (Vector2 at : {Vector2(500, 800), Vector2(1200, 800)}) {
        at == Vector2(500, 800) ? rig.fingers.Press(0, at) : rig.fingers.Move(0, at);
        rig.world.Step();
    }
    EXPECT_NEAR(hose.Dpad().Center().x, 660.0f, 0.01f);
    EXPECT_NEAR(drags.back().x, 1.0f, 1e-5f);
    // Move, release and press are issued with no frame between them, and four frames follow before
    // the centre is read. 930 is 270 px from the centre at 660, half the radius 540, and the next
    // press resumes that half: 300 - 270 = 30.
    rig.fingers.Move(0, {930, 800});  // back to ratio (0.5, 0)
    rig.fingers.Release(0);
    rig.fingers.Press(0, {300, 300});
    rig.world.Step(4);
    EXPECT_NEAR(hose.Dpad().Center().x, 30.0f, 0.01f);
    EXPECT_NEAR(hose.Dpad().Center().y, 300.0f, 0.01f);
}

TEST(FloatingDpad, AScreenWithoutWidthFallsBackToTheDefaultWidth) {
    engine::test::TestWorld world;
    // Both results correspond to a width of 540: a third of it is 180, and 0.2 of it is 108.
    EXPECT_FLOAT_EQ(FloatingDpad::RadiusFor(0.0f), 180.0f);  // no fraction: the hook members' third
    EXPECT_FLOAT_EQ(FloatingDpad::RadiusFor(0.2f), 108.0f);
}

TEST(AxisMapping, BoxAndReferenceHeight) {
    struct Box {
        float a, b, ratio, expected;
    };
    // Ratio 1 gives the larger bound whichever argument comes first. For 4 and -2 the middle is 1
    // and half the span is 3, so ratio -0.5 gives 1 - 1.5 = -0.5.
    for (const Box& c : {Box{-2, 4, 0, 1}, Box{-2, 4, 1, 4}, Box{-2, 4, -1, -2}, Box{4, -2, 1, 4},
                         Box{4, -2, -0.5f, -0.5f}}) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.ratio));
        EXPECT_FLOAT_EQ(BoxMap(c.a, c.b, c.ratio), c.expected);
    }
    // The reference is the middle of the two bounds, and the ratio moves away from it by up to the
    // distance to a bound: -0.5 gives 2 - 0.5 = 1.5. Ratio 2.5 would reach 4.5 without the clamp.
    // With the lower bound at 1.2 the middle would be 2.1, yet ratio 0 still gives the stored 2.
    const float reference = ReferenceHeight(3.0f, 1.0f);
    EXPECT_FLOAT_EQ(reference, 2.0f);
    EXPECT_FLOAT_EQ(ReferenceHeightMap(reference, 3.0f, 1.0f, 1.0f), 3.0f);
    EXPECT_FLOAT_EQ(ReferenceHeightMap(reference, 3.0f, 1.0f, -0.5f), 1.5f);
    EXPECT_FLOAT_EQ(ReferenceHeightMap(reference, 3.0f, 1.0f, 2.5f), 3.0f) << "clamped to the bound";
    EXPECT_FLOAT_EQ(ReferenceHeightMap(reference, 3.0f, 1.2f, 0.0f), 2.0f) << "the reference stays";
}

}  // namespace
}  // namespace game
