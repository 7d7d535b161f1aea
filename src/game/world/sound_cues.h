#pragma once

#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

/// Lets the sound source of its node play through a pause, unless all sound is muted.
class AudioIgnorePause : public Component {
  void OnCreate() override;
};

class AudioPlayDelayed : public Component {
 public:
  float delay = 0;  // seconds

 private:
  void OnStart() override;
};

/// Plays one sound and joins another to its end.
class PlaySoundsSliced : public Component {
 public:
  Ref<SoundSource> audio1, audio2;

 private:
  void OnStart() override;
};

}  // namespace game
