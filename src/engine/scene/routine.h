#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace bw {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, FrameEnd };

    Kind kind = Kind::Frame;
    double until = 0;
    std::coroutine_handle<> resume;
};

/// A resumable routine: a member function that returns Routine and uses `co_await` with the waits
/// below. Start it with Component::StartRoutine. Awaiting another Routine runs it to its end as a part
/// of this one. Take parameters by value: references do not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Return : std::suspend_always {
            Return() noexcept {}
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineWait* wait = nullptr;  ///< Shared by a routine and all that it awaits.
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept {
        handle_.promise().wait = caller.promise().wait;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Something a routine can `co_await`. Not an aggregate: g++ 12 destroys those twice in a wait.
class Pause {
public:
    Pause(RoutineWait::Kind kind, double until) : kind_(kind), until_(until) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const { *waiting.promise().wait = {kind_, until_, waiting}; }
    void await_resume() const noexcept {}

private:
    RoutineWait::Kind kind_;
    double until_;
};

/// Until after the next frame's frame steps.
Pause NextFrame();
/// Scaled time; at least until the next frame.
Pause Wait(float seconds);
/// Real time, whatever the time scale; at least until the next frame.
Pause WaitReal(float seconds);
/// Until after the simulation of a physics step.
Pause NextPhysicsStep();
/// Until after the late steps.
Pause FrameEnd();

}  // namespace bw
