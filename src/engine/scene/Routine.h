#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace fairgrove {

/// What a routine is waiting for. Made by the functions below and given to `co_await`.
struct Wait {
    enum class For { Frame, GameTime, UnscaledTime, EndOfFrame };

    For what = For::Frame;
    float seconds = 0;
};

/// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::For::UnscaledTime, seconds}; }
inline Wait NextFrame() { return {Wait::For::Frame}; }
/// After this frame's cameras.
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

struct RunningRoutine;

/// A coroutine that a Component runs. It may `co_await` a Wait, or another Routine to run that to its end.
/// Write it as a member function with by-value parameters: a capturing lambda coroutine dangles.
/// To wait for a condition: `while (!done) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine nested);

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started routine. Safe to keep, copy and stop after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace fairgrove
