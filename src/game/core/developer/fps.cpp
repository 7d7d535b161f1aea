/*
 * Measures the frame rate in two independent samples, one for the label and one that looks for a
 * lasting low rate during play. When the low rate lasts, the game is frozen behind a dialog, and
 * either answer closes it and unfreezes the game.
 */
#include "game/core/developer/fps.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/scene_flow.h"
#include "game/world/manage_quality.h"

namespace game {

std::optional<float> Fps::Sample::Add(float length) {
  // Dividing by the time really gathered, not by `length`, keeps the rate right when the last
  // frame overshoots: 26 frames in 1.04 seconds give 25.
  seconds += Clock::RealDelta();
  ++frames;
  if (seconds < length) return {};
  return std::exchange(frames, 0) / std::exchange(seconds, 0);
}

void Fps::OnStart() { txtFPS->Object().SetActive(Config::DEBUG || Config::FPS_SHOW); }

void Fps::OnFrame() {
  const Ref<AirplaneMaps> maps = Config::MyAirplaneMaps;
  // Low is the setting the dialog offers, so at Low there is nothing to check.
  if (Config::checkLowFps && Config::Quality != QualityEnum::Low && Config::Step == GameStepEnum::Playing && maps &&
      maps->hasSpawnedMapObjects())
    CheckRate();
  if (!Config::DEBUG && !Config::FPS_SHOW) return;
  if (const auto rate = display.Add(1)) txtFPS->Text = Format("FPS: {}", RoundToInt(*rate));
}

void Fps::CheckRate() {
  const auto rate = check.Add(constFpsSampleInterval);
  if (!rate) return;
  // One sample at or above the threshold clears the run. With the defaults it takes three samples
  // of 5 seconds, all below 24.
  samplesInRowBelowFpsThreshold = *rate < constLowFps ? samplesInRowBelowFpsThreshold + 1 : 0;
  if (samplesInRowBelowFpsThreshold < samplesBelowThresholdToTrigger) return;
  // Cleared before the dialog opens, so OnFrame stops sampling for it.
  Config::checkLowFps = false;
  Preferences::SetInt("checklowfps", Preferences::GetInt("checklowfps") + 1);
  Preferences::Save();
  ShowCheckFpsDialog();
}

void Fps::ShowCheckFpsDialog() {
  Config::Step = GameStepEnum::LowFps;
  Config::MyManageDialog->showPauseLowFps(true);
  FreezeGame(true);
}

void Fps::HideCheckFpsDialog() {
  Config::Step = GameStepEnum::Ready;
  Config::MyManageDialog->showPauseLowFps(false);
  FreezeGame(false);
}

void Fps::onClick_FpsIncreasePerf() {
  Config::Quality = QualityEnum::Low;
  Config::MyQuality->SetQuality(0, false, false);
  // Kept, as the pause dialog keeps its choice, or the next launch would be as slow and ask again.
  Preferences::SetInt("quality", static_cast<int>(Config::Quality));
  Preferences::Save();
  HideCheckFpsDialog();
}

void Fps::onClick_FpsNo() { HideCheckFpsDialog(); }

}  // namespace game
