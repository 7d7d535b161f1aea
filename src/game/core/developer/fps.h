#pragma once

#include "game/core/config.h"

namespace game {

/// Offers lower graphics when the frame rate stays low, and shows the rate to developers.
class Fps : public Component {
 public:
  Ref<Label> txtFPS;
  float constLowFps = 24;
  float constFpsSampleInterval = 5;  // seconds
  int samplesBelowThresholdToTrigger = 3;

  void ShowCheckFpsDialog();
  void HideCheckFpsDialog();
  void onClick_FpsIncreasePerf();
  void onClick_FpsNo();

 private:
  struct Sample {
    float seconds = 0;
    int frames = 0;

    /// Counts this frame. Once `length` is full it gives the rate and starts again.
    std::optional<float> Add(float length);
  };

  void OnStart() override;
  void OnFrame() override;
  void CheckRate();

  Sample check, display;
  int samplesInRowBelowFpsThreshold = 0;
};

}  // namespace game
