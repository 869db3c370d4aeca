/*
 * Turns gestures into single finger events scheduled on future frames. Tap, Drag and DragPath are
 * built from Press, Move and Release, and these go through Emit, which picks the finger's next
 * free frame and updates its Timeline. Timelines describe what has been scheduled, not what the
 * InputSystem has already taken, so a whole gesture can be queued in one call.
 */
#include "engine/input/InputSimulator.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// At least one frame means the drag loops run and place the finger on the end point before its
// release.
int CheckedFrames(int frames) {
    if (frames >= 1) return frames;
    log::Warn("input simulator: a drag over {} frames was asked; taken as 1", frames);
    return 1;
}

// The point at `distance` along the polyline, clamped to its ends.
Vector2 PointAlong(const std::vector<Vector2>& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = Vector2::Distance(points[i - 1], points[i]);
        // Zero-length segments from repeated points are passed over, which avoids dividing by
        // zero. For (0,0), (10,0), (10,10) and distance 15, the first segment uses up 10 and the
        // remaining 5 of 10 gives (10,5). points must not be empty.
        if (distance <= segment && segment > 0.0f)
            return points[i - 1] + (points[i] - points[i - 1]) * distance / segment;
        distance -= segment;
    }
    return points.back();
}
}  // namespace

// A timeline that has run out lies in the past, so the later of the two frames counts. At frame
// 10, a new finger's 20-frame drag presses at 11, moves from 12 to 31 and releases at 32; the next
// free frame is 33.
std::int64_t InputSimulator::NextFreeFrame(int finger) const {
    const std::int64_t next = Time::FrameCount() + 1;
    auto it = _timelines.find(finger);
    return it == _timelines.end() ? next : std::max(next, it->second.nextFrame);
}

void InputSimulator::Emit(int finger, FingerPhase phase, Vector2 position) {
    const std::int64_t frame = NextFreeFrame(finger);
    InputSystem::Current().Schedule(frame, FingerEvent{finger, phase, position});
    Timeline& t = _timelines[finger];
    t.nextFrame = frame + 1;
    t.lastPosition = position;
    if (phase == FingerPhase::Down) t.pressed = true;
    if (phase == FingerPhase::Up || phase == FingerPhase::Cancel) t.pressed = false;
}

void InputSimulator::Press(int finger, Vector2 position) {
    Emit(finger, FingerPhase::Down, position);
}

void InputSimulator::Move(int finger, Vector2 position) {
    Emit(finger, FingerPhase::Move, position);
}

void InputSimulator::Release(int finger) {
    auto it = _timelines.find(finger);
    // pressed is set as soon as the press is scheduled, so Tap can release in the same call.
    if (it == _timelines.end() || !it->second.pressed) {
        log::Warn("input simulator: finger {} is not pressed; its release was skipped", finger);
        return;
    }
    Emit(finger, FingerPhase::Up, it->second.lastPosition);
}

void InputSimulator::ReleaseAll() {
    // Emit looks up a finger that is already in the map, so nothing is inserted and the iteration
    // stays valid.
    for (auto& [finger, timeline] : _timelines)
        if (timeline.pressed) Emit(finger, FingerPhase::Up, timeline.lastPosition);
}

void InputSimulator::Tap(Vector2 position, int finger) {
    Press(finger, position);
    Release(finger);
}

void InputSimulator::Drag(int finger, Vector2 from, Vector2 to, int frames) {
    frames = CheckedFrames(frames);
    Press(finger, from);
    // Multiply before dividing: whole-pixel drags then land on exact positions.
    for (int k = 1; k <= frames; ++k)
        Move(finger,
             k == frames ? to : from + (to - from) * static_cast<float>(k) / static_cast<float>(frames));
    Release(finger);
}

void InputSimulator::DragPath(int finger, const std::vector<Vector2>& points, int frames) {
    if (points.empty()) {
        log::Warn("input simulator: a drag of finger {} along an empty path was skipped", finger);
        return;
    }
    frames = CheckedFrames(frames);
    // The total length turns frame k into a distance. A single point gives length 0, and every
    // move stays on that point.
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
    Press(finger, points.front());
    for (int k = 1; k <= frames; ++k)
        Move(finger, k == frames
                         ? points.back()
                         : PointAlong(points, length * static_cast<float>(k) / static_cast<float>(frames)));
    Release(finger);
}

}  // namespace engine
