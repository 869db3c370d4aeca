/*
 * Turns raw finger events into the list of touches for a frame, giving a finger one phase per
 * frame. Events wait in _byFrame or _byTime until Update, run in the world's Input phase, takes
 * those that are due. It reports them through Received, applies them to _fingers and rebuilds
 * _touches from the result. An event that would give a finger a second phase too early goes to
 * _heldOver and is applied first in the next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

InputSystem::InputSystem(World& world) {
    world.AddPhaseHandler(FramePhase::Input, [this] { Update(); });
}

InputSystem& InputSystem::Current() {
    return World::Current().GetSystem<InputSystem>();
}

// Keyed to the following frame, so an event queued by a Received handler during Update waits for
// the next one.
void InputSystem::Queue(const FingerEvent& event) {
    _byFrame.emplace(Time::FrameCount() + 1, event);
}

void InputSystem::Schedule(std::int64_t frame, const FingerEvent& event) {
    _byFrame.emplace(frame, event);
}

void InputSystem::ScheduleAtTime(double unscaledSeconds, const FingerEvent& event) {
    // A NaN key would break the ordering of _byTime, and positive infinity would never come due.
    if (!std::isfinite(unscaledSeconds)) {
        log::Error("input: an event of finger {} was scheduled at a time that is not a number; dropped",
                   event.fingerId);
        return;
    }
    _byTime.emplace(unscaledSeconds, event);
}

// Held-over events count as pending: they were taken and reported but have not been applied yet.
std::size_t InputSystem::PendingEventCount() const {
    return _byFrame.size() + _byTime.size() + _heldOver.size();
}

std::optional<Touch> InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId) return t;
    return std::nullopt;
}

void InputSystem::Update() {
    const std::int64_t frame = Time::FrameCount();
    const double now = Time::UnscaledTimeAsDouble();

    // Touches that showed their last phase in the previous frame are gone now.
    std::erase_if(_fingers, [](const Finger& f) { return f.ending; });
    // The position at the start of the frame is the base for deltaPosition. Clearing began lets
    // the finger accept moves and releases again.
    for (Finger& f : _fingers) {
        f.previous = f.position;
        f.began = false;
    }

    // Take this frame's events: held over first, then frame-keyed, then time-keyed. Received is
    // raised only for the newly taken ones; held-over events were reported when first taken.
    _frameEvents.clear();
    // The swap leaves _heldOver empty and puts its events at the front, ahead of any new ones for
    // the same finger.
    _frameEvents.swap(_heldOver);
    const std::size_t newFrom = _frameEvents.size();
    // Compares with <= so that events scheduled for a frame already past are still delivered.
    while (!_byFrame.empty() && _byFrame.begin()->first <= frame) {
        _frameEvents.push_back(_byFrame.begin()->second);
        _byFrame.erase(_byFrame.begin());
    }
    while (!_byTime.empty() && _byTime.begin()->first <= now + kTimeTolerance) {
        _frameEvents.push_back(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
    // Raised before Apply, so handlers that poll still see the previous frame's touches.
    for (std::size_t i = newFrom; i < _frameEvents.size(); ++i) Received.Raise(frame, _frameEvents[i]);

    _heldFingers.clear();
    _nextHeldOver.clear();
    // Apply collects into _nextHeldOver, not into the list being walked here; the swap then keeps
    // those events for the next frame.
    for (const FingerEvent& e : _frameEvents) Apply(e);
    _heldOver.swap(_nextHeldOver);
    BuildTouches();
}

// Applies one event, holds it over or drops it. If Down, Move and Up of a finger arrive together
// in frame 5, frame 5 shows Began, while frame 6 applies both the move and the release and shows
// Ended. A second press arriving with them waits until frame 7, when the ended finger has been
// removed.
void InputSystem::Apply(const FingerEvent& e) {
    // Once one event of a finger waits for the next frame, so do its later ones (order kept).
    auto holdOver = [&] {
        _nextHeldOver.push_back(e);
        if (!Contains(_heldFingers, e.fingerId)) _heldFingers.push_back(e.fingerId);
    };
    if (Contains(_heldFingers, e.fingerId)) return holdOver();

    // A finger refused at its press stays ignored until it lifts, even if the other finger has
    // gone or multi-touch is switched on meanwhile.
    if (IsIgnored(e.fingerId)) {
        if (e.phase == FingerPhase::Up || e.phase == FingerPhase::Cancel) std::erase(_ignored, e.fingerId);
        return;
    }

    Finger* f = FindFinger(e.fingerId);
    switch (e.phase) {
        case FingerPhase::Down:
            if (f && (f->began || f->ending)) return holdOver();
            if (f) {
                log::Warn("input: finger {} went down while already down; taken as a move", e.fingerId);
                f->position = e.position;
                break;
            }
            // A finger released earlier in this frame no longer counts as down, so another may
            // start in the same frame.
            if (!_multiTouch && AnyFingerStillDown()) {
                _ignored.push_back(e.fingerId);
                return;
            }
            // The end phase given here is a placeholder, read only once ending is set. f is null
            // on this path, so growing the vector leaves no pointer in use dangling.
            _fingers.push_back(Finger{e.fingerId, e.position, e.position, true, false, TouchPhase::Ended});
            break;
        case FingerPhase::Move:
            if (!f) {
                log::Warn("input: a move of finger {} that is not down was skipped", e.fingerId);
                return;
            }
            if (f->began || f->ending) return holdOver();
            f->position = e.position;
            break;
        case FingerPhase::Up:
        case FingerPhase::Cancel:
            if (!f) {
                log::Warn("input: a release of finger {} that is not down was skipped", e.fingerId);
                return;
            }
            if (f->began || f->ending) return holdOver();
            f->position = e.position;
            f->ending = true;
            f->endPhase = e.phase == FingerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
    // Held-over, ignored and skipped events have returned by now, so the position follows only
    // applied events and keeps its last value after a release.
    if (e.fingerId == 0) _finger0Position = e.position;
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (Finger& f : _fingers)
        if (f.id == id) return &f;
    return nullptr;
}

bool InputSystem::IsIgnored(int id) const {
    return Contains(_ignored, id);
}

bool InputSystem::AnyFingerStillDown() const {
    return std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !f.ending; });
}

// Touches keep the order in which the fingers went down. The ending test comes first, and the
// final touch still carries its last movement as deltaPosition. Moves that cancel out within a
// frame give a zero delta and show as Stationary.
void InputSystem::BuildTouches() {
    _touches.clear();
    for (const Finger& f : _fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? Vector2::zero : f.position - f.previous;
        if (f.ending)
            t.phase = f.endPhase;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else
            t.phase = t.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
        _touches.push_back(t);
    }
}

}  // namespace engine
