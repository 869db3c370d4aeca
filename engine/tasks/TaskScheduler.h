#pragma once
// The per-world system that owns started tasks and resumes them at their frame phase. Game code
// uses the free functions of engine/tasks/Tasks.h; this header is for the promise and for tests
// of the engine itself. The resume rules are listed in engine/tasks/Tasks.h.
//
// Layout, chosen so that a steady-state frame allocates nothing:
// - One record per started task in a deque (stable addresses: code running inside a task or a
//   predicate may start tasks, which appends records), reused through a free list. A record's
//   generation grows each time it is freed, which is what makes handles and queue entries
//   stale-safe.
// - Flat queues of small entries (slot, generation, frame, deadline): the frame queue (time,
//   next frame and predicate waits, in the order the waits began; a pass compacts it in place
//   and waits begun during the pass are appended behind it), the fixed-step queue and the
//   end-of-frame queue (swapped with a second buffer for each pass). A predicate is moved into its task's
//   record once per wait. Entries of a stopped task stay in their queue until the next pass drops them by
//   their generation.
// - A record on the call stack (being resumed, or its predicate being tested) is "busy":
//   stopping it only marks it, and it ends when control returns to the scheduler. Until then
//   every co_await of the stopped task suspends for good, so none of its code runs after its
//   next co_await.

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class Component;

class TaskScheduler final : public WorldSystem {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs `task` up to its first suspension and keeps it. The caller checks the host (see
    // StartTask); an empty task returns an empty handle.
    TaskHandle Start(Component& host, Task task);
    void Stop(const TaskHandle& handle);
    void StopAll(const Component& host);
    bool IsRunning(const TaskHandle& handle) const;

    void OnHostDeactivated(Component& host) override { StopAll(host); }
    void OnHostDestroyed(Component& host) override { StopAll(host); }

private:
    friend class TaskHandle;
    friend class detail::TaskPromise;
    friend struct detail::WaitAwaiter;

    enum class FrameWaitKind : std::uint8_t { ScaledTime, UnscaledTime, Predicate };

    struct Record {
        std::coroutine_handle<detail::TaskPromise> root;  // the started task
        std::coroutine_handle<> leaf;                     // the coroutine of its chain that waits
        Ref<Component> host;
        std::function<bool()> predicate;  // of the current predicate wait
        std::exception_ptr resumeError;   // thrown by the predicate; rethrown at the co_await
        std::uint32_t generation = 1;
        bool inUse = false;
        bool busy = false;
        bool stopRequested = false;
        bool predicateUntil = true;
    };
    struct Ticket {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct FrameWait {
        Ticket ticket;
        FrameWaitKind kind;
        std::int64_t frame;  // Time::FrameCount() when the wait began: it is not tested in that frame
        double due;          // time waits: the clock value that ends the wait
    };

    // Called by the awaiters of a task's coroutines.
    bool StopRequested(std::uint32_t slot) const noexcept { return _records[slot].stopRequested; }
    void Park(std::uint32_t slot, std::coroutine_handle<> leaf, detail::WaitRequest&& request);
    std::exception_ptr TakeResumeError(std::uint32_t slot) noexcept;

    const Record* Find(Ticket ticket) const;
    bool Owns(const TaskHandle& handle) const;
    void RequestStop(std::uint32_t slot);
    void Resume(std::uint32_t slot, std::exception_ptr error);
    void Finish(std::uint32_t slot);
    void Report(const Record& record, const std::exception_ptr& error) const;
    double Deadline(double now, float seconds, const char* waitName, const Record& record) const;

    void RunFrameWaits();
    void RunTickets(std::vector<Ticket>& queue, std::vector<Ticket>& run, bool& inPass);

    std::shared_ptr<detail::SchedulerAnchor> _anchor;
    std::deque<Record> _records;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<FrameWait> _frameWaits;  // in the order the waits began
    std::vector<Ticket> _fixedWaits;
    std::vector<Ticket> _fixedRun;
    std::vector<Ticket> _endOfFrameWaits;
    std::vector<Ticket> _endOfFrameRun;
    bool _inFramePass = false;
    bool _inFixedPass = false;
    bool _inEndOfFramePass = false;
    bool _destroying = false;
};

}  // namespace engine
