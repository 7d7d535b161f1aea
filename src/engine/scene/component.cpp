/*
 * Carries a component through creation, going live and teardown, and hands its routines, delayed
 * calls and deferred destruction to the Scheduler. The flags `created`, `enabled`, `dying` and the
 * node's `active` decide together whether it is live, and RefreshLive turns a change in that
 * answer into OnEnable or OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Component::SetEnabled(bool on) {
  enabled = on;
  RefreshLive();
}

void Component::Create() {
  static std::uint32_t creations = 0;
  if (created || dying || !node->active) return;
  created = true;
  order = ++creations;
  Guarded(this, [&] { OnCreate(); });
}

void Component::RefreshLive() {
  const bool wanted = created && enabled && !dying && node->active;
  if (wanted == live) return;
  // Stored before the callback, so that a SetEnabled(false) inside OnEnable sees a live component
  // and runs OnDisable.
  live = wanted;
  if (live) Scheduler::Get().Enlist(*this);
  Guarded(this, [&] { wanted ? OnEnable() : OnDisable(); });
}

void Component::Teardown() {
  if (dying) return;
  // Set first: it makes RefreshLive want false, so a live component gets OnDisable before
  // OnDestroy.
  dying = true;
  RefreshLive();
  if (created) Guarded(this, [&] { OnDestroy(); });
  StopAllRoutines();
}

void Component::Destroy(float seconds) { Scheduler::Get().DestroyLater({}, this, seconds); }

void Component::DestroyNow() {
  if (dying) return;
  Teardown();
  Retire();
  const auto own = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
  // The object outlives this call in `deadComponents`, since one of its own methods may still be
  // running.
  NodeStore::Get().deadComponents.push_back(std::move(*own));
  node->components.erase(own);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying || !node->active) return {};
  hasRoutines = true;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Scheduler::Get().StopRoutines(*this);
}

void Component::Schedule(float seconds, float period, Method method) {
  hasCalls = true;
  Scheduler::Get().Schedule(*this, seconds, period, method);
}

void Component::Cancel(Method method) {
  if (hasCalls) Scheduler::Get().Cancel(*this, method);
}

bool Component::IsPending(Method method) const { return hasCalls && Scheduler::Get().IsPending(*this, method); }

void EngineComponent::WatchNode() {
  watching = true;
  if (node) node->watched = true;
}

}  // namespace engine
