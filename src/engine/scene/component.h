#pragma once

#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Node;
struct Contact;

/// What happened to a node that a component watches.
enum class NodeChange { Pose, Parent, Layer };

/// A piece of behaviour on a node. Override the callbacks it needs; those it leaves alone cost nothing.
class Component : public Referable {
 public:
  Component() = default;
  virtual ~Component() = default;

  /// The node that carries this component.
  Node& Object() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, and on a node that is active with all its ancestors.
  bool IsLive() const { return live; }
  bool IsCreated() const { return created; }

  /// Removes the component at the frame's end, or after `seconds` of game time.
  void Destroy(float seconds = 0);
  void DestroyNow();

  /// Runs `routine` at once, up to its first wait. It ends when the node is deactivated, and never starts on an
  /// inactive one. Disabling the component does not stop it.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls a member function after `seconds` of game time, even if disabled or inactive by then.
  template <class T>
  void CallAfter(float seconds, void (T::*method)()) {
    Schedule(seconds, 0, static_cast<Method>(method));
  }
  template <class T>
  void CallRepeating(float firstAfter, float period, void (T::*method)()) {
    Schedule(firstAfter, period, static_cast<Method>(method));
  }
  template <class T>
  void CancelCall(void (T::*method)()) {
    Cancel(static_cast<Method>(method));
  }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return IsPending(static_cast<Method>(method));
  }
  void CancelAllCalls() { Cancel(nullptr); }

 protected:
  /// Once, when the node is first active, even if the component is disabled. The builder has set its fields.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, when first live: after every creation and before its first frame or step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  /// Contacts and triggers reach the components on the collider's node and on its body's node, disabled ones too.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(const Collider&) {}
  virtual void OnTriggerStay(const Collider&) {}
  virtual void OnTriggerExit(const Collider&) {}

  /// These reach every created component on an active node.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnLowMemory() {}
  virtual void OnAppQuit() {}

 private:
  friend class Node;
  friend class Game;
  friend class Scheduler;
  friend class EngineComponent;
  friend struct PhysicsCallbacks;
  using Method = void (Component::*)();
  enum Phase : std::uint8_t { StepPhase = 1, FramePhase = 2, LatePhase = 4 };

  // The defaults take the component off that phase's list.
  virtual void OnStep() { phases &= ~StepPhase; }
  virtual void OnFrame() { phases &= ~FramePhase; }
  virtual void OnLateFrame() { phases &= ~LatePhase; }
  /// As soon as it has its node, before the builder sets its fields.
  virtual void OnAttach() {}
  /// After `EngineComponent::WatchNode`.
  virtual void OnNodeChanged(NodeChange) {}

  void Schedule(float seconds, float period, Method method);
  void Cancel(Method method);
  bool IsPending(Method method) const;
  void Create();
  void RefreshLive();
  void Teardown();

  Node* node = nullptr;
  std::uint32_t order = 0;  // rank of creation, which is the order within each phase
  std::uint8_t phases = StepPhase | FramePhase | LatePhase;
  std::uint8_t listed = 0;  // the phases whose lists hold it now
  bool enabled = true, live = false, created = false, started = false, dying = false;
  bool early = false, watching = false, hasRoutines = false, hasCalls = false;
};

/// The base of the engine's own components. When a tree is activated they are created and enabled before all others,
/// so that a body, a sound or a view already works inside a game component's `OnCreate`.
class EngineComponent : public Component {
 protected:
  EngineComponent() { early = true; }

  /// Asks for `OnNodeChanged` when the node or an ancestor moves or gets another parent, or the node another layer.
  /// A move is reported once, until the node's world pose is read again; do not read it inside the callback.
  void WatchNode();
};

/// The physics' way in to the protected callbacks: `(component.*PhysicsCallbacks::TriggerEnter)(other)`.
struct PhysicsCallbacks {
  static constexpr auto ContactBegin = &Component::OnContactBegin;
  static constexpr auto ContactStay = &Component::OnContactStay;
  static constexpr auto ContactEnd = &Component::OnContactEnd;
  static constexpr auto TriggerEnter = &Component::OnTriggerEnter;
  static constexpr auto TriggerStay = &Component::OnTriggerStay;
  static constexpr auto TriggerExit = &Component::OnTriggerExit;
};

}  // namespace engine
