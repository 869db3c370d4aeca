#pragma once
// Scripted fingers for tests and tools: each call schedules raw finger events on the current
// world's InputSystem, one event per frame, so a test writes
//
//     InputSimulator sim;
//     sim.Drag(0, {100, 100}, {300, 100}, 20);   // press, 20 frames of movement, release
//     tw.Step(22);
//
// - Every call appends to its finger's own timeline: it starts at the next frame, or at the
//   frame after that finger's previously simulated events, whichever is later. So Tap(a); Tap(b)
//   taps twice over four frames, Press then Move gives Began then Moved on consecutive frames,
//   and gestures on different fingers run side by side.
// - Press, Move and Release take one frame each; Tap takes two (press, release).
// - Drag and DragPath take frames + 2: the press at the start point, `frames` frames of movement
//   (frame k at k / frames of the way, so the last one reaches the end point), then the release
//   at the end point. DragPath moves at constant speed along the polyline (by arc length).
//   A frame count below 1 is logged and taken as 1; an empty path is logged and skipped.
// - Release(finger) releases where the finger was last simulated; a finger this simulator
//   never pressed is logged and skipped. ReleaseAll() releases the fingers still pressed.
// The simulator keeps no reference to the world (it looks the system up at each call), but its
// timelines are frame numbers of the world it was used in: use one simulator per world.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/input/FingerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputSimulator {
public:
    void Press(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Release(int finger);
    // Releases every finger left pressed, each after its own pending events (a hand lifted off
    // the screen, say between two levels played by different scripts).
    void ReleaseAll();
    void Tap(Vector2 position, int finger = 0);
    void Drag(int finger, Vector2 from, Vector2 to, int frames);
    void DragPath(int finger, const std::vector<Vector2>& points, int frames);

    // The first frame after every event simulated so far for `finger` (the next frame when none
    // are pending).
    std::int64_t NextFreeFrame(int finger) const;

private:
    struct Timeline {
        std::int64_t nextFrame = 0;
        Vector2 lastPosition;
        bool pressed = false;
    };
    // Schedules one event on the finger's next free frame.
    void Emit(int finger, FingerPhase phase, Vector2 position);

    std::unordered_map<int, Timeline> _timelines;
};

}  // namespace engine
