/*
 * Forwards the free functions to a scheduler: StartTask and StopAllTasks use the current world's,
 * StopTask the one its handle names.
 */
#include "engine/tasks/Tasks.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

TaskHandle StartTask(Component& host, Task task) {
    return World::Current().GetSystem<TaskScheduler>().Start(host, std::move(task));
}

void StopTask(TaskHandle& handle) {
    if (const std::shared_ptr<detail::SchedulerAnchor> anchor = handle._anchor.lock())
        anchor->scheduler->Stop(handle);
    handle = {};
}

void StopAllTasks(Component& host) {
    // Without a current world or a scheduler there is nothing to stop.
    if (World* world = World::TryCurrent())
        if (TaskScheduler* scheduler = world->FindSystem<TaskScheduler>()) scheduler->StopAll(host);
}

}  // namespace engine
