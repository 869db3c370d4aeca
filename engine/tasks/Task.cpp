/*
 * Connects a task's co_await expressions to its scheduler. A wait that suspends hands its request
 * to Park, while a child is entered by symmetric transfer and hands control back the same way. A
 * co_await begun after a stop request suspends with nothing queued.
 */
#include "engine/tasks/Task.h"

#include <stdexcept>

#include "engine/tasks/TaskScheduler.h"

namespace engine::detail {

bool TaskPromise::StopRequested() const noexcept {
    return _scheduler->StopRequested(_slot);
}

bool WaitAwaiter::await_ready() {
    if (promise.StopRequested()) return false;
    // Waits without a predicate suspend even for zero seconds, so they resume from a scheduler
    // pass.
    if (request.kind != WaitRequest::Kind::Predicate) return false;
    if (!request.predicate) throw std::invalid_argument("WaitUntil/WaitWhile was given an empty predicate");
    return request.predicate() == request.until;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> self) {
    promise._scheduler->Park(promise._slot, self, std::move(request));
}

void WaitAwaiter::await_resume() {
    if (std::exception_ptr error = promise._scheduler->TakeResumeError(promise._slot))
        std::rethrow_exception(error);
}

bool ChildAwaiter::await_ready() const noexcept {
    // Ready here means there is nothing to run: await_resume then throws, or passes on the outcome
    // of a child that already ended.
    return !Runnable() && !parent.StopRequested();
}

std::coroutine_handle<> ChildAwaiter::await_suspend(std::coroutine_handle<> self) noexcept {
    if (!Runnable() || parent.StopRequested()) return std::noop_coroutine();
    TaskPromise& c = child.promise();
    // The child takes its parent's slot, so a whole chain of children shares one record and one
    // stop flag.
    c._scheduler = parent._scheduler;
    c._slot = parent._slot;
    c._continuation = self;
    return child;
}

void ChildAwaiter::await_resume() const {
    if (!child) throw std::invalid_argument("co_await of an empty Task (moved from or already started)");
    if (!child.done()) throw std::invalid_argument("co_await of a Task that is already running");
    if (child.promise()._exception) std::rethrow_exception(child.promise()._exception);
}

bool ChildAwaiter::Runnable() const noexcept {
    return child && child.promise()._scheduler == nullptr;
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> self) noexcept {
    TaskPromise& p = self.promise();
    // A started task has no continuation, so control returns to Resume, which finds the root done.
    if (p._continuation && !p.StopRequested()) return p._continuation;
    return std::noop_coroutine();
}

}  // namespace engine::detail
