/*
 * A locked anchor means the scheduler still exists, so its pointer may be followed.
 */
#include "engine/tasks/TaskHandle.h"

#include "engine/tasks/TaskScheduler.h"

namespace engine {

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<detail::SchedulerAnchor> anchor = _anchor.lock();
    return anchor && anchor->scheduler->IsRunning(*this);
}

}  // namespace engine
