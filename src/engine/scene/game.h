#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Component;

struct GameOptions {
  std::uint64_t Seed = 1;
  /// Background work is awaited and delivered on the next frame, so that a run can be repeated exactly.
  bool Deterministic = true;
  /// Where the user's files live. When empty, preferences stay in memory.
  std::string DataFolder{};
};

/// One run of the engine, from an empty scene to the destruction of its last node. One exists at a time.
/// A test makes one, builds a small stage and calls `Run`.
class Game {
 public:
  /// A longer frame (a stall, a suspend) is delivered as this many seconds.
  static constexpr float LongestFrame = 0.1f;

  explicit Game(GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  static Game& Current();
  /// Whether there is one, for what may also be made without a game: a picture painted beforehand.
  static bool IsRunning();

  /// Everything in a frame but drawing.
  void Frame(float realSeconds = 1.f / 60);
  /// As many frames as fill `realSeconds`.
  void Run(float realSeconds, float framesPerSecond = 60);

  /// Tells the components; on a pause the preferences are flushed afterwards.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void ReportLowMemory();
  /// While something of the platform's covers the game, frames only serve input and the main queue, and no time passes.
  void SetSuspended(bool on);
  bool IsSuspended() const { return suspended; }
  /// Asks the program to end after this frame.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  const GameOptions& Options() const { return options; }
  /// The length of the last frame as it was given, even while suspended.
  float LastFrameLength() const { return lastFrameLength; }
  /// Wall-clock seconds that the physics solver has taken so far, and in how many steps.
  double SolveSeconds() const { return solveSeconds; }
  int StepCount() const { return stepCount; }

 private:
  void RunSteps();
  template <class Call>
  void Broadcast(Call call);

  GameOptions options;
  bool paused = false, suspended = false, quitRequested = false;
  float lastFrameLength = 0;
  double solveSeconds = 0;
  int stepCount = 0;
};

}  // namespace engine
