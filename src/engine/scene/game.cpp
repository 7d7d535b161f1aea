/*
 * Drives one run of the engine: the Game constructor resets the shared state, Frame advances it
 * and the destructor takes it down. A frame moves the clock, delivers queued work and input, and
 * then, unless suspended, runs the fixed steps that are due, the frame callbacks, delayed calls,
 * routines and destructions. Singletons and their systems live in lists outside the Game, so they
 * are cleared at both ends of a run.
 */
#include "engine/scene/game.h"

#include <chrono>

#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

struct Singleton {
  std::shared_ptr<void> object;
  void** slot;
};

Game* current = nullptr;
std::vector<Singleton> singletons;
std::vector<System*> systems;

std::vector<void (*)()>& ResetHooks() {
  // A local static exists from its first use, so ResetHook objects in other files can register
  // during static initialisation, in whatever order that happens.
  static std::vector<void (*)()> hooks;
  return hooks;
}

void DestroySingletons() {
  // These are plain pointers into the singletons, so they go before the objects do.
  systems.clear();
  while (!singletons.empty()) {
    // The latest goes first and leaves the list before it is destroyed, so a destructor can still
    // use older singletons or adopt a new one, which the loop then takes too.
    Singleton last = std::move(singletons.back());
    singletons.pop_back();
    last.object.reset();
    *last.slot = nullptr;
  }
  // A singleton adopted during the loop may have added its system again.
  systems.clear();
}

void RunSystems(void (System::*turn)()) {
  // Goes by index because a turn may adopt a singleton and grow the list; the new system then gets
  // its turn in the same pass.
  for (std::size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { (systems[i]->*turn)(); });
}

}  // namespace

void detail::AdoptSingleton(std::shared_ptr<void> object, System* system, void** slot) {
  *slot = object.get();
  singletons.push_back({std::move(object), slot});
  if (system) systems.push_back(system);
}

ResetHook::ResetHook(void (*reset)()) { ResetHooks().push_back(reset); }

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)) {
  DestroySingletons();
  current = this;
  Clock::state = Clock::Start;
  Streams::Seed(options.Seed);
  for (const auto reset : ResetHooks()) reset();
}

Game::~Game() {
  Broadcast([](Component& component) { component.OnAppQuit(); });
  // The scene goes while the scheduler still works, and before the save, so that preferences
  // written in OnDestroy are kept.
  NodeStore::Get().DestroyScene(true);
  Preferences::Save();
  Scheduler::Get() = {};
  NodeStore::Get().Sweep();
  NodeStore::Get() = {};
  detail::AbandonBackgroundWork();
  DestroySingletons();
  current = nullptr;
}

bool Game::IsRunning() { return current != nullptr; }

Game& Game::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

void Game::Frame(float realSeconds) {
  lastFrameLength = Clamp(realSeconds, 0, LongestFrame);
  Clock::State& clock = Clock::state;
  clock.realDelta = suspended ? 0 : lastFrameLength;
  clock.delta = clock.realDelta * clock.scale;
  clock.realTime += clock.realDelta;
  clock.time += clock.delta;
  if (!suspended) ++clock.frame;

  detail::DrainMainQueue(options.Deterministic);
  if (!suspended) SceneLoader::Update();
  Scheduler& scheduler = Scheduler::Get();
  scheduler.RunStarts();
  World<InputState>().BeginFrame(lastFrameLength);
  RunSystems(&System::BeginFrame);
  if (!suspended) {
    RunSteps();
    scheduler.RunFrame();
    // A second time, for components that went live during the steps or the frame callbacks.
    scheduler.RunStarts();
    scheduler.RunCalls();
    scheduler.RunRoutines(false);
    RunSystems(&System::Animate);
    scheduler.RunLateFrame();
    scheduler.RunDestructions();
  }
  RunSystems(&System::EndFrame);
  NodeStore::Get().Sweep();
}

void Game::RunSteps() {
  Clock::State& clock = Clock::state;
  Scheduler& scheduler = Scheduler::Get();
  constexpr double Slack = 1e-6;
  // Runs the steps that game time has reached: with a step of 0.02 and `stepTime` 0, a time of
  // 0.05 gives steps at 0.02 and 0.04. The slack keeps rounding from putting off a step that is
  // just due. The scale is read again each time, so a callback that sets it to 0 stops the rest.
  while (clock.scale > 0 && clock.stepTime + clock.step <= clock.time + Slack) {
    clock.stepTime += clock.step;
    clock.inStep = true;
    scheduler.RecordMotion(true);
    scheduler.RunStep();
    const auto begin = std::chrono::steady_clock::now();
    RunSystems(&System::Solve);
    solveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++stepCount;
    scheduler.RunRoutines(true);
    scheduler.RecordMotion(false);
    World<InputState>().EndStep();
    clock.inStep = false;
  }
}

void Game::Run(float realSeconds, float framesPerSecond) {
  // Half a second at 60 gives 30 frames. Below 10 frames per second, Frame shortens each one to
  // LongestFrame.
  for (int frames = RoundToInt(realSeconds * framesPerSecond); frames > 0; --frames) Frame(1 / framesPerSecond);
}

template <class Call>
void Game::Broadcast(Call call) {
  for (const Ref<Node>& root : Node::Roots()) {
    if (!root) continue;
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Search::ActiveOnly)) {
      // Checked again for each component, because an earlier callback may have destroyed it or
      // deactivated its node.
      if (component && component->created && component->Object().IsActive()) {
        Guarded(component.Get(), [&] { call(*component); });
      }
    }
  }
}

void Game::SetPaused(bool on) {
  if (std::exchange(paused, on) == on) return;
  Broadcast([&](Component& component) { component.OnAppPause(on); });
  if (on) Preferences::Save();
}

void Game::SetFocused(bool focused) {
  Broadcast([&](Component& component) { component.OnAppFocus(focused); });
}

void Game::ReportLowMemory() {
  Broadcast([](Component& component) { component.OnLowMemory(); });
}

void Game::SetSuspended(bool on) {
  suspended = on;
  SetPaused(on);
}

}  // namespace engine
