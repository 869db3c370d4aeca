#pragma once
// `TaskHandle`: names one started task. It holds no pointer to the task: a weak link to the
// scheduler that ran it plus the task's slot and generation, so a handle to a task that ended
// (and whose slot a newer task reuses), or to a world that is gone, simply reads as not running.
// Copyable; an empty handle (default, or what a refused StartTask returns) is never running.

#include <cstdint>
#include <memory>

namespace engine {

class TaskScheduler;

namespace detail {
// Owned by one scheduler and reset when it is destroyed; handles see it only through weak_ptr.
struct SchedulerAnchor {
    TaskScheduler* scheduler;
};
}  // namespace detail

class TaskHandle {
public:
    TaskHandle() = default;

    // Started, not yet ended, and not stopped.
    bool IsRunning() const;

private:
    friend class TaskScheduler;
    friend void StopTask(TaskHandle& handle);
    TaskHandle(std::weak_ptr<detail::SchedulerAnchor> anchor, std::uint32_t slot, std::uint32_t generation)
        : _anchor(std::move(anchor)), _slot(slot), _generation(generation) {}

    std::weak_ptr<detail::SchedulerAnchor> _anchor;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
