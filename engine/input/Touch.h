#pragma once
// One finger on the screen as the game sees it in a frame (`Input::GetTouch(i)`).
//
// - position is in screen pixels with the origin at the bottom-left corner, y up. The window
//   backend converts from its own top-left coordinates before queueing an event.
// - deltaPosition is the movement since this finger's touch of the previous frame: 0 on the
//   frame it began and on every frame it did not move (phase Stationary).
// - A touch is Began on its first frame, then Moved or Stationary each frame, and Ended or
//   Canceled on exactly one last frame, after which it is gone from the list.
// - tapCount is 1 for every press: repeated-tap counting is not done.

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

constexpr const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;

    friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace engine
