/*
 * Switches time and sound together and respects muting whenever sound resumes; LeaveFor also
 * resets the step and saves before loading, so a freeze is not carried into the next scene.
 */
#include "game/core/scene_flow.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "game/core/config.h"

namespace game {

void ResumeSound() {
  if (!Config::muteAll) Listener::SetPaused(false);
}

void FreezeGame(bool frozen) {
  Clock::SetScale(frozen ? 0 : 1);
  Listener::SetPaused(frozen || Config::muteAll);
}

void LeaveFor(std::string_view scene) {
  FreezeGame(false);
  Clock::SetStep(Clock::DefaultStep);
  Preferences::Save();
  Scenes::Load(scene);
}

}  // namespace game
