#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineEntry;
} // namespace detail

class Routine;

// Names a started routine. Awaiting it (co_await StartRoutine(...)) waits until that routine
// has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t routineId) : id(routineId) {}

    bool valid() const { return id != 0; }
    // Still running in the current world's scheduler.
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const { return !IsRunning(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const {}

    std::uint64_t id = 0;
};

// A frame-driven routine written as a C++20 coroutine:
//
//   engine::Routine Blink(Object* o) {
//       co_await engine::WaitForSeconds(0.5);   // game time
//       o->SetActive(false);
//       co_await engine::NextFrame();
//   }
//   StartRoutine(Blink(obj));                     // from a component
//
// The body runs at once up to its first wait; afterwards the scheduler resumes it on the main
// thread, once per frame at most, in start order. Awaiting another Routine directly starts it
// for the same owner and waits for it. An exception leaving the body is logged and ends it.
class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class A>
        A&& await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
        RoutineHandle await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is simply discarded.
    ~Routine();

    bool valid() const { return static_cast<bool>(handle); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

namespace detail {
enum class WaitKind { None, NextFrame, GameTime, RealTime, Routine, Condition };
// Implemented by the scheduler; awaiters record what their routine waits for.
void SetWait(RoutineEntry* entry, WaitKind kind, double seconds = 0.0, std::uint64_t routineId = 0,
             std::function<bool()> condition = {});
} // namespace detail

template <class P>
void RoutineHandle::await_suspend(std::coroutine_handle<P> h) const {
    detail::SetWait(h.promise().entry, detail::WaitKind::Routine, 0.0, id);
}

// Waits this many seconds of game time (scaled by Time::timeScale); at least one frame.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, detail::WaitKind::GameTime, seconds);
    }
    void await_resume() const {}
    double seconds;
};

// Waits this many seconds of real time, whatever the time scale; at least one frame.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, detail::WaitKind::RealTime, seconds);
    }
    void await_resume() const {}
    double seconds;
};

// Resumes in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, detail::WaitKind::NextFrame);
    }
    void await_resume() const {}
};

// Checks the condition once per frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h.promise().entry, detail::WaitKind::Condition, 0.0, 0, std::move(condition));
    }
    void await_resume() const {}
    std::function<bool()> condition;
};

} // namespace engine
