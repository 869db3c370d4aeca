// The UI controls operated by simulated fingers: button clicks, a scroll view taking a drag over
// its button, a slider following the finger, and the joystick's axes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/events/PointerTestScene.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

TEST(ControlPointer, AButtonClicksOnATapOnlyWhileInteractable) {
    // The first row is the one that clicks; the others change a single condition each, so a
    // failure points at the rule that broke.
    struct Case {
        const char* name;
        bool interactable;
        bool groupAllows;
        bool releaseOff;
        int expectedClicks;
    };
    const Case cases[] = {
        {"interactable", true, true, false, 1},
        {"not interactable", false, true, false, 0},
        {"inside a group that is not interactable", true, false, false, 0},
        {"released off the button", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        GameObject& canvas = MakeOverlayCanvas();
        GameObject& go = MakeElement(canvas.transform(), "Button", {100, 100, 200, 100});
        Button& button = go.AddComponent<Button>();
        button.SetInteractable(c.interactable);
        // The group sits on the canvas, an ancestor of the button, so this checks that its setting
        // reaches down the hierarchy while the button's own flag stays true.
        if (!c.groupAllows) canvas.AddComponent<CanvasGroup>().SetInteractable(false);
        int clicks = 0;
        button.OnClick.AddListener([&] { ++clicks; });

        InputSimulator sim;
        sim.Press(0, {150, 150});
        tw.Step();
        if (c.expectedClicks > 0) ExpectNear(go.GetComponent<Image>()->Tint(), button.Colors().pressedColor);
        // The button covers x 100 to 300 and y 100 to 200, so (400, 400) is clearly off it when
        // the finger lifts.
        if (c.releaseOff) sim.Move(0, {400, 400});
        sim.Release(0);
        tw.Step(2);
        EXPECT_EQ(clicks, c.expectedClicks);
        // Covers the released-off row too: without a click the button must still drop its pressed
        // tint.
        if (c.interactable && c.groupAllows)
            ExpectNear(go.GetComponent<Image>()->Tint(), button.Colors().normalColor);
    }
}

TEST(ControlPointer, AScrollViewDragMovesItsContentAndTakesThePressFromItsButton) {
    TestWorld tw;
    GameObject& canvas = MakeOverlayCanvas();
    GameObject& view = MakeElement(canvas.transform(), "Scroll", {0, 0, 540, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // The content is 1540 wide in a view of 540, which leaves 1000 units to scroll. Normalized
    // values below are the distance moved divided by that 1000.
    GameObject& content = MakeElement(view.transform(), "Content", {0, 0, 1540, 400}, false);
    RectTransform& contentRect = *content.GetComponent<RectTransform>();
    scroll.SetContent(&contentRect);
    scroll.SetVertical(false);
    Button& button = MakeElement(content.transform(), "Button", {300, 50, 200, 100}).AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> values;
    scroll.OnValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });

    InputSimulator sim;
    sim.Drag(0, {450, 100}, {150, 130}, 3);  // starts on the button, moves left (and a little up)
    tw.Step(5);
    // The press began on the button, but the drag hands it to the scroll view, so the button goes
    // back to normal without a click.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    // The finger moved 300 left and 30 up. Vertical scrolling is off, so only x follows, and 300 /
    // 1000 gives the 0.3 below.
    ExpectNear(contentRect.AnchoredPosition(), {-300, 0}, 1e-3f);
    // One value for each of the three drag moves; press and release add none.
    ASSERT_EQ(values.size(), 3u);
    ExpectNear(values.back(), {0.3f, 0}, 1e-5f);
    ExpectNear(scroll.NormalizedPosition(), {0.3f, 0}, 1e-5f);

    // Dragging back past the start stops at the content's left edge.
    sim.Drag(0, {100, 100}, {500, 100}, 2);
    tw.Step(4);
    // From -300, a drag of 400 to the right would end at +100; the position is clamped to 0.
    ExpectNear(contentRect.AnchoredPosition(), {0, 0}, 1e-3f);
    ExpectNear(values.back(), {0, 0}, 1e-5f);

    // A tap on the button still clicks.
    sim.Tap({400, 100});
    tw.Step(2);
    // The content is back at 0, so the button again covers x 300 to 500 and the tap at x = 400
    // lands on it.
    EXPECT_EQ(clicks, 1);
}

TEST(ControlPointer, ASliderFollowsTheFingerAlongItsRectangle) {
    TestWorld tw;
    GameObject& canvas = MakeOverlayCanvas();
    GameObject& go = MakeElement(canvas.transform(), "Slider", {100, 400, 200, 40});
    Slider& slider = go.AddComponent<Slider>();
    slider.SetMaxValue(10);
    RectTransform& fill = *MakeElement(go.transform(), "Fill", {0, 0, 0, 0}).GetComponent<RectTransform>();
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.OnValueChanged.AddListener([&](float v) { values.push_back(v); });

    InputSimulator sim;
    sim.Press(0, {150, 420});
    sim.Move(0, {250, 420});
    sim.Move(0, {400, 420});  // past the end
    sim.Release(0);
    tw.Step(5);
    // The press already sets a value, then come the two moves; the release reports nothing.
    ASSERT_EQ(values.size(), 3u);
    // The slider starts at x = 100 and is 200 wide: (150 - 100) / 200 = 0.25, times the maximum of
    // 10 gives 2.5. In the same way x = 250 gives 7.5.
    EXPECT_NEAR(values[0], 2.5f, 1e-4f);
    EXPECT_NEAR(values[1], 7.5f, 1e-4f);
    // x = 400 would be 1.5 times the width; the value is clamped to the maximum and the fill's
    // anchor to 1.
    EXPECT_EQ(values[2], 10.0f);
    EXPECT_EQ(fill.AnchorMax(), Vector2(1, 1));

    slider.SetInteractable(false);
    sim.Tap({150, 420});
    tw.Step(2);
    // The tap at x = 150 would set 2.5 on an interactable slider, so an unchanged 10 shows that it
    // was ignored.
    EXPECT_EQ(slider.Value(), 10.0f);
}

TEST(ControlPointer, AFixedJoystickGivesAxesInRangeAndExactlyZeroWhenUntouched) {
    TestWorld tw;
    GameObject& canvas = MakeOverlayCanvas();
    GameObject& go = MakeElement(canvas.transform(), "Joystick", {170, 380, 200, 200});
    Joystick& joystick = go.AddComponent<Joystick>();
    RectTransform& handle =
        *MakeElement(go.transform(), "Handle", {75, 75, 50, 50}).GetComponent<RectTransform>();
    // With anchors and pivot at the centre, the anchored position is the handle's offset from the
    // middle of the joystick, and (0, 0) is its rest place.
    handle.SetAnchorMin({0.5f, 0.5f});
    handle.SetAnchorMax({0.5f, 0.5f});
    handle.SetPivot({0.5f, 0.5f});
    handle.SetAnchoredPosition({0, 0});
    joystick.SetHandle(&handle);
    tw.Step();
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);

    InputSimulator sim;
    sim.Press(0, {320, 480});  // half way to the right edge
    tw.Step();
    // The centre is (270, 480) and the radius 100, so a press 50 to the right reads 0.5.
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    sim.Move(0, {570, 780});  // far off to the top-right: clamped to length 1
    tw.Step();
    // The offset (300, 300) is shortened to length 1 with its direction kept, which gives 0.7071
    // per axis; the handle moves by that times the radius of 100.
    ExpectNear(joystick.Direction(), {0.70710678f, 0.70710678f}, 1e-5f);
    ExpectNear(handle.AnchoredPosition(), {70.710678f, 70.710678f}, 1e-3f);
    sim.Release(0);
    tw.Step();
    // Exact comparison, because game code may test the axes against 0.
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    EXPECT_EQ(handle.AnchoredPosition(), Vector2::zero);

    joystick.SetDeadZone(0.2f);
    sim.Press(0, {280, 480});  // 0.1 to the right: inside the dead zone
    tw.Step();
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
}

TEST(ControlPointer, AFloatingJoystickCentresOnThePressAndReturnsOnRelease) {
    TestWorld tw;
    GameObject& canvas = MakeOverlayCanvas();
    // The touch area fills the screen, so a press anywhere starts the stick; the smaller base only
    // shows where its centre is.
    GameObject& go = MakeElement(canvas.transform(), "Joystick", {0, 0, 540, 960});
    Joystick& joystick = go.AddComponent<Joystick>();
    RectTransform& base =
        *MakeElement(go.transform(), "Base", {170, 380, 200, 200}).GetComponent<RectTransform>();
    joystick.SetBackground(&base);
    joystick.SetMode(Joystick::Mode::Floating);

    InputSimulator sim;
    sim.Press(0, {100, 100});
    tw.Step();
    // The base is centred on the finger first, so the press itself reads as no direction.
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    ExpectNear(base.AnchoredPosition(), {0, 0}, 1e-3f);  // its corner, so its centre is at (100, 100)
    sim.Move(0, {100, 50});
    tw.Step();
    // 50 units below the new centre, over a radius of 100.
    ExpectNear(joystick.Direction(), {0, -0.5f}, 1e-5f);
    sim.Release(0);
    tw.Step();
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    // Release puts the base back at its original corner, ready for a press somewhere else.
    ExpectNear(base.AnchoredPosition(), {170, 380}, 1e-3f);
}

}  // namespace
}  // namespace engine::test
