#pragma once
// The pointer event every input handler of the game receives: the engine's per-press record
// (engine/ui/PointerEvent.h). The game reads its `pointerId` (the finger, unique while it is
// down), `position` and `delta` (screen pixels, origin bottom-left; delta is the movement since
// that pointer's previous input stage). Handlers get it as a shared pointer to a read-only
// record that the event system keeps up to date for the whole press.

#include "engine/ui/PointerEvent.h"

namespace game {

using PointerEvent = engine::PointerEvent;
using PointerEventPtr = engine::PointerEventPtr;

}  // namespace game
