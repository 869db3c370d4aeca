#pragma once
// What a task can wait for: `co_await WaitForSeconds(0.5f);` inside a `Task` coroutine.
// These are plain values; the task's promise turns each into a wait the scheduler keeps (see
// engine/tasks/Tasks.h for when each one resumes).

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Scaled seconds (Time::TimeAsDouble). Stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

// Unscaled seconds (Time::UnscaledTimeAsDouble). Runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

// The next frame's task point.
struct NextFrame {};

namespace detail {
// g++ 12 destroys the captures of a lambda written inside a co_await expression twice (a double
// free once a capture owns memory). A predicate argument is therefore accepted as a temporary
// only when destroying it twice is harmless (trivially destructible: captures by reference or
// `this`, function pointers) or when it is a std::function built beforehand; anything else must
// be named in a statement before the co_await and passed as an lvalue.
template <class F>
concept PredicateSafeInAwait = std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> ||
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Until the predicate returns true. Tested once at the co_await (true: no suspension), then once
// per frame at the task point.
struct WaitUntil {
    template <class F>
    requires std::is_constructible_v<std::function<bool()>, F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(detail::PredicateSafeInAwait<F>,
                      "capture only by reference or `this` in a lambda inside co_await, or name the lambda "
                      "before the co_await (g++ 12 destroys such a lambda's captures twice)");
    }
    std::function<bool()> predicate;
};

// While the predicate returns true; tested like WaitUntil.
struct WaitWhile {
    template <class F>
    requires std::is_constructible_v<std::function<bool()>, F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(detail::PredicateSafeInAwait<F>,
                      "capture only by reference or `this` in a lambda inside co_await, or name the lambda "
                      "before the co_await (g++ 12 destroys such a lambda's captures twice)");
    }
    std::function<bool()> predicate;
};

// The end of the next fixed step (after FixedUpdate, the physics step and its callbacks).
struct WaitForFixedUpdate {};

// The end of the frame, after rendering.
struct WaitForEndOfFrame {};

}  // namespace engine
