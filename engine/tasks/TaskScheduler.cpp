/*
 * Drives started tasks from Start to Finish. Start puts the frame in a record and resumes it; the
 * awaiters then call Park, which queues an entry for the wait, and the phase handlers registered
 * in the constructor walk those queues and resume what is due. Resume ends the record once the
 * root is done or a stop was marked meanwhile. Task code, predicates and frame destructors can
 * call back into the scheduler, so a queue entry is copied and checked with Find before its record
 * is used.
 */
#include "engine/tasks/TaskScheduler.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A task may destroy its own host and then throw, so the report can come when the host is already
// gone.
std::string HostName(const Ref<Component>& host) {
    const Component* c = host.Get();
    return c ? c->gameObject().Name() : std::string("(destroyed host)");
}
}  // namespace

TaskScheduler::TaskScheduler(World& world)
    : _anchor(std::make_shared<detail::SchedulerAnchor>(detail::SchedulerAnchor{this})) {
    world.AddPhaseHandler(FramePhase::Tasks, [this] { RunFrameWaits(); });
    world.AddPhaseHandler(FramePhase::FixedTasks,
                          [this] { RunTickets(_fixedWaits, _fixedRun, _inFixedPass); });
    world.AddPhaseHandler(FramePhase::EndOfFrame,
                          [this] { RunTickets(_endOfFrameWaits, _endOfFrameRun, _inEndOfFramePass); });
}

TaskScheduler::~TaskScheduler() {
    // The world destroys every object, and so stops every task, before its systems; this only
    // frees what is left. Handles read as not running from here on.
    _destroying = true;
    // With the anchor gone, a StopTask called from a frame's destructor cannot lock its handle, so
    // it does not reach the scheduler during the loop below.
    _anchor.reset();
    for (std::uint32_t i = 0; i < _records.size(); ++i)
        if (_records[i].inUse) Finish(i);
}

TaskHandle TaskScheduler::Start(Component& host, Task task) {
    const std::string& name = host.gameObject().Name();
    if (!task) {
        log::Error("StartTask on '{}': the task is empty (moved from or already started)", name);
        return {};
    }
    // Awaiting a named Task as a child leaves its handle in place, so the task is not empty here;
    // the scheduler pointer set by ChildAwaiter gives it away.
    if (task._handle.promise()._scheduler) {
        log::Error("StartTask on '{}': the task already ran as a child task", name);
        return {};
    }
    if (!host.Life()->target) {
        log::Error("StartTask on '{}': the host component is destroyed", name);
        return {};
    }
    if (!host.gameObject().ActiveInHierarchy()) {
        log::Error("StartTask on '{}': the object is inactive, so the task is not started", name);
        return {};
    }
    // Frame destructors run by ~TaskScheduler may get here; refusing them keeps _records from
    // growing under that loop.
    if (_destroying) return {};
    host.MarkAsHost();

    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& r = _records[slot];
    r.root = task.Release();
    r.leaf = r.root;
    r.host = Ref<Component>(host);
    r.inUse = true;
    detail::TaskPromise& promise = r.root.promise();
    promise._scheduler = this;
    promise._slot = slot;

    // Built before the first resume, because the task may end inside it. A record at generation 1
    // is then at 2, and the returned handle, still holding 1, reads as not running.
    TaskHandle handle(_anchor, slot, r.generation);
    Resume(slot, nullptr);
    return handle;
}

const TaskScheduler::Record* TaskScheduler::Find(Ticket ticket) const {
    if (ticket.slot >= _records.size()) return nullptr;
    const Record& r = _records[ticket.slot];
    // Finish raises the generation, so a ticket {3, 1} no longer matches once slot 3 is freed,
    // even if a newer task occupies it as {3, 2}.
    return (r.inUse && r.generation == ticket.generation) ? &r : nullptr;
}

bool TaskScheduler::Owns(const TaskHandle& handle) const {
    // Same owner as our anchor, without locking the handle's weak pointer.
    return !handle._anchor.owner_before(_anchor) && !_anchor.owner_before(handle._anchor) && _anchor;
}

void TaskScheduler::Stop(const TaskHandle& handle) {
    if (Owns(handle) && Find({handle._slot, handle._generation})) RequestStop(handle._slot);
}

bool TaskScheduler::IsRunning(const TaskHandle& handle) const {
    if (!Owns(handle)) return false;
    const Record* r = Find({handle._slot, handle._generation});
    return r && !r->stopRequested;
}

void TaskScheduler::StopAll(const Component& host) {
    // Indexed, re-reading the size: a frame's destructors may start tasks.
    for (std::uint32_t i = 0; i < _records.size(); ++i) {
        const Record& r = _records[i];
        if (r.inUse && !r.stopRequested && r.host.Get() == &host) RequestStop(i);
    }
}

void TaskScheduler::RequestStop(std::uint32_t slot) {
    Record& r = _records[slot];
    // Destroying a coroutine that is not suspended is undefined behaviour, so a task on the call
    // stack is only marked.
    if (r.busy) {
        r.stopRequested = true;  // ends when control comes back to Resume
        return;
    }
    Finish(slot);
}

void TaskScheduler::Resume(std::uint32_t slot, std::exception_ptr error) {
    Record& r = _records[slot];  // deque: stays valid while the task starts others
    if (!r.host.Get()) {
        Finish(slot);  // never run code into a dead host
        return;
    }
    r.busy = true;
    r.resumeError = std::move(error);
    // Enters the innermost waiting coroutine, not the root. Children and parents transfer among
    // themselves, so this returns when one of them parks, the root ends, or a stop cuts the chain.
    r.leaf.resume();
    r.busy = false;
    if (r.root.done()) {
        // Reported before Finish, which destroys the promise holding the exception and clears the
        // host needed for the name.
        if (r.root.promise()._exception) Report(r, r.root.promise()._exception);
        Finish(slot);
    } else if (r.stopRequested) {
        Finish(slot);
    }
}

void TaskScheduler::Finish(std::uint32_t slot) {
    // Free the record first: the frame's destructors may start or stop tasks, even reuse this
    // slot, and must see this task as gone.
    Record& r = _records[slot];
    const std::coroutine_handle<> root = r.root;
    // Moved to a local so that the destructors of the predicate's captures run at the end of this
    // function, when the record is already free.
    std::function<bool()> predicate = std::move(r.predicate);
    r.root = {};
    r.leaf = {};
    r.host.Reset();
    r.predicate = nullptr;
    r.resumeError = nullptr;
    r.inUse = false;
    r.busy = false;
    r.stopRequested = false;
    ++r.generation;
    _freeSlots.push_back(slot);
    // Destroying the root is enough: each awaited child belongs to a Task value in its parent's
    // frame and goes with it.
    root.destroy();
}

void TaskScheduler::Report(const Record& record, const std::exception_ptr& error) const {
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an exception not derived from std::exception";
    }
    log::Error("task on '{}' ended by an exception: {}", HostName(record.host), what);
}

double TaskScheduler::Deadline(double now, float seconds, const char* waitName, const Record& record) const {
    if (std::isnan(seconds)) {
        log::Error("{} on '{}' was given NaN seconds; it waits one frame", waitName, HostName(record.host));
        // A deadline of now is already reached at the first test, which the frame check in
        // RunFrameWaits puts off to a later frame.
        return now;
    }
    if (seconds <= 0) return now;
    if (std::isinf(seconds)) return std::numeric_limits<double>::infinity();
    // A float duration is off by up to half a unit in its last place: accept that much early.
    const double t = seconds;
    // For t = 2 at now = 10 the allowance is about 2.39e-7, so the wait is due at about
    // 11.99999976.
    return now + t - (t * 0x1p-23 + 1e-9);
}

void TaskScheduler::Park(std::uint32_t slot, std::coroutine_handle<> leaf, detail::WaitRequest&& request) {
    Record& r = _records[slot];
    // Queues nothing, so no pass will resume the coroutine; the stop flag makes Resume call
    // Finish.
    if (r.stopRequested) return;  // it ends when the resume returns
    r.leaf = leaf;
    const Ticket ticket{slot, r.generation};
    const std::int64_t frame = Time::FrameCount();
    using Kind = detail::WaitRequest::Kind;
    switch (request.kind) {
        case Kind::ScaledTime:
            _frameWaits.push_back({ticket, FrameWaitKind::ScaledTime, frame,
                                   Deadline(Time::TimeAsDouble(), request.seconds, "WaitForSeconds", r)});
            break;
        case Kind::UnscaledTime:
            _frameWaits.push_back(
                {ticket, FrameWaitKind::UnscaledTime, frame,
                 Deadline(Time::UnscaledTimeAsDouble(), request.seconds, "WaitForSecondsRealtime", r)});
            break;
        case Kind::NextFrame:
            // Needs no kind of its own: a time wait due at minus infinity is ready at its first
            // test, whatever the clock reads.
            _frameWaits.push_back(
                {ticket, FrameWaitKind::ScaledTime, frame, -std::numeric_limits<double>::infinity()});
            break;
        case Kind::Predicate:
            r.predicate = std::move(request.predicate);
            r.predicateUntil = request.until;
            _frameWaits.push_back({ticket, FrameWaitKind::Predicate, frame, 0});
            break;
        case Kind::FixedStep:
            _fixedWaits.push_back(ticket);
            break;
        case Kind::EndOfFrame:
            _endOfFrameWaits.push_back(ticket);
            break;
    }
}

std::exception_ptr TaskScheduler::TakeResumeError(std::uint32_t slot) noexcept {
    // Cleared as it is taken, so a predicate's exception is thrown at one co_await only.
    return std::exchange(_records[slot].resumeError, nullptr);
}

void TaskScheduler::RunFrameWaits() {
    if (_inFramePass) return;
    _inFramePass = true;
    const std::int64_t frame = Time::FrameCount();
    const double now = Time::TimeAsDouble();
    const double nowUnscaled = Time::UnscaledTimeAsDouble();
    // Waits begun during the pass are appended behind `count`; the pass leaves them alone.
    const std::size_t count = _frameWaits.size();
    std::size_t kept = 0;
    // Kept entries slide down to `kept`, which never passes i. If B in [A, B, C] resumes and waits
    // again, the queue grows to [A, B, C, B'], and erasing the gap leaves [A, C, B'], still in the
    // order the waits began.
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a resumed task may append a wait and reallocate the vector.
        const FrameWait w = _frameWaits[i];
        if (!Find(w.ticket)) continue;  // stopped while waiting
        if (w.frame == frame) {
            _frameWaits[kept++] = w;  // began earlier in this frame
            continue;
        }
        Record& r = _records[w.ticket.slot];
        bool ready = false;
        std::exception_ptr error;
        switch (w.kind) {
            case FrameWaitKind::ScaledTime:
                ready = now >= w.due;
                break;
            case FrameWaitKind::UnscaledTime:
                ready = nowUnscaled >= w.due;
                break;
            case FrameWaitKind::Predicate:
                // Busy also keeps Finish from moving the predicate out of the record while it is
                // being called.
                r.busy = true;  // the predicate may stop its own task
                try {
                    ready = r.predicate() == r.predicateUntil;
                } catch (...) {
                    error = std::current_exception();
                    ready = true;
                }
                r.busy = false;
                if (r.stopRequested) {
                    // The stop wins over the predicate's result, and an exception it threw is
                    // dropped with the task.
                    Finish(w.ticket.slot);
                    continue;
                }
                break;
        }
        if (!ready) {
            _frameWaits[kept++] = w;
            continue;
        }
        // Cleared before the resume, not after it, because the task may park on a new predicate in
        // this same record.
        r.predicate = nullptr;
        Resume(w.ticket.slot, std::move(error));
    }
    _frameWaits.erase(_frameWaits.begin() + static_cast<std::ptrdiff_t>(kept),
                      _frameWaits.begin() + static_cast<std::ptrdiff_t>(count));
    _inFramePass = false;
}

void TaskScheduler::RunTickets(std::vector<Ticket>& queue, std::vector<Ticket>& run, bool& inPass) {
    if (inPass || queue.empty()) return;
    inPass = true;
    // Clearing `run` after the pass keeps its capacity, so the two buffers trade places without
    // allocating once they are large enough.
    run.swap(queue);  // waits begun during this pass go to the (empty) other buffer
    for (std::size_t i = 0; i < run.size(); ++i) {
        const Ticket t = run[i];
        // A task earlier in this pass may have stopped this one, so each ticket is checked just
        // before its turn.
        if (Find(t)) Resume(t.slot, nullptr);
    }
    run.clear();
    inPass = false;
}

}  // namespace engine
