#include "content/kit/synth.h"

#include <mutex>

namespace content {
namespace {

constexpr float Rate = SoundClip::SampleRate;
constexpr float Release = 0.008f;   // seconds in which a note lets go
constexpr float LoopBlend = 0.05f;  // seconds over which sustained noise meets its own start

/// Two gentle poles in a row.
class Smoother {
 public:
  float Next(float input, float hz) {
    const float k = Min(2 * Pi * hz / (Rate + Pi * hz), 1);
    first += (input - first) * k;
    return second += (first - second) * k;
  }

 private:
  float first = 0, second = 0;
};

/// One cycle of a wave drawn from its sines, none above `top` Hz once the wave is `hz` high: drawn sample by sample, a
/// sharp wave would fold its partials above half the rate back into the band. The partials fade out over the last fifth
/// below the top rather than stop. A saw goes from -1 to 1, a square between ±0.7 and a triangle from -1 to 1.
std::vector<float> Cycle(Wave shape, double hz, double top, int size) {
  using std::numbers::pi;
  const int step = shape == Wave::Saw ? 1 : 2;
  std::vector<double> sum(size + 1);
  for (int k = 1; k * hz < top; k += step) {
    double amplitude = std::min((top - k * hz) / (0.2 * top), 1.0);
    switch (shape) {
      case Wave::Saw: amplitude *= -2 / pi / k; break;
      case Wave::Square: amplitude *= 0.7 * 4 / pi / k; break;
      case Wave::Triangle: amplitude *= (k % 4 == 1 ? 8 : -8) / (pi * pi * k * k); break;
      case Wave::Sine: break;
    }
    // sin(k x) across the cycle, each from the two before it.
    const double angle = 2 * pi * k / size, twice = 2 * std::cos(angle);
    double before = 0, now = 0;
    for (int i = 0; i <= size; ++i) {
      sum[i] += amplitude * now;
      const double next = i == 0 ? std::sin(angle) : twice * now - before;
      before = now, now = next;
    }
  }
  return {sum.begin(), sum.end()};
}

/// A sharp wave read from cycles drawn for a ladder of pitches, a quarter of an octave apart. Between two rungs it
/// blends the cycles of both, each drawn for the pitch of the rung above, so that no partial comes above the top and
/// none appears or goes at once as the pitch glides.
class Ladder {
 public:
  float At(Wave shape, float phase, float hz) {
    if (!(hz > 0)) return 0;
    const float rung = Max(std::log2(hz / LowestHz) * RungsPerOctave, 0);
    const int below = static_cast<int>(rung);
    if (below + 1 >= Rungs) return 0;
    const float share = rung - static_cast<float>(below);
    return Lerp(Read(shape, below, phase), Read(shape, below + 1, phase), share);
  }

 private:
  static constexpr float LowestHz = 16;
  static constexpr int RungsPerOctave = 4, Rungs = 4 * 10, Size = 4096;
  static constexpr double Top = 0.95 * Rate / 2;

  float Read(Wave shape, int rung, float phase) {
    const int wave = static_cast<int>(shape) - 1;
    std::call_once(drawn[wave][rung], [&] {
      cycles[wave][rung] = Cycle(shape, LowestHz * std::exp2((rung + 1.0) / RungsPerOctave), Top, Size);
    });
    const std::vector<float>& cycle = cycles[wave][rung];
    const float at = phase * Size;
    const int i = std::clamp(static_cast<int>(at), 0, Size - 1);
    return cycle[i] + (cycle[i + 1] - cycle[i]) * (at - static_cast<float>(i));
  }

  std::once_flag drawn[3][Rungs];
  std::vector<float> cycles[3][Rungs];
};

float WaveAt(Wave shape, float phase, float hz) {
  static Ladder ladder;
  return shape == Wave::Sine ? std::sin(2 * Pi * phase) : ladder.At(shape, phase, hz);
}

float Glide(float from, float to, float share) { return to > 0 ? from * std::pow(to / from, Clamp01(share)) : from; }

/// Runs a filter over the samples; round a loop twice, so that it enters the start as it leaves the end.
template <class Filter>
void Apply(std::span<float> samples, bool loops, Filter filter) {
  if (loops) std::ranges::for_each(samples, std::ref(filter));
  for (float& sample : samples) sample = filter(sample);
}

Sound Make(float seconds, bool loops, std::function<void(Track&)> mix, float peak) {
  return std::make_shared<SoundClip>(seconds, [=](std::span<float> samples) {
    Track track(samples, loops);
    mix(track);
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = Max(loudest, Abs(sample));
    const float fade = Min(0.05f, seconds / 4) * Rate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] *= peak / loudest * (loops ? 1 : Clamp01((samples.size() - 1 - i) / fade));
    }
  });
}

}  // namespace

void Track::Mix(float at, float length, float attack, float decay, const std::function<float(float)>& next) {
  const int size = static_cast<int>(samples.size());
  if (loops && length == 0 && decay == 0) {
    const int blend = std::min(RoundToInt(LoopBlend * Rate), size);
    for (int i = 0; i < size + blend; ++i) {
      const float weight = i < size ? Clamp01(static_cast<float>(i) / blend) : 1 - static_cast<float>(i - size) / blend;
      samples[i % size] += next(i / Rate) * weight;
    }
    return;
  }
  if (length == 0) length = loops ? Length() : Length() - at;
  if (decay > 0) length = Min(length, attack + decay * 8);
  const int first = RoundToInt(at * Rate), count = RoundToInt(length * Rate);
  const float fall = decay > 0 ? std::exp(-1 / (decay * Rate)) : 1;
  float level = 1;
  for (int i = 0; i < count && (loops || first + i < size); ++i, level *= fall) {
    const float time = i / Rate;
    samples[(first + i) % size] +=
        next(time) * level * Clamp01(time / Max(attack, 1e-4f)) * Clamp01((length - time) / Release);
  }
}

Track& Track::Add(const Tone& wanted) {
  Tone tone = wanted;
  const float length = tone.Length > 0 ? tone.Length : Length() - tone.At;
  if (loops && tone.Length == 0) {
    tone.Hz = Max(Round(tone.Hz * Length()), 1) / Length();
    tone.VibratoHz = Round(tone.VibratoHz * Length()) / Length();
  }
  float phase = 0;
  Smoother smoother;
  Mix(tone.At, tone.Length, tone.Attack, tone.Decay, [&](float time) {
    float hz = Glide(tone.Hz, tone.EndHz, time / length);
    if (tone.VibratoDepth != 0) hz *= 1 + tone.VibratoDepth * std::sin(2 * Pi * tone.VibratoHz * time);
    const float value = WaveAt(tone.Shape, phase, hz);
    phase = Repeat(phase + hz / Rate, 1);
    return (tone.LowPass > 0 ? smoother.Next(value, tone.LowPass) : value) * tone.Gain;
  });
  return *this;
}

Track& Track::Add(const Hiss& hiss) {
  const float length = hiss.Length > 0 ? hiss.Length : Length() - hiss.At;
  Smoother top, bottom;
  Mix(hiss.At, hiss.Length, hiss.Attack, hiss.Decay, [&](float time) {
    const float highHz = Glide(hiss.HighHz, hiss.EndHighHz, time / length);
    const float value = top.Next(Luck.Range(-1, 1), highHz);
    // A narrow band passes less of the noise; this keeps `Gain` near what one hears.
    return (value - bottom.Next(value, hiss.LowHz)) * hiss.Gain * std::sqrt(Rate / (4 * highHz + 100));
  });
  return *this;
}

Track& Track::Add(const std::function<float(float)>& signal) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += signal(i / Rate);
  return *this;
}

Track& Track::Shape(const std::function<float(float)>& gain) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(i / Rate);
  return *this;
}

Track& Track::LowPass(float hz) {
  Apply(samples, loops, [hz, smoother = Smoother()](float sample) mutable { return smoother.Next(sample, hz); });
  return *this;
}

Track& Track::Drive(float amount) {
  for (float& sample : samples) sample = std::tanh(sample * amount);
  return *this;
}

Track& Track::Echo(float delay, float feedback) {
  std::vector<float> line(std::max(RoundToInt(delay * Rate), 1));
  std::size_t next = 0;
  Apply(samples, loops, [&](float sample) {
    float& stored = line[next++ % line.size()];
    return stored = sample + stored * feedback;
  });
  return *this;
}

Sound Synth(float seconds, std::function<void(Track&)> mix, float peak) {
  return Make(seconds, false, std::move(mix), peak);
}

Sound SynthLoop(float seconds, std::function<void(Track&)> mix, float peak) {
  return Make(seconds, true, std::move(mix), peak);
}

float NoteHz(int note) { return 440 * std::exp2((note - 69) / 12.f); }

SoundSource& AddSound(Node& node, Sound clip, const SourceOptions& options) {
  auto& source = node.Add<SoundSource>();
  source.Clip = std::move(clip);
  source.Volume = options.Volume;
  source.Loop = options.Loop;
  source.PlayOnEnable = options.PlayOnEnable;
  source.Spatial = options.Range > 0;
  source.MinDistance = options.Range / 12;
  source.MaxDistance = options.Range;
  if (source.PlayOnEnable) source.Play();
  return source;
}

}  // namespace content
