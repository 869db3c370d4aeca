#pragma once
// A raw finger event, as a window backend, the input simulator or a replayed script reports it
// to `InputSystem::Queue`. The mouse is finger 0 (button down, moves while held, button up).
// position is in screen pixels, origin bottom-left, y up (see Touch.h).

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class FingerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct FingerEvent {
    int fingerId = 0;
    FingerPhase phase = FingerPhase::Down;
    Vector2 position;

    friend bool operator==(const FingerEvent&, const FingerEvent&) = default;
};

}  // namespace engine
