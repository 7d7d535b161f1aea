/*
 * Moves control between nested routines and records what the running one waits for. The routines
 * of one await chain share a RunningRoutine, whose innermost frame is the one that gets resumed;
 * awaiting a routine makes it innermost, and its end gives the place back to the caller.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() {
  if (const auto routine = running.lock()) routine->Stop();
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no caller, so control returns to whoever called Resume.
  if (!promise.caller) return std::noop_coroutine();
  return promise.running->innermost = promise.caller;
}

std::coroutine_handle<> Routine::promise_type::Nested::await_suspend(Frame outer) {
  inner.promise().caller = outer;
  inner.promise().running = outer.promise().running;
  return inner.promise().running->innermost = inner;
}

void Routine::promise_type::Nested::await_resume() const {
  // An inner routine's exception surfaces at the co_await, where the outer one can catch it.
  if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(Pause pause) {
  running->waitsFor = pause.What;
  running->pausedInFrame = Clock::FrameCount();
  switch (pause.What) {
    case Pause::Kind::GameTime: running->due = Clock::PreciseTime() + pause.Amount; break;
    case Pause::Kind::RealTime: running->due = Clock::PreciseRealTime() + pause.Amount; break;
    // At frame 100 both WaitFrames(0) and WaitFrames(1) give 101.
    default: running->due = Clock::FrameCount() + std::max(pause.Amount, 1.0);
  }
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  running->waitsFor = Pause::Kind::Condition;
  running->awaited = std::move(other);
  return {};
}

}  // namespace engine
