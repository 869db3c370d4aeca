#pragma once
// The touch input of one world: turns the raw finger events queued since the last frame into
// this frame's touch list, at FramePhase::Input (the first stage of a frame). Game code reads
// the list through the static facade `Input` (engine/input/Input.h).
//
// Event sources. Everything enters through Queue (delivered at the next input stage) or the
// scheduling calls (delivered at the input stage of a given frame, or of the first frame whose
// unscaled time reaches a given time). The window, the simulator and a replayed script all use
// them, so a recording of what this system received replays to the same touch lists. At one
// input stage the events are taken in this order: events held over from the previous frame
// (below), then frame-keyed events by frame and then queue order, then time-keyed events by
// time and then queue order. A time-keyed event is due when the frame's unscaled time is within
// 1 microsecond of it or past it. An event keyed to a frame that has already run is delivered at
// the next input stage.
//
// Building the touch list. Each finger changes between "up" and "down" at most once per frame:
//   - a touch shows its Down position on its Began frame; events of that finger that arrive
//     after its Down in the same frame (moves, the release) are held over to the next frame, so
//     a press and release within one frame appear as Began this frame and Ended the next;
//   - likewise a new Down of a finger whose release was taken this frame waits for the next
//     frame, so the Ended touch still appears once.
// Several moves of a finger in one frame collapse to its last position. Moved means the position
// differs from the previous frame's; otherwise the touch is Stationary with a zero delta. The
// list is in press order (the oldest finger first).
//
// Bad events are logged and skipped: a move or release of a finger that is not down; a Down of a
// finger already down is logged and taken as a move to its position.
//
// Multi-touch off (the default is on): a Down while another finger is down is ignored, and so
// are that finger's later moves and its release. A finger ignored this way stays ignored until
// it lifts, even if multi-touch is switched on meanwhile; switching it off keeps fingers that
// are already down until they lift.
//
// `Received` is raised for every event as it is taken from the queues (before the rules above),
// with the frame number; the script writer records it. Main thread only. Requires a running
// Engine (frame numbers and unscaled time come from it). A module that reads the touch list in
// the input stage (the pointer events) must create this system before registering its own
// handler, so that the touch list is built first.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem final : public WorldSystem {
public:
    // Tolerance of time-keyed events (seconds).
    static constexpr double kTimeTolerance = 1e-6;

    explicit InputSystem(World& world);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's system, created on first use.
    static InputSystem& Current();

    // Delivers `event` at the next input stage.
    void Queue(const FingerEvent& event);
    // Delivers `event` at the input stage of `frame` (Time::FrameCount() during that frame).
    void Schedule(std::int64_t frame, const FingerEvent& event);
    // Delivers `event` at the first input stage whose unscaled time reaches `unscaledSeconds`.
    // A time that is not a finite number is logged and the event dropped.
    void ScheduleAtTime(double unscaledSeconds, const FingerEvent& event);
    // Events queued or scheduled and not yet taken, held-over events included.
    std::size_t PendingEventCount() const;

    // This frame's touches, valid until the next input stage.
    const std::vector<Touch>& Touches() const { return _touches; }
    // The touch of `fingerId` in this frame's list.
    std::optional<Touch> FindTouch(int fingerId) const;
    // Where finger 0 was last seen down (zero before it ever was): the mouse position.
    Vector2 Finger0Position() const { return _finger0Position; }

    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // The input stage; the frame calls it.
    void Update();

    // Every event taken from the queues, with the frame that took it.
    Event<std::int64_t, const FingerEvent&> Received;

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 previous;  // position in the previous frame's list
        bool began = false;
        bool ending = false;  // released (or canceled) this frame
        TouchPhase endPhase = TouchPhase::Ended;
    };

    void Apply(const FingerEvent& event);
    Finger* FindFinger(int id);
    bool IsIgnored(int id) const;
    bool AnyFingerStillDown() const;
    void BuildTouches();

    std::multimap<std::int64_t, FingerEvent> _byFrame;
    std::multimap<double, FingerEvent> _byTime;
    std::vector<FingerEvent> _heldOver;  // events waiting for the next frame (rules above)
    std::vector<FingerEvent> _frameEvents;
    std::vector<FingerEvent> _nextHeldOver;
    std::vector<int> _heldFingers;  // fingers with an event held over in this frame

    std::vector<Finger> _fingers;  // press order
    std::vector<int> _ignored;     // fingers down but ignored (multi-touch off)
    std::vector<Touch> _touches;
    Vector2 _finger0Position;
    bool _multiTouch = true;
};

}  // namespace engine
