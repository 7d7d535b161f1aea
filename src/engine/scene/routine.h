#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// What a routine waits for: `co_await Wait(2)`. Every wait lasts at least until the next frame.
struct Pause {
  enum class Kind { Frames, GameTime, RealTime, Step, Condition };
  Kind What = Kind::Frames;
  double Amount = 1;
};

inline Pause NextFrame() { return {}; }
inline Pause WaitFrames(int frames) { return {Pause::Kind::Frames, static_cast<double>(frames)}; }
inline Pause Wait(float gameSeconds) { return {Pause::Kind::GameTime, gameSeconds}; }
inline Pause WaitReal(float realSeconds) { return {Pause::Kind::RealTime, realSeconds}; }
/// Resumes after the next physics step's contacts.
inline Pause NextStep() { return {Pause::Kind::Step, 0}; }

/// Names a started routine. `co_await handle` waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  /// Does nothing if it has ended. A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::RunningRoutine> running;
};

/// A function that can wait. It does nothing until `Component::StartRoutine` runs it or another routine awaits it.
/// Take its parameters by value, and do not make one of a lambda that captures: both would dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  struct promise_type {
    /// Hands control back to the routine that awaited this one.
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };
    /// Runs a routine inside this one.
    struct Nested : std::suspend_always {
      Frame inner;
      std::coroutine_handle<> await_suspend(Frame outer);
      void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Pause pause);
    Nested await_transform(Routine&& inner) { return {{}, inner.frame}; }
    std::suspend_always await_transform(RoutineHandle other);

    detail::RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace engine
