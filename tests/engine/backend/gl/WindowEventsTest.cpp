// SDL events into engine input: built by hand, so no display is needed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/gl/WindowEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Application.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Coordinates are window points with y down, as SDL reports them. The default `which` of 0 stands
// for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as synthesised from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse, x and y are fractions of the window from 0 to 1, with y down. The touch device
// is fixed at 1, so fingers differ only by their id.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class WindowEventsTest : public ::testing::Test {
protected:
    // The events the input system takes at the next input stage.
    std::vector<FingerEvent> Deliver() {
        std::vector<FingerEvent> got;
        // Handle calls made earlier are still waiting in the input system, so it is enough to
        // subscribe just before the step that hands them out. Each test can feed all its events
        // first and then compare the whole sequence.
        auto token = InputSystem::Current().Received.Subscribe(
            [&](std::int64_t, const FingerEvent& e) { got.push_back(e); });
        _world.Step();
        return got;
    }

    // Declared before _events, so the world is constructed first and destroyed last.
    TestWorld _world;
    gl::WindowEvents _events;
    // A high-DPI window: 540 x 960 points, 1080 x 1920 pixels.
    gl::WindowEvents::Geometry _hiDpi{540, 960, 1080, 1920};
};

TEST_F(WindowEventsTest, LeftMouseIsFingerZeroInBottomLeftPixels) {
    // Makes the screen the same size as the window's pixels, so the expected positions involve
    // only the 2x scale and the y flip, with no letterbox.
    Screen::NotifyResized(1080, 1920);
    _events.Handle(MouseMotion(10, 10), _hiDpi);  // not pressed: nothing
    _events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), _hiDpi);
    _events.Handle(MouseMotion(100, 200), _hiDpi);
    _events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                   _hiDpi);  // other buttons: nothing
    _events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 539, 959), _hiDpi);
    _events.Handle(MouseMotion(300, 300), _hiDpi);  // released: nothing

    // A point maps through its centre: (100, 200) becomes 100.5 * 2 = 201 across and 1920 - 200.5
    // * 2 = 1519 up. The last point, (539, 959), gives 1079 and 1 in the same way.
    const std::vector<FingerEvent> expected = {
        {0, FingerPhase::Down, {1.0f, 1919.0f}},  // top-left point -> its pixel centre, y up
        {0, FingerPhase::Move, {201.0f, 1519.0f}},
        {0, FingerPhase::Up, {1079.0f, 1.0f}},  // bottom-right point
    };
    EXPECT_EQ(Deliver(), expected);
    EXPECT_FALSE(_events.MouseDown());
}

TEST_F(WindowEventsTest, TouchesGetFreeIdsAndMouseCopiesOfThemAreDropped) {
    // Points and pixels are equal here, so a touch is just its fraction times the size with y
    // flipped: (0.5, 0.25) lands at 270 and (1 - 0.25) * 960 = 720. No half-pixel is added, so (1,
    // 0) gives exactly (540, 960).
    const gl::WindowEvents::Geometry g{540, 960, 540, 960};
    _events.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), g);
    _events.Handle(Finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f), g);
    // SDL's mouse events synthesised from the touch: dropped.
    _events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), g);
    _events.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), g);
    _events.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), g);
    _events.Handle(Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f), g);  // never pressed: nothing
    // Finger 99 still holds id 2, so the new finger gets the lowest id that is free rather than
    // the next unused number. Id 0 belongs to the mouse.
    _events.Handle(Finger(SDL_FINGERDOWN, 55, 1.0f, 0.0f), g);   // takes the freed id 1

    const std::vector<FingerEvent> expected = {
        {1, FingerPhase::Down, {270.0f, 720.0f}}, {2, FingerPhase::Down, {0.0f, 0.0f}},
        {1, FingerPhase::Move, {270.0f, 480.0f}}, {1, FingerPhase::Up, {270.0f, 480.0f}},
        {1, FingerPhase::Down, {540.0f, 960.0f}},
    };
    EXPECT_EQ(Deliver(), expected);
    // Fingers 99 and 55 are still pressed; the release of the unknown finger must not lower the
    // count.
    EXPECT_EQ(_events.TouchesDown(), 2u);
}

TEST_F(WindowEventsTest, FocusLossCancelsWhatIsDown) {
    const gl::WindowEvents::Geometry g{540, 960, 540, 960};
    _events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 99, 859), g);
    _events.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), g);
    // The focus event carries no position, so each Cancel has to repeat the last place known for
    // its finger. The mouse is cancelled before the touches, and the comparison below depends on
    // that order.
    _events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), g);
    const std::vector<FingerEvent> expected = {
        {0, FingerPhase::Down, {99.5f, 100.5f}},
        {1, FingerPhase::Down, {270.0f, 480.0f}},
        {0, FingerPhase::Cancel, {99.5f, 100.5f}},
        {1, FingerPhase::Cancel, {270.0f, 480.0f}},
    };
    EXPECT_EQ(Deliver(), expected);
    EXPECT_FALSE(_events.MouseDown());
    EXPECT_EQ(_events.TouchesDown(), 0u);
}

TEST_F(WindowEventsTest, ResizeReachesScreenAndCloseQuits) {
    std::vector<std::pair<int, int>> resized;
    auto token = Screen::Resized.Subscribe([&](int w, int h) { resized.emplace_back(w, h); });
    // The window is 600 x 800 points and 1200 x 1600 pixels; Screen must take the pixel size.
    _events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {600, 800, 1200, 1600});
    _events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {600, 800, 1200, 1600});  // same size: no event
    EXPECT_EQ(Screen::Width(), 1200);
    EXPECT_EQ(Screen::Height(), 1600);
    EXPECT_EQ(resized, (std::vector<std::pair<int, int>>{{1200, 1600}}));

    // Checked before the close event, so that the request seen afterwards can only come from it.
    EXPECT_FALSE(Application::QuitRequested());
    _events.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), {600, 800, 1200, 1600});
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowEventsTest, MouseMapsThroughTheLetterboxWhenScreenHasAnotherShape) {
    // The game asked for 540 x 960 but the window is square: the image is centred with bars.
    Screen::SetResolution(540, 960, false);
    // The 540 x 960 image fits the square window at scale 1, leaving bars of (960 - 540) / 2 = 210
    // on either side. The click's centre, 480.5, maps to 270.5 across and 479.5 up, within the
    // tolerance of 1 below.
    const gl::WindowEvents::Geometry g{960, 960, 960, 960};
    _events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 480, 480), g);  // the window's centre
    const std::vector<FingerEvent> got = Deliver();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NEAR(got[0].position.x, 270.0f, 1.0f);
    EXPECT_NEAR(got[0].position.y, 480.0f, 1.0f);
}

}  // namespace
}  // namespace engine::test
