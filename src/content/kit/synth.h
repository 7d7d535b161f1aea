#pragma once

#include <span>

#include "content/prelude.h"
#include "engine/audio/sound.h"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw };

/// A pitched sound.
struct Tone {
  float At = 0;      // seconds from the start
  float Length = 0;  // seconds; 0 lasts to the end
  float Hz = 440;
  float EndHz = 0;  // glides to this; 0 holds the pitch
  Wave Shape = Wave::Sine;
  float Gain = 1;
  float Attack = 0.004f;  // seconds
  float Decay = 0;        // seconds to fall to about a third; 0 sustains
  float VibratoHz = 0;
  float VibratoDepth = 0;  // share of the pitch
  float LowPass = 0;       // Hz; 0 is open
};

/// Noise in a band of frequencies.
struct Hiss {
  float At = 0;
  float Length = 0;
  float LowHz = 20;
  float HighHz = 10000;
  float EndHighHz = 0;  // the top of the band sweeps to this; 0 holds it
  float Gain = 1;
  float Attack = 0.002f;
  float Decay = 0;
};

/// A sound being mixed. Times wrap round in a loop, so a tail that runs over the end comes back at the start.
class Track {
 public:
  Track(std::span<float> samples, bool loops) : samples(samples), loops(loops) {}

  Track& Add(const Tone& tone);
  Track& Add(const Hiss& hiss);
  /// Adds `signal(seconds)`.
  Track& Add(const std::function<float(float)>& signal);
  /// Multiplies all so far by `gain(seconds)`: a rotor's beat, a swell.
  Track& Shape(const std::function<float(float)>& gain);
  Track& LowPass(float hz);
  /// Soft clipping; about 2 is warm and 6 is harsh.
  Track& Drive(float amount);
  Track& Echo(float delay, float feedback);

  float Length() const { return static_cast<float>(samples.size()) / SoundClip::SampleRate; }
  /// For random details that are the same in every run.
  Dice Luck{7};

 private:
  void Mix(float at, float length, float attack, float decay, const std::function<float(float)>& next);

  std::span<float> samples;
  bool loops;
};

/// A one-shot that peaks at `peak` and ends in silence. Keep the result in a static: it is mixed when first heard.
Sound Synth(float seconds, std::function<void(Track&)> mix, float peak = 0.8f);
/// A loop without a click: sustained tones are tuned to a whole number of cycles, and noise is cross-faded.
Sound SynthLoop(float seconds, std::function<void(Track&)> mix, float peak = 0.7f);
/// The frequency of a note number; 69 is the A of 440 Hz.
float NoteHz(int note);

struct SourceOptions {
  float Volume = 1;
  bool Loop = false;
  bool PlayOnEnable = false;
  float Range = 0;  // metres at which it has faded out; 0 is heard everywhere
};

/// Adds a source to `node` itself.
SoundSource& AddSound(Node& node, Sound clip, const SourceOptions& options = {});

}  // namespace content
