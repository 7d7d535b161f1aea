/*
 * Calls components, routines, timed calls and delayed destructions when their turn comes. A
 * component first passes through the starting list, gets OnStart, and then stays in the phase
 * lists it takes part in until a pass finds it destroyed, not live or without that phase.
 * Callbacks may add or cancel entries while a list is walked, so additions go to the end or to a
 * side list, cancelled items are only marked, and lists shrink after the walk.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

/// Frame times are sums of rounded numbers; a wait must not take an extra frame for that.
constexpr double TimeSlack = 1e-5;

}  // namespace

Scheduler& Scheduler::Get() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Enlist(Component& component) {
  const Entry entry{component.order, component};
  if (!component.started) return starting.push_back(entry);
  // The listed bits keep a component from entering a phase twice when it is enlisted again.
  const auto missing = component.phases & ~component.listed;
  if (missing & Component::StepPhase) step.joining.push_back(entry);
  if (missing & Component::FramePhase) frame.joining.push_back(entry);
  if (missing & Component::LatePhase) late.joining.push_back(entry);
  component.listed |= missing;
}

void Scheduler::RunStarts() {
  // OnStart may create components that need starting too, so this repeats until none are left.
  while (!starting.empty()) {
    for (const Entry& entry : std::exchange(starting, {})) {
      Component* component = entry.component.Get();
      if (!component || !component->live || component->started) continue;
      component->started = true;
      Enlist(*component);
      Guarded(component, [&] { component->OnStart(); });
    }
  }
}

void Scheduler::RunPhase(PhaseList& list, Component::Phase phase, Component::Method callback) {
  RunStarts();
  auto& entries = list.entries;
  if (!list.joining.empty()) {
    // Entries stay sorted by order: 2, 5, 9 joined by 7, 3 becomes 2, 3, 5, 7, 9.
    std::ranges::sort(list.joining, {}, &Entry::order);
    const auto joined = entries.insert(entries.end(), list.joining.begin(), list.joining.end());
    std::ranges::inplace_merge(entries, joined, {}, &Entry::order);
    list.joining.clear();
  }
  std::size_t kept = 0;
  for (const Entry& entry : entries) {
    Component* component = entry.component.Get();
    if (!component) continue;
    if (!component->live || !(component->phases & phase)) {
      // Without clearing the bit, Enlist would take it for listed and never add it back.
      component->listed &= ~phase;
      continue;
    }
    entries[kept++] = entry;
    Guarded(component, [&] { (component->*callback)(); });
  }
  entries.resize(kept);
}

void Scheduler::RunStep() { RunPhase(step, Component::StepPhase, &Component::OnStep); }
void Scheduler::RunFrame() { RunPhase(frame, Component::FramePhase, &Component::OnFrame); }
void Scheduler::RunLateFrame() { RunPhase(late, Component::LatePhase, &Component::OnLateFrame); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<detail::RunningRoutine>(owner, std::move(routine));
  routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->owner == &owner) routines[i]->Stop();
  }
}

void Scheduler::RunRoutines(bool inStep) {
  // The count is fixed first, so a routine started during the pass waits for the next one.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    detail::RunningRoutine& routine = *routines[i];
    if (!routine.ended && routine.IsDue(inStep)) routine.Resume();
  }
  std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::Schedule(Component& owner, float seconds, float period, Component::Method method) {
  calls.push_back({owner, method, Clock::PreciseTime() + seconds, period});
}

void Scheduler::Cancel(const Component& owner, Component::Method method) {
  for (Call& call : calls) {
    // Only emptied, not erased, since RunCalls may be walking the list by index. A null method
    // cancels all of the owner's calls.
    if (call.owner == &owner && (!method || call.method == method)) call.owner = nullptr;
  }
}

bool Scheduler::IsPending(const Component& owner, Component::Method method) const {
  return std::ranges::any_of(calls, [&](const Call& call) { return call.owner == &owner && call.method == method; });
}

void Scheduler::RunCalls() {
  const double now = Clock::PreciseTime();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].due <= now + TimeSlack) due.push_back(i);
  }
  std::ranges::stable_sort(due, {}, [&](std::size_t i) { return calls[i].due; });
  for (const std::size_t i : due) {
    // A copy, because the method may schedule calls and so move the list.
    const Call call = calls[i];
    Component* owner = call.owner.Get();
    if (!owner) continue;
    if (call.period > 0) {
      // Set before the method runs, so that the method can cancel its own repeat. A late call does
      // not pile up: with a period of 0.1, due 5.0 and now 5.35, the next is due at 5.35, not 5.1.
      calls[i].due = std::max(call.due + call.period, now);
    } else {
      calls[i].owner = nullptr;
    }
    Guarded(owner, [&] { (owner->*call.method)(); });
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

void Scheduler::DestroyLater(Ref<Node> node, Ref<Component> component, float seconds) {
  dooms.push_back({node, component, Clock::PreciseTime() + seconds});
}

void Scheduler::RunDestructions() {
  for (std::size_t i = 0; i < dooms.size(); ++i) {
    const Doom doom = dooms[i];
    if (doom.due > Clock::PreciseTime() + TimeSlack) continue;
    if (doom.node) doom.node->DestroyNow();
    if (doom.component) doom.component->DestroyNow();
  }
  // Also drops entries whose target went some other way before its time.
  std::erase_if(dooms, [](const Doom& doom) { return !doom.node && !doom.component; });
}

void Scheduler::RecordMotion(bool beforeStep) {
  auto& nodes = NodeStore::Get().interpolated;
  std::erase_if(nodes, [](const Ref<Node>& node) { return !node || !node->motion; });
  for (const Ref<Node>& node : nodes) {
    // Before the step both poses are made equal, so only a change made in the step opens a gap to
    // blend.
    node->motion->after = node->local;
    if (beforeStep) node->motion->before = node->local;
  }
}

namespace detail {

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost->frame) {
  innermost.promise().running = this;
}

void RunningRoutine::Resume() {
  const Component* component = owner.Get();
  executing = true;
  innermost.resume();
  executing = false;
  if (outermost->frame.done()) {
    ended = true;
    if (const auto error = outermost->frame.promise().error) Guarded(component, [&] { std::rethrow_exception(error); });
  }
  if (ended) outermost.reset();
}

void RunningRoutine::Stop() {
  ended = true;
  // A running coroutine frame must not be destroyed; Resume does it once the routine has
  // suspended.
  if (!executing) outermost.reset();
}

bool RunningRoutine::IsDue(bool inStep) const {
  // Step waits end only in the pass within a physics step, and the other kinds only outside it.
  if (inStep) return waitsFor == Pause::Kind::Step;
  switch (waitsFor) {
    case Pause::Kind::Frames: return Clock::FrameCount() >= due;
    // The frame check makes Wait(0) last until the next frame.
    case Pause::Kind::GameTime: return Clock::FrameCount() > pausedInFrame && Clock::PreciseTime() + TimeSlack >= due;
    case Pause::Kind::RealTime:
      return Clock::FrameCount() > pausedInFrame && Clock::PreciseRealTime() + TimeSlack >= due;
    case Pause::Kind::Condition: return !awaited.IsRunning();
    case Pause::Kind::Step: break;
  }
  return false;
}

}  // namespace detail

}  // namespace engine
