#pragma once
// Frame-driven tasks: C++20 coroutines started on a host component.
//
//     Task FadeOut(Image& image) {
//         co_await WaitForSeconds(1);
//         co_await WaitUntil([&] { return image.Alpha() <= 0; });
//     }
//     TaskHandle h = StartTask(*this, FadeOut(image));
//     StopTask(h);
//
// Starting
// - StartTask runs the task at once, up to its first suspension, and returns its handle.
// - A host whose object is inactive in the hierarchy is refused: logged as an error, the task is
//   destroyed unrun and the handle is empty. A disabled component on an active object is a valid
//   host.
//
// Stopping (the coroutine frame is destroyed, with its children's, and none of its code runs
// again)
// - when the host is destroyed, or its object leaves the active hierarchy (deactivated itself or
//   through a parent). Reactivating does not bring it back. Disabling only the component does
//   not stop it.
// - StopTask(handle), StopAllTasks(host). Stopping an ended, stopped or empty task does nothing.
// - A task that stops itself (or deactivates or destroys its own host) runs on to its next
//   co_await and ends there.
//
// When a wait resumes
//   WaitForSeconds(t)          FramePhase::Tasks (after Update), in the first frame after the
//                              one in which the wait began whose Time::TimeAsDouble() reaches
//                              T + t, T being the scaled time at the co_await. A deadline within
//                              the float rounding of t (one part in 2^23, plus 1 ns) counts as
//                              reached, so 0.3f at 0.1 s frames resumes on the third frame, not
//                              the fourth. t <= 0 resumes next frame, whatever the time
//                              scale; a positive t does not end while the time scale is 0.
//                              NaN is logged and acts as 0; infinity never ends.
//   WaitForSecondsRealtime(t)  the same on Time::UnscaledTimeAsDouble(): runs at time scale 0.
//   NextFrame                  FramePhase::Tasks of the next frame.
//   WaitUntil / WaitWhile      tested at the co_await (already satisfied: no suspension), then
//                              once per frame in FramePhase::Tasks, from the next frame on. An
//                              exception from the predicate is rethrown at the co_await.
//   WaitForFixedUpdate         FramePhase::FixedTasks, at the end of the next fixed step (a wait
//                              begun inside a fixed step, before its task point, resumes in that
//                              step). No fixed step runs while the time scale is 0, so this wait
//                              does not resume until time runs again.
//   WaitForEndOfFrame          FramePhase::EndOfFrame, after rendering; a wait begun during that
//                              phase resumes at the end of the next frame.
//   co_await Task              the child starts at once; the parent resumes as soon as it ends.
// Within a phase, tasks resume in the order their waits began. A task that begins a wait while
// its phase runs is not resumed again in the same pass.
//
// Errors: an exception that leaves a started task is logged (engine::log::Error, with the host
// object's name) and ends that task only. Inside a child it is rethrown at the parent's co_await,
// so the parent may catch it.

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"

namespace engine {

class Component;

TaskHandle StartTask(Component& host, Task task);
// Stops the task if it runs and empties the handle.
void StopTask(TaskHandle& handle);
void StopAllTasks(Component& host);

}  // namespace engine
