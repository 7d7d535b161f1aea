#pragma once

// Internal to the scene module: who is called when, and who owns the nodes.

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

namespace detail {

/// A started routine, with the chain of routines that it awaits.
struct RunningRoutine {
  RunningRoutine(Component& owner, Routine routine);

  void Resume();
  void Stop();
  bool IsDue(bool inStep) const;

  Ref<Component> owner;
  std::optional<Routine> outermost;
  Routine::Frame innermost;
  Pause::Kind waitsFor = Pause::Kind::Frames;
  double due = 0;
  int pausedInFrame = 0;
  RoutineHandle awaited;
  bool executing = false, ended = false;
};

}  // namespace detail

/// Owns the nodes at the top of the scene, and the remains of destroyed objects until the frame's end.
class NodeStore {
 public:
  static NodeStore& Get();
  /// A node that stays asleep until `Wake`.
  static Node& Begin(std::string name);
  /// Activates the nodes together: all are created before any is enabled.
  static void Wake(const std::vector<Node*>& nodes);
  /// Takes the children off a sleeping node, puts them at the top of the scene and wakes them.
  static void WakeChildrenAsRoots(Node& holder);

  void DestroyScene(bool keptOnesToo);
  void Sweep();

  std::vector<Node*> roots;
  std::vector<Ref<Node>> interpolated;
  std::vector<Node*> deadNodes;
  std::vector<std::unique_ptr<Component>> deadComponents;
};

/// The lists of who takes part in each phase of a frame, and everything that waits for a time.
class Scheduler {
 public:
  static Scheduler& Get();

  void Enlist(Component& component);
  void RunStarts();
  void RunStep();
  void RunFrame();
  void RunLateFrame();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void RunRoutines(bool inStep);

  void Schedule(Component& owner, float seconds, float period, Component::Method method);
  void Cancel(const Component& owner, Component::Method method);
  bool IsPending(const Component& owner, Component::Method method) const;
  void RunCalls();

  void DestroyLater(Ref<Node> node, Ref<Component> component, float seconds);
  void RunDestructions();

  /// Keeps the poses of the interpolated nodes from before or after a physics step.
  void RecordMotion(bool beforeStep);

 private:
  struct Entry {
    std::uint32_t order;
    Ref<Component> component;
  };
  struct PhaseList {
    std::vector<Entry> entries, joining;
  };
  struct Call {
    Ref<Component> owner;
    Component::Method method;
    double due;
    float period;
  };
  struct Doom {
    Ref<Node> node;
    Ref<Component> component;
    double due;
  };

  void RunPhase(PhaseList& list, Component::Phase phase, Component::Method callback);

  PhaseList step, frame, late;
  std::vector<Entry> starting;
  std::vector<std::shared_ptr<detail::RunningRoutine>> routines;
  std::vector<Call> calls;
  std::vector<Doom> dooms;
};

/// Switches scenes at the start of a frame.
class SceneLoader {
 public:
  static void Update();
};

namespace detail {
/// Runs what was posted before this call; first waits for the workers if the game is deterministic.
void DrainMainQueue(bool awaitWorkers);
/// Waits for the workers and drops what was posted.
void AbandonBackgroundWork();
}  // namespace detail

}  // namespace engine
