#pragma once
// Turns SDL's events into the engine's: fingers for the input system, window sizes for Screen,
// and a quit request when the window is closed.
//
// - Mouse: the left button is finger 0. Press queues Down, motion while held queues Move,
//   release queues Up; other buttons and motion without the button are ignored. Mouse events
//   SDL synthesises from touches (which == SDL_TOUCH_MOUSEID) are dropped, as the touches
//   themselves arrive as fingers.
// - Touch: each SDL finger gets the smallest free engine finger id from 1 up (0 is the mouse)
//   for the life of its press; down, motion and up map to Down, Move and Up.
// - Coordinates: SDL reports window points from the top-left (touches as 0..1 of the window).
//   They become drawable pixels (x (p + 0.5) * pixels / points, so a point maps to its pixel's
//   centre), then y is flipped to the engine's bottom-left origin and mapped through
//   PresentRect to Screen's pixels.
// - Focus lost while fingers are down cancels them (Cancel), so no press is left hanging.
// - A size change reports the drawable size to Screen::NotifyResized (which raises
//   Screen::Resized when it changed). Close (SDL_QUIT or the window's close button) calls
//   Application::Quit().
//
// Events go to the current world's InputSystem (InputSystem::Queue), taken at the next frame's
// input stage.

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace engine::gl {

class GlContext;

class WindowEvents {
public:
    struct Geometry {
        int windowWidth = 0;  // points
        int windowHeight = 0;
        int drawableWidth = 0;  // pixels
        int drawableHeight = 0;
    };

    // Handles one event; the geometry is the window's at that moment.
    void Handle(const SDL_Event& event, const Geometry& geometry);
    // Handles every pending SDL event of `context`'s window.
    void Pump(GlContext& context);

    bool MouseDown() const { return _mouseDown; }
    std::size_t TouchesDown() const { return _touches.size(); }

private:
    Vector2 ToScreen(float pointX, float pointY, const Geometry& g) const;
    void CancelAll();

    struct TouchFinger {
        SDL_FingerID sdl = 0;
        int id = 0;  // engine finger id
        Vector2 last;
    };
    TouchFinger* FindTouch(SDL_FingerID finger);

    bool _mouseDown = false;
    Vector2 _mouseLast;
    std::vector<TouchFinger> _touches;
};

}  // namespace engine::gl
