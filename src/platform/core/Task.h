#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace ws {

/// What a suspended timed sequence waits for.
struct WaitCondition {
    enum class Kind { None, Frames, GameTime, RealTime, Child };
    Kind kind = Kind::None;
    int64_t frame = 0;                      ///< resume on or after this frame number (Frames)
    double until = 0.0;                     ///< resume once the clock reaches this time (GameTime, RealTime)
    std::shared_ptr<const bool> childDone;  ///< resume once set (Child)
};

/// A timed sequence: a C++20 coroutine that waits frames, game seconds or real seconds
/// between its steps. Started by Component::startCoroutine, which hands it to the scene's
/// scheduler; it ends with its component or when the component's object is hidden.
class Task {
  public:
    struct promise_type {
        WaitCondition wait;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { *done = true; }
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || *handle_.promise().done; }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

    /// `co_await otherTask;` runs the other sequence and waits until it has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Task::ChildAwaiter Task::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

/// Waits `n` frames (1 = resume next frame).
struct Frames {
    int64_t n = 1;
    bool await_ready() const noexcept { return n <= 0; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits `seconds` of game time (scaled; frozen while the time scale is 0).
struct Seconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits `seconds` of real time (runs on while the game is paused).
struct RealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace ws
