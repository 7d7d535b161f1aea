/*
 * Sets how sound sources start and whether they heed a pause, once per component.
 */
#include "game/world/sound_cues.h"

#include "engine/audio/sound.h"
#include "game/core/config.h"

namespace game {

void AudioIgnorePause::OnCreate() { Object().Get<SoundSource>()->IgnoreListenerPause = !Config::muteAll; }

void AudioPlayDelayed::OnStart() { Object().Get<SoundSource>()->PlayDelayed(delay); }

void PlaySoundsSliced::OnStart() {
  constexpr float Overlap = 0.1f;  // seconds
  audio1->Play();
  // A first clip of 10 s starts the second at 9.9 s, which hides the seam.
  audio2->PlayDelayed(audio1->Clip->Length() - Overlap);
}

}  // namespace game
