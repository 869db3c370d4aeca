/*
 * Translates SDL events into finger events for the input system, and into quit and resize notices.
 * Pump reads the window and drawable sizes, then hands each event to Handle. The left mouse button
 * acts as finger 0 and touches get ids from 1 up, so the two never collide. The mouse state and
 * the touch list remember what is down, which lets stray moves and releases be dropped and
 * everything held be cancelled when focus is lost.
 */
#include "engine/backend/gl/WindowEvents.h"

#include <algorithm>

#include "engine/backend/gl/GlContext.h"
#include "engine/backend/gl/PresentRect.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Application.h"

namespace engine::gl {

namespace {
void Queue(int finger, FingerPhase phase, const Vector2& position) {
    InputSystem::Current().Queue(FingerEvent{finger, phase, position});
}
}  // namespace

// Goes from window points to drawable pixels and then, through the presented rectangle, to Screen
// pixels. The 0.5 aims at the centre of a point, and y is flipped to run upwards. With an 800 x
// 600 window and a 1600 x 1200 drawable, point (0, 0) becomes (1, 1199). A window size of 0 uses
// scale 1 instead of dividing by zero.
Vector2 WindowEvents::ToScreen(float pointX, float pointY, const Geometry& g) const {
    const float sx =
        g.windowWidth > 0 ? static_cast<float>(g.drawableWidth) / static_cast<float>(g.windowWidth) : 1.0f;
    const float sy =
        g.windowHeight > 0 ? static_cast<float>(g.drawableHeight) / static_cast<float>(g.windowHeight) : 1.0f;
    const Vector2 drawable((pointX + 0.5f) * sx, static_cast<float>(g.drawableHeight) - (pointY + 0.5f) * sy);
    const int w = Screen::Width(), h = Screen::Height();
    return DrawableToScreen(drawable, PresentRect(g.drawableWidth, g.drawableHeight, w, h), w, h);
}

// The pointer goes into _touches, so adding or erasing a touch can invalidate it.
WindowEvents::TouchFinger* WindowEvents::FindTouch(SDL_FingerID finger) {
    for (TouchFinger& t : _touches)
        if (t.sdl == finger) return &t;
    return nullptr;
}

// Ends held fingers at their last known position. With the state cleared, a later move or release
// of the same press is ignored.
void WindowEvents::CancelAll() {
    if (_mouseDown) Queue(0, FingerPhase::Cancel, _mouseLast);
    _mouseDown = false;
    for (const TouchFinger& t : _touches) Queue(t.id, FingerPhase::Cancel, t.last);
    _touches.clear();
}

void WindowEvents::Handle(const SDL_Event& event, const Geometry& g) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    Screen::NotifyResized(g.drawableWidth, g.drawableHeight);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    CancelAll();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mirror touches as mouse events under this id; taking them would report one
            // touch as two fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            _mouseLast = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), g);
            // A press the window never saw released (released outside, then pressed again)
            // reaches the input system as a press of a finger already down, which it takes as a
            // move: harmless.
            _mouseDown = true;
            Queue(0, FingerPhase::Down, _mouseLast);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            _mouseLast = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), g);
            Queue(0, FingerPhase::Move, _mouseLast);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !_mouseDown)
                break;
            _mouseLast = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), g);
            _mouseDown = false;
            Queue(0, FingerPhase::Up, _mouseLast);
            break;
        case SDL_FINGERDOWN: {
            // The reverse case: touches that SDL makes from the mouse are already handled as
            // finger 0.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Touch coordinates are 0..1 across the window. Subtracting 0.5 cancels the 0.5 that
            // ToScreen adds: 0.5 in a window 800 wide gives 399.5, then exactly 400.
            const Vector2 p = ToScreen(event.tfinger.x * static_cast<float>(g.windowWidth) - 0.5f,
                                       event.tfinger.y * static_cast<float>(g.windowHeight) - 0.5f, g);
            // A second press of a finger already down keeps its id and is sent as a move.
            if (TouchFinger* t = FindTouch(event.tfinger.fingerId)) {
                t->last = p;
                Queue(t->id, FingerPhase::Move, p);
                break;
            }
            // Takes the lowest free id: with 1 and 3 down, the new finger is 2. Ids are reused
            // once a finger lifts.
            int id = 1;
            while (std::any_of(_touches.begin(), _touches.end(),
                               [id](const TouchFinger& t) { return t.id == id; }))
                ++id;
            _touches.push_back({event.tfinger.fingerId, id, p});
            Queue(id, FingerPhase::Down, p);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchFinger* t = FindTouch(event.tfinger.fingerId);
            // Unknown fingers, such as those cancelled on focus loss, are ignored until they press
            // again.
            if (!t) break;
            t->last = ToScreen(event.tfinger.x * static_cast<float>(g.windowWidth) - 0.5f,
                               event.tfinger.y * static_cast<float>(g.windowHeight) - 0.5f, g);
            const bool up = event.type == SDL_FINGERUP;
            Queue(t->id, up ? FingerPhase::Up : FingerPhase::Move, t->last);
            // Erased after queueing, since t points into the list.
            if (up)
                std::erase_if(_touches,
                              [&](const TouchFinger& f) { return f.sdl == event.tfinger.fingerId; });
            break;
        }
        default:
            break;
    }
}

void WindowEvents::Pump(GlContext& context) {
    Geometry g;
    context.WindowSize(g.windowWidth, g.windowHeight);
    context.DrawableSize(g.drawableWidth, g.drawableHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Without this, a resize would reach Screen, and later pointer events ToScreen, with the
        // sizes read before the loop.
        if (event.type == SDL_WINDOWEVENT) {
            // Sizes may have changed with this very event.
            context.WindowSize(g.windowWidth, g.windowHeight);
            context.DrawableSize(g.drawableWidth, g.drawableHeight);
        }
        Handle(event, g);
    }
}

}  // namespace engine::gl
