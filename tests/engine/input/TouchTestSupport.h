#pragma once
// Shared by the input tests: readable failure output for touches and finger events, and a
// compact touch maker.

#include <ostream>
#include <vector>

#include "engine/input/FingerEvent.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace engine {

inline void PrintTo(const Touch& t, std::ostream* os) {
    *os << "{finger " << t.fingerId << " " << ToString(t.phase) << " at (" << t.position.x << ", "
        << t.position.y << ") delta (" << t.deltaPosition.x << ", " << t.deltaPosition.y << ")}";
}

inline void PrintTo(const FingerEvent& e, std::ostream* os) {
    *os << "{finger " << e.fingerId << " phase " << static_cast<int>(e.phase) << " at (" << e.position.x
        << ", " << e.position.y << ")}";
}

namespace test {

inline Touch MakeTouch(int finger, TouchPhase phase, Vector2 position, Vector2 delta = {}) {
    Touch t;
    t.fingerId = finger;
    t.phase = phase;
    t.position = position;
    t.deltaPosition = delta;
    return t;
}

using TouchList = std::vector<Touch>;

}  // namespace test
}  // namespace engine
