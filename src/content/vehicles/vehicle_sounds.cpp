/*
 * Synthesises the sounds of vehicles from tones and bands of noise. Each public function makes its
 * clip on the first call, keeps it in a function-local static and returns that same clip from then
 * on. Lasting sounds go through SynthLoop, and sounds with an end go through Synth. In the loops,
 * pitches and wobbles make a whole number of cycles in the loop's length, so that the end meets
 * the start; keep to that when changing a length or a rate.
 */
#include "content/vehicles/vehicle_sounds.h"

namespace content::sounds {
namespace {

/// The drone of an engine that fires `hz` times a second.
void AddPistons(Track& t, float hz) {
  // At 66 Hz this gives a saw at 66, a square at 33 and a triangle at 99. In a loop of one second
  // `hz` has to be even, or the two derived pitches would stop midway through a cycle.
  t.Add(Tone{.Hz = hz, .Shape = Wave::Saw, .LowPass = hz * 9});
  t.Add(Tone{.Hz = hz / 2, .Shape = Wave::Square, .Gain = 0.45f, .LowPass = hz * 3});
  t.Add(Tone{.Hz = hz * 1.5f, .Shape = Wave::Triangle, .Gain = 0.3f});
}

void AddCranking(Track& t, float seconds, float beatsPerSecond) {
  t.Add(Tone{.Length = seconds, .Hz = 150, .EndHz = 190, .Shape = Wave::Saw, .LowPass = 1100});
  t.Add(Hiss{.Length = seconds, .LowHz = 100, .HighHz = 1500, .Gain = 0.5f});
  // The loudness swings between 0.1 and 1. Shape works on what the track holds by now, so sounds
  // meant to stay steady are added after this call.
  t.Shape([=](float s) { return 0.55f + 0.45f * std::sin(s * 2 * Pi * beatsPerSecond); });
}

}  // namespace

Sound CarEngine() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    AddPistons(t, 66);
    t.Add(Hiss{.LowHz = 200, .HighHz = 1400, .Gain = 0.15f}).Drive(2.5f);
  });
  return clip;
}

Sound TyreSqueal() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    t.Add(Tone{.Hz = 930, .Shape = Wave::Triangle, .VibratoHz = 17, .VibratoDepth = 0.03f})
        .Add(Tone{.Hz = 1390, .Gain = 0.4f, .VibratoHz = 11, .VibratoDepth = 0.04f});
    t.Add(Hiss{.LowHz = 700, .HighHz = 3000, .Gain = 0.8f});
  });
  return clip;
}

Sound SirenWail() {
  static const Sound clip = SynthLoop(4, [](Track& t) {
    t.Add(Tone{.Hz = 950, .Shape = Wave::Square, .VibratoHz = 0.25f, .VibratoDepth = 0.36f, .LowPass = 2200});
  });
  return clip;
}

Sound SirenYelp() {
  static const Sound clip = SynthLoop(2, [](Track& t) {
    t.Add(Tone{.Hz = 1000, .Shape = Wave::Square, .VibratoHz = 3, .VibratoDepth = 0.33f, .LowPass = 2200});
  });
  return clip;
}

Sound Outboard() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    AddPistons(t, 112);
    t.Add(Hiss{.LowHz = 400, .HighHz = 2500, .Gain = 0.3f}).Drive(3);
  });
  return clip;
}

Sound WaterRush() {
  static const Sound clip = SynthLoop(2, [](Track& t) {
    // Three swells a second, six in the loop, between 0.6 and 1 of the loudness.
    t.Add(Hiss{.LowHz = 300, .HighHz = 4500}).Shape([](float s) { return 0.8f + 0.2f * std::sin(s * 6 * Pi); });
  });
  return clip;
}

Sound Rotor() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    t.Add(Hiss{.LowHz = 40, .HighHz = 700}).Add(Tone{.Hz = 52, .Shape = Wave::Saw, .Gain = 0.5f, .LowPass = 300});
    // Cubing the sine narrows the peaks, so the rotor chops: 13 beats a second go from 0.2 up to
    // 1.2, and the midpoint of the sine gives only 0.325.
    t.Shape([](float s) { return 0.2f + std::pow(0.5f + 0.5f * std::sin(s * 26 * Pi), 3.f); });
    // Added after Shape, so the whine and the thin hiss run on between beats.
    t.Add(Tone{.Hz = 1850, .Gain = 0.02f}).Add(Hiss{.LowHz = 1500, .HighHz = 5000, .Gain = 0.05f});
  });
  return clip;
}

Sound Propeller() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    AddPistons(t, 84);
    // Two hertz above the 84 of the pistons, which makes a slow throb, twice a second.
    t.Add(Tone{.Hz = 86, .Shape = Wave::Saw, .Gain = 0.4f, .LowPass = 700})
        .Add(Hiss{.LowHz = 150, .HighHz = 1800, .Gain = 0.3f})
        .Drive(2);
  });
  return clip;
}

Sound Jet() {
  static const Sound clip = SynthLoop(2, [](Track& t) {
    t.Add(Hiss{.LowHz = 40, .HighHz = 600})
        .Add(Hiss{.LowHz = 1200, .HighHz = 5000, .Gain = 0.3f})
        .Add(Tone{.Hz = 2300, .Gain = 0.04f});
  });
  return clip;
}

Sound WheelRumble() {
  static const Sound clip = SynthLoop(2, [](Track& t) { t.Add(Hiss{.LowHz = 30, .HighHz = 260}); });
  return clip;
}

Sound Grinding() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    t.Add(Hiss{.LowHz = 1800, .HighHz = 8000})
        .Add(Tone{.Hz = 2100, .Shape = Wave::Saw, .Gain = 0.3f, .VibratoHz = 26, .VibratoDepth = 0.1f});
  });
  return clip;
}

Sound Motor() {
  static const Sound clip = SynthLoop(1, [](Track& t) {
    t.Add(Tone{.Hz = 210, .Shape = Wave::Saw, .VibratoHz = 6, .VibratoDepth = 0.02f, .LowPass = 1300});
  });
  return clip;
}

Sound CarStarter() {
  static const Sound clip = Synth(1.2f, [](Track& t) {
    AddCranking(t, 0.75f, 9);
    // Starts 0.1 s before the cranking ends, so the engine catches with no gap, and is added after
    // AddCranking so as not to be pulsed with it.
    t.Add(Tone{.At = 0.65f, .Hz = 85, .EndHz = 50, .Shape = Wave::Saw, .Attack = 0.08f, .Decay = 0.5f, .LowPass = 600});
  });
  return clip;
}

Sound PistonStarter() {
  static const Sound clip = Synth(2.5f, [](Track& t) { AddCranking(t, 0, 6); });
  return clip;
}

Sound TurbineUp() {
  static const Sound clip = Synth(2.6f, [](Track& t) {
    // Ends at 1850 Hz, the pitch of the whine in Rotor and the start of TurbineDown, so the three
    // join up.
    t.Add(Tone{.Hz = 200, .EndHz = 1850, .Gain = 0.3f, .Attack = 0.5f})
        .Add(Hiss{.LowHz = 100, .HighHz = 400, .EndHighHz = 4000, .Attack = 1});
  });
  return clip;
}

Sound TurbineDown() {
  static const Sound clip = Synth(3, [](Track& t) {
    t.Add(Tone{.Hz = 1850, .EndHz = 150, .Gain = 0.3f, .Decay = 1.5f})
        .Add(Hiss{.LowHz = 80, .HighHz = 3000, .EndHighHz = 200, .Decay = 1.2f});
  });
  return clip;
}

Sound GearCycle() {
  static const Sound clip = Synth(2.2f, [](Track& t) {
    t.Add(Tone{
        .Length = 1.9f, .Hz = 260, .EndHz = 330, .Shape = Wave::Saw, .Gain = 0.4f, .Attack = 0.15f, .LowPass = 1200});
    // Sounds just as the motor stops at 1.9 s, with 0.3 s left to die away.
    t.Add(Tone{.At = 1.9f, .Hz = 90, .EndHz = 50, .Decay = 0.07f});
  });
  return clip;
}

Sound TyreChirp() {
  static const Sound clip = Synth(0.5f, [](Track& t) {
    t
        .Add(Tone{
            .Hz = 1250, .EndHz = 850, .Shape = Wave::Triangle, .Decay = 0.16f, .VibratoHz = 40, .VibratoDepth = 0.04f})
        .Add(Hiss{.LowHz = 60, .HighHz = 2500, .Decay = 0.12f});
  });
  return clip;
}

Sound Thud() {
  static const Sound clip = Synth(0.5f, [](Track& t) {
    t.Add(Tone{.Hz = 95, .EndHz = 40, .Decay = 0.1f})
        .Add(Hiss{.LowHz = 60, .HighHz = 900, .Gain = 0.6f, .Decay = 0.06f});
  });
  return clip;
}

Sound Latch() {
  static const Sound clip = Synth(0.25f, [](Track& t) {
    for (const float at : {0.f, 0.09f})
      t.Add(Hiss{.At = at, .LowHz = 1500, .HighHz = 7000, .Decay = 0.012f})
          .Add(Tone{.At = at, .Hz = 1900, .Gain = 0.4f, .Decay = 0.02f});
  });
  return clip;
}

Sound RocketLaunch() {
  static const Sound clip = Synth(2, [](Track& t) {
    t.Add(Hiss{.LowHz = 150, .HighHz = 6000, .EndHighHz = 900, .Attack = 0.03f, .Decay = 0.8f})
        .Add(Tone{.Hz = 120, .EndHz = 45, .Decay = 0.15f});
  });
  return clip;
}

}  // namespace content::sounds
