#include "content/kit/synth.h"

#include <gtest/gtest.h>

#include "content/vehicles/vehicle_sounds.h"

namespace content {
namespace {

constexpr double Rate = SoundClip::SampleRate;

/// A stretch of samples, windowed (Hann) unless it repeats itself, and its power in whole-cycle bins.
class Spectrum {
 public:
  Spectrum(std::span<const float> samples, bool periodic) : samples(samples.size()), n(samples.size()) {
    for (std::size_t i = 0; i < n; ++i)
      this->samples[i] = samples[i] * (periodic ? 1 : 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
  }

  double Bin(std::size_t bin) const {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double angle = 2 * std::numbers::pi * static_cast<double>((bin * i) % n) / n;
      re += samples[i] * std::cos(angle);
      im -= samples[i] * std::sin(angle);
    }
    return (bin == 0 || 2 * bin == n ? 1 : 2) * (re * re + im * im);
  }
  /// The sum of all bins but the constant one, by Parseval's theorem.
  double Whole() const {
    double sum = 0, mean = 0;
    for (const double sample : samples) sum += sample * sample, mean += sample;
    return n * sum - mean * mean;
  }
  std::size_t BinOf(double hz) const { return static_cast<std::size_t>(std::ceil(hz * n / Rate)); }

 private:
  std::vector<double> samples;
  std::size_t n;
};

double Decibels(double part, double whole) { return 10 * std::log10(Max(part, 1e-30) / whole); }

// A steady tone that fits the loop a whole number of times has its partials on the bins that are multiples of its
// own; whatever else there is was folded back from above half the rate.
TEST(Synth, OscillatorsMakeNoPartialAboveHalfTheRate) {
  constexpr int Samples = 4096;
  for (const Wave shape : {Wave::Sine, Wave::Saw, Wave::Square, Wave::Triangle}) {
    for (const int cycles : {13, 176, 240, 700}) {
      const float hz = static_cast<float>(cycles * Rate / Samples);
      const std::vector<float> samples = SynthLoop(Samples / static_cast<float>(Rate), [&](Track& t) {
                                           t.Add(Tone{.Hz = hz, .Shape = shape});
                                         })->Render();
      ASSERT_EQ(samples.size(), std::size_t{Samples});
      const Spectrum spectrum(samples, true);
      double partials = 0;
      for (std::size_t bin = cycles; 2 * bin <= Samples; bin += cycles) partials += spectrum.Bin(bin);
      const double whole = spectrum.Whole();
      EXPECT_LT(Decibels(whole - partials, whole), -90) << "wave " << static_cast<int>(shape) << " at " << hz << " Hz";
    }
  }
}

// The sirens sweep; the top of the band, where none of their partials may be, holds nothing folded back.
TEST(Synth, SirensAreQuietAtTheTopOfTheBand) {
  constexpr std::size_t Window = 4096;
  for (const Sound& siren : {sounds::SirenWail(), sounds::SirenYelp()}) {
    const std::vector<float> samples = siren->Render();
    for (std::size_t start = 0; start + Window <= samples.size(); start += 3 * Window) {
      const Spectrum spectrum(std::span<const float>(samples).subspan(start, Window), false);
      double top = 0;
      for (std::size_t bin = spectrum.BinOf(0.96 * Rate / 2); 2 * bin <= Window; ++bin) top += spectrum.Bin(bin);
      EXPECT_LT(Decibels(top, spectrum.Whole()), -90) << "from sample " << start;
    }
  }
}

}  // namespace
}  // namespace content
