#pragma once

// Internal to the audio module.

#include "engine/audio/sound.h"
#include "engine/scene/system.h"

namespace engine {

/// One clip being played.
struct SoundSource::Voice {
  Sound clip;
  Ref<SoundSource> source;  // none for a sound left at a point
  bool isOneShot = false, paused = false, ended = false;
  float time = 0;  // seconds into the clip; negative while delayed
  float volumeScale = 1;
  int seeks = 0;

  // What it sounds like in this frame.
  float gain = 0, pitch = 1;
  bool loops = false, held = false, spatial = false;
  Vec3 position;
  float minDistance = 0, maxDistance = 0;
};

/// Advances every voice by the engine's clock and works out how loud it is.
class Mixer : public System {
 public:
  using Voice = SoundSource::Voice;

  std::shared_ptr<Voice> Start(Sound clip, Ref<SoundSource> source);
  void EndFrame() override;

  std::vector<std::shared_ptr<Voice>> voices;
  std::vector<Ref<Listener>> listeners;
  Pose ears;
  bool paused = false;
  float volume = 1;

 private:
  void Advance(Voice& voice) const;
};

}  // namespace engine
