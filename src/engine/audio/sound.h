#pragma once

#include <span>

#include "engine/scene/node.h"

namespace engine {

/// A mono recording. Its samples are only made when somebody first needs to hear them.
class SoundClip {
 public:
  static constexpr int SampleRate = 22050;

  /// `paint` fills a silent buffer of that length with samples from -1 to 1.
  SoundClip(float seconds, std::function<void(std::span<float>)> paint) : length(seconds), paint(std::move(paint)) {}

  float Length() const { return length; }
  std::vector<float> Render() const;

 private:
  float length;
  std::function<void(std::span<float>)> paint;
};

using Sound = std::shared_ptr<const SoundClip>;

/// Plays clips, flat or from its node's place. Its state follows the engine's real time, so that it is the same with
/// and without a sound device. It falls silent when disabled or deactivated, and cannot start while it is.
class SoundSource : public EngineComponent {
 public:
  Sound Clip;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;
  bool Mute = false;
  bool PlayOnEnable = false;
  bool IgnoreListenerPause = false;
  /// A spatial sound is at full volume within `MinDistance` and fades linearly to silence at `MaxDistance`.
  bool Spatial = false;
  float MinDistance = 5;    // metres
  float MaxDistance = 100;  // metres

  /// From the start, or from where it was paused or put by `Seek`.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Plays another clip over whatever is playing.
  void PlayOneShot(Sound clip, float volumeScale = 1);
  void Pause();
  void Resume();
  /// Also ends its one-shots.
  void Stop();
  bool IsPlaying() const;
  /// The position in `Clip`, in seconds.
  float Time() const;
  void Seek(float seconds);

 private:
  friend class Mixer;
  struct Voice;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<Voice> voice;
  std::vector<std::weak_ptr<Voice>> oneShots;
  float startTime = 0;
};

/// The ears. The one enabled last hears; put it on each camera.
class Listener : public EngineComponent {
 public:
  /// Holds every source but those with `IgnoreListenerPause`.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static void SetVolume(float volume);

 private:
  void OnEnable() override;
};

/// A spatial one-shot that outlives whatever caused it.
void PlaySoundAt(Sound clip, Vec3 position, float volume = 1, float maxDistance = 150);

}  // namespace engine
