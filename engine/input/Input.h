#pragma once
// The touch input as the game polls it: `Input::TouchCount()`, `Input::GetTouch(0)`. Every call
// reads the current world's InputSystem (engine/input/InputSystem.h, which documents how the
// list is built), so state never outlives the world.
//
// The mouse calls are derived from finger 0, which is the mouse in the window: button 0 is down
// while finger 0 has a touch that has not ended; Down / Up are true on the frame finger 0 began /
// ended or was canceled; MousePosition() is finger 0's last position (z = 0). Other buttons are
// never down.

#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Input {
    static int TouchCount();
    // Throws std::out_of_range unless 0 <= index < TouchCount().
    static Touch GetTouch(int index);
    // This frame's touches, valid until the next frame's input stage (copy to keep).
    static const std::vector<Touch>& Touches();

    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
};

}  // namespace engine
