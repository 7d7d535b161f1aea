#pragma once

namespace engine {

/// Game time and real time, in seconds. Real time is the sum of the frames' lengths: it ignores the time scale, and in
/// a simulation it is as virtual as game time.
class Clock {
 public:
  static constexpr float DefaultStep = 0.02f;

  /// Game time since the game began; inside a physics step, that step's time.
  static float Time() { return static_cast<float>(PreciseTime()); }
  static double PreciseTime() { return state.inStep ? state.stepTime : state.time; }
  static float RealTime() { return static_cast<float>(state.realTime); }
  static double PreciseRealTime() { return state.realTime; }
  static float TimeSinceSceneLoad() { return static_cast<float>(state.time - state.sceneStart); }
  /// The frame time; inside a physics step or a contact, the step.
  static float Delta() { return state.inStep ? state.step : state.delta; }
  /// The unscaled frame time; inside a physics step or a contact, the step's real length.
  static float RealDelta() { return state.inStep && state.scale > 0 ? state.step / state.scale : state.realDelta; }
  static int FrameCount() { return state.frame; }
  static bool InStep() { return state.inStep; }

  /// At 0 frames still run and physics does not.
  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }
  /// The length of a physics step in game time.
  static float Step() { return state.step; }
  static void SetStep(float step) { state.step = step > ShortestStep ? step : ShortestStep; }
  /// How far the frame lies past the last physics step, 0 to 1 of a step.
  static float StepBlend() { return static_cast<float>((state.time - state.stepTime) / state.step); }

 private:
  friend class Game;
  friend class SceneLoader;
  static constexpr float ShortestStep = 0.001f;

  struct State {
    double time, stepTime, realTime, sceneStart;
    float delta, realDelta, scale, step;
    int frame;
    bool inStep;
  };
  static constexpr State Start{0, 0, 0, 0, 0, 0, 1, DefaultStep, 0, false};
  static inline State state = Start;
};

}  // namespace engine
