#pragma once
// `Task`: the return type of a coroutine that runs as a frame-driven task.
//
//     Task Blink(Renderer& r) {
//         for (;;) {
//             r.SetVisible(!r.Visible());
//             co_await WaitForSeconds(0.5f);
//         }
//     }
//     StartTask(*this, Blink(renderer));
//
// A Task is lazy: calling the coroutine only allocates its frame. The frame runs when the Task
// is started on a host (StartTask, engine/tasks/Tasks.h) or awaited by another task
// (`co_await Child();`), which runs it as a child: the child starts at once, the parent resumes
// when the child ends, and an exception the child does not catch is rethrown at the parent's
// co_await. A Task that is never started destroys its frame unrun.
//
// Inside a Task only the waits of engine/tasks/Waits.h and other Tasks can be awaited (the
// promise's await_transform admits nothing else), so every suspension goes through the
// scheduler.
//
// Ownership: the scheduler owns a started task's frame; a child's frame is owned by the Task
// value in its parent's co_await expression, so destroying the parent destroys the child. A
// coroutine lambda's captures live in the lambda object, not in the frame: pass state as
// parameters instead (parameters are copied into the frame; references must outlive the task).
//
// Compiler caveat (g++ 12): a lambda written inside a co_await expression has its captures
// destroyed twice. Lambdas there may capture only by reference or `this`; name any other lambda
// in a statement before the co_await. WaitUntil/WaitWhile reject the unsafe form at compile time.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/Waits.h"

namespace engine {

class Task;
class TaskScheduler;

namespace detail {

// One wait, as the scheduler receives it.
struct WaitRequest {
    enum class Kind : std::uint8_t { ScaledTime, UnscaledTime, NextFrame, Predicate, FixedStep, EndOfFrame };
    Kind kind;
    float seconds = 0;                // ScaledTime, UnscaledTime
    std::function<bool()> predicate;  // Predicate
    bool until = true;                // the predicate result that ends the wait
};

class TaskPromise;

// Suspends on one wait. Tests a predicate at once; a stopped task always suspends, so it ends at
// its next co_await.
struct WaitAwaiter {
    TaskPromise& promise;
    WaitRequest request;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> self);
    void await_resume();
};

// Runs a child task: symmetric transfer into the child, which transfers back when it ends.
struct ChildAwaiter {
    TaskPromise& parent;
    std::coroutine_handle<TaskPromise> child;  // owned by the Task in the co_await expression

    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept;
    void await_resume() const;
    bool Runnable() const noexcept;  // a child not yet started
};

// At the end of a child, resumes its parent (unless the task was stopped meanwhile); at the end
// of a started task, returns to the scheduler, which destroys the frame.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> self) noexcept;
    void await_resume() const noexcept {}
};

class TaskPromise {
public:
    Task get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    WaitAwaiter await_transform(WaitForSeconds wait) {
        return {*this, {WaitRequest::Kind::ScaledTime, wait.seconds, {}, true}};
    }
    WaitAwaiter await_transform(WaitForSecondsRealtime wait) {
        return {*this, {WaitRequest::Kind::UnscaledTime, wait.seconds, {}, true}};
    }
    WaitAwaiter await_transform(NextFrame) { return {*this, {WaitRequest::Kind::NextFrame, 0, {}, true}}; }
    WaitAwaiter await_transform(WaitUntil wait) {
        return {*this, {WaitRequest::Kind::Predicate, 0, std::move(wait.predicate), true}};
    }
    WaitAwaiter await_transform(WaitWhile wait) {
        return {*this, {WaitRequest::Kind::Predicate, 0, std::move(wait.predicate), false}};
    }
    WaitAwaiter await_transform(WaitForFixedUpdate) {
        return {*this, {WaitRequest::Kind::FixedStep, 0, {}, true}};
    }
    WaitAwaiter await_transform(WaitForEndOfFrame) {
        return {*this, {WaitRequest::Kind::EndOfFrame, 0, {}, true}};
    }
    ChildAwaiter await_transform(Task&& child) noexcept;

private:
    friend class engine::TaskScheduler;
    friend struct WaitAwaiter;
    friend struct ChildAwaiter;
    friend struct FinalAwaiter;

    bool StopRequested() const noexcept;

    // Set when the task (or its root, for a child) is started. The scheduler owns the frame
    // of every started task, so it outlives this pointer's every use.
    TaskScheduler* _scheduler = nullptr;
    std::uint32_t _slot = 0;
    std::coroutine_handle<> _continuation;  // the parent of a child task
    std::exception_ptr _exception;          // what ended the body, if anything
};

}  // namespace detail

class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    // False once started or moved from.
    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }

private:
    friend class detail::TaskPromise;
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : _handle(handle) {}
    std::coroutine_handle<promise_type> Release() noexcept { return std::exchange(_handle, {}); }

    std::coroutine_handle<promise_type> _handle;
};

namespace detail {

inline Task TaskPromise::get_return_object() noexcept {
    return Task(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

inline ChildAwaiter TaskPromise::await_transform(Task&& child) noexcept {
    return {*this, child._handle};
}

}  // namespace detail

}  // namespace engine
