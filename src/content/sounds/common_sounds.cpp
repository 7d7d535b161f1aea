/*
 * Synthesises the shared sounds of the interface, the radio, impacts, weather and music from tones
 * and filtered noise. Small instruments such as the bell, horn, thump and clang write into a
 * track, and each public function combines them in a recipe. Three helpers run the recipes and
 * keep the result: one for single clips, one for loops, and one for numbered variants that differ
 * by their random seed. A clip is made when it is first asked for, and later calls return the kept
 * one.
 */
#include "content/sounds/common_sounds.h"

namespace content::sounds {
namespace {

/// Each recipe is a type of its own, so each call site keeps one clip.
template <class Mix>
Sound Once(float seconds, float peak, Mix mix) {
  // The static belongs to the recipe's type, and the first call fixes it; later arguments are
  // ignored. Recipes must therefore be separate lambdas that capture nothing that changes. Two
  // plain functions with one signature would share a clip.
  static const Sound sound = Synth(seconds, mix, peak);
  return sound;
}

template <class Mix>
Sound Looped(float seconds, float peak, Mix mix) {
  static const Sound sound = SynthLoop(seconds, mix, peak);
  return sound;
}

template <int Count, class Mix>
Sound Variant(int variant, float seconds, float peak, Mix mix) {
  static std::array<Sound, Count> variants;
  // Numbers beyond the count wrap round: with 24 variants, 25 gives 1, and -5 gives 5.
  const int index = std::abs(variant) % Count;
  if (!variants[index]) {
    variants[index] = Synth(
        seconds,
        [=](Track& track) {
          // The seed must be set before the recipe draws from it. It depends on the index alone,
          // so a variant sounds the same in every run and in whatever order the variants are first
          // asked for.
          track.Luck = Dice(index + 1);
          mix(track);
        },
        peak);
  }
  return variants[index];
}

// The overtone at three times the pitch is a quarter as strong and dies three times as fast, so
// the strike is bright and the ring is pure.
void Bell(Track& track, float at, int note, float ring = 0.22f) {
  track.Add(Tone{.At = at, .Hz = NoteHz(note), .Decay = ring});
  track.Add(Tone{.At = at, .Hz = NoteHz(note) * 3, .Gain = 0.25f, .Decay = ring / 3});
}

void Horn(Track& track, float at, float length, int note, float gain = 1) {
  // Two saws 0.6% apart drift in and out of step, which thickens the note. At 440 Hz they beat
  // about 2.6 times a second.
  for (const float detune : {0.997f, 1.003f}) {
    track.Add(Tone{.At = at,
                   .Length = length,
                   .Hz = NoteHz(note) * detune,
                   .Shape = Wave::Saw,
                   .Gain = gain,
                   .Attack = 0.02f,
                   .Decay = length * 1.2f,
                   .LowPass = 2000});
  }
}

void Thump(Track& track, float at, float hz, float decay, float gain = 1) {
  track.Add(
      Tone{.At = at, .Length = decay * 4, .Hz = hz, .EndHz = hz / 3, .Gain = gain, .Attack = 0.001f, .Decay = decay});
}

// The partials are not whole multiples of the pitch, which makes it sound like metal rather than a
// note: 340 Hz also gives about 541, 796 and 1261. Higher ones are weaker and shorter.
void Clang(Track& track, float at, float hz, float gain) {
  for (const float partial : {1.f, 1.59f, 2.34f, 3.71f}) {
    track.Add(Tone{.At = at, .Hz = hz * partial, .Gain = gain / partial, .Attack = 0.001f, .Decay = 0.14f / partial});
  }
}

/// A buzz whose harmonics swell round two formants, as a vowel's do.
void Syllable(Track& track, float at, float length, float pitch) {
  // These draws come from the track's own dice, so adding, removing or reordering one changes
  // every later syllable of each variant.
  const float low = track.Luck.Range(350, 800), high = track.Luck.Range(1100, 2300),
              bend = track.Luck.Range(0.88f, 1.1f);
  for (float hz = pitch * 3; hz < 2800; hz += pitch) {
    const float gain = std::exp(-Square((hz - low) / 130)) + 0.7f * std::exp(-Square((hz - high) / 180));
    // Drops harmonics too faint to matter. Near the lower formant alone, that is those more than
    // about 207 Hz away from it.
    if (gain > 0.08f)
      track.Add(Tone{.At = at,
                     .Length = length,
                     .Hz = hz,
                     .EndHz = hz * bend,
                     .Gain = gain * 0.4f,
                     .Attack = 0.02f,
                     .Decay = length});
  }
  if (track.Luck.Chance(0.5f)) track.Add(Hiss{.At = at, .Length = 0.04f, .LowHz = 1800, .HighHz = 3500, .Gain = 0.35f});
}

// Seconds in a beat at 112 beats a minute, about 0.54.
constexpr float Beat = 60.f / 112;

// Writes one bar of four beats at its place in the loop. The tables have eight entries, so the bar
// must be 0 to 7.
void MusicBar(Track& track, int bar) {
  constexpr int Roots[] = {45, 41, 48, 43, 45, 41, 43, 40};
  constexpr int Thirds[] = {3, 4, 4, 4, 3, 4, 4, 4};
  constexpr int Tune[4][4] = {{76, 72, 74, 76}, {77, 76, 72, 69}, {74, 71, 74, 79}, {76, 74, 71, 68}};
  const float start = bar * 4 * Beat;
  // The notes are the root an octave up, its third, its fifth and the next octave. Bar 0, with
  // root 45 and a third of 3 semitones, gives 57, 60, 64 and 69.
  const int root = Roots[bar], chord[] = {root + 12, root + 12 + Thirds[bar], root + 19, root + 24};
  for (const int note : chord) {
    track.Add(Tone{.At = start,
                   .Length = 4 * Beat,
                   .Hz = NoteHz(note),
                   .Shape = Wave::Saw,
                   .Gain = 0.07f,
                   .Attack = 0.3f,
                   .Decay = 2.5f,
                   .LowPass = 900});
  }
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float at = start + eighth * Beat / 2;
    // The bass plays an octave below the root, and jumps up to it on the last eighth of each half
    // bar.
    track.Add(Tone{.At = at,
                   .Length = Beat * 0.42f,
                   .Hz = NoteHz(root - (eighth % 4 == 3 ? 0 : 12)),
                   .Shape = Wave::Saw,
                   .Gain = 0.5f,
                   .Decay = 0.2f,
                   .LowPass = 420});
    // Steps of three, modulo four, visit the chord as 0, 3, 2, 1 and then again, so the figure
    // falls from the top note after each root.
    track.Add(Tone{
        .At = at, .Hz = NoteHz(chord[eighth * 3 % 4] + 12), .Shape = Wave::Triangle, .Gain = 0.13f, .Decay = 0.11f});
    track.Add(Hiss{.At = at, .LowHz = 5000, .Gain = eighth % 2 ? 0.5f : 0.25f, .Decay = 0.025f});
    // The drum falls on the first and third beats, with an extra hit an eighth after the third.
    // The snare's noise below takes the second and fourth.
    if (eighth % 4 == 0 || eighth == 5) Thump(track, at, 130, 0.07f, 0.7f);
    if (eighth % 4 == 2) track.Add(Hiss{.At = at, .LowHz = 500, .HighHz = 5000, .Gain = 0.5f, .Decay = 0.06f});
  }
  // The tune joins in the second half of the loop; the first four bars are accompaniment.
  if (bar < 4) return;
  // In beats. The fifth entry is the end of the bar, so that the last note has a length too: the
  // notes last 1.5, 0.5, 1 and 1.
  constexpr float Starts[] = {0, 1.5f, 2, 3, 4};
  for (int i = 0; i < 4; ++i)
    Horn(track, start + Starts[i] * Beat, (Starts[i + 1] - Starts[i]) * Beat, Tune[bar - 4][i], 0.1f);
}

}  // namespace

Sound Click() {
  return Once(0.07f, 0.5f, [](Track& t) { t.Add(Tone{.Hz = 1300, .EndHz = 700, .Attack = 0.001f, .Decay = 0.012f}); });
}

Sound SwitchOn() {
  return Once(0.14f, 0.5f, [](Track& t) {
    t.Add(Tone{.Hz = 700, .Decay = 0.015f}).Add(Tone{.At = 0.05f, .Hz = 1100, .Decay = 0.02f});
  });
}

Sound SwitchOff() {
  return Once(0.14f, 0.5f, [](Track& t) {
    t.Add(Tone{.Hz = 1000, .Decay = 0.015f}).Add(Tone{.At = 0.05f, .Hz = 600, .Decay = 0.02f});
  });
}

Sound Success() {
  return Once(0.9f, 0.6f, [](Track& t) {
    for (int i = 0; i < 3; ++i) Bell(t, i * 0.09f, std::array{76, 80, 83}[i]);
  });
}

Sound Failure() {
  return Once(0.6f, 0.55f, [](Track& t) {
    Horn(t, 0, 0.18f, 52);
    Horn(t, 0.2f, 0.38f, 46);
  });
}

Sound Chime() {
  return Once(0.7f, 0.55f, [](Track& t) {
    Bell(t, 0, 84, 0.1f);
    Bell(t, 0.07f, 91, 0.16f);
  });
}

Sound Coin() {
  return Once(0.45f, 0.45f, [](Track& t) {
    t.Add(Tone{.Length = 0.07f, .Hz = NoteHz(86), .Shape = Wave::Triangle});
    Clang(t, 0.07f, NoteHz(93), 1);
  });
}

// Four ticks of 0.06 s fill the 0.24 s exactly, and their even number keeps the two pitches
// alternating across the seam. Change the count and the length together.
Sound Counting() {
  return Looped(0.24f, 0.3f, [](Track& t) {
    for (int i = 0; i < 4; ++i) t.Add(Tone{.At = i * 0.06f, .Hz = i % 2 ? 1760.f : 1568.f, .Decay = 0.012f});
  });
}

Sound Stamp() {
  return Once(0.5f, 0.8f, [](Track& t) {
    Thump(t, 0, 190, 0.06f);
    t.Add(Hiss{.HighHz = 2500, .Gain = 0.6f, .Decay = 0.03f}).Add(Tone{.Hz = NoteHz(88), .Gain = 0.3f, .Decay = 0.12f});
  });
}

Sound Unlock() {
  return Once(1.3f, 0.6f, [](Track& t) {
    Clang(t, 0, 620, 0.8f);
    for (int i = 0; i < 5; ++i) Bell(t, 0.12f + i * 0.07f, std::array{72, 76, 79, 84, 88}[i]);
  });
}

Sound WinJingle() {
  return Once(2.4f, 0.7f, [](Track& t) {
    for (int i = 0; i < 4; ++i) Horn(t, i * 0.15f, 0.14f, std::array{62, 67, 71, 69}[i]);
    // The chord enters at 0.62 s, just after the last short note ends at 0.59.
    for (const int note : {55, 62, 67, 71, 74}) Horn(t, 0.62f, 1.4f, note, 0.5f);
    t.Add(Hiss{.At = 0.62f, .LowHz = 4000, .Gain = 0.9f, .Decay = 0.35f}).Echo(0.13f, 0.25f);
  });
}

Sound LoseJingle() {
  return Once(2.2f, 0.6f, [](Track& t) {
    for (int i = 0; i < 3; ++i) Horn(t, i * 0.3f, 0.28f, 60 - i * 2);
    for (const int note : {43, 50, 55, 58}) Horn(t, 0.9f, 1.1f, note, 0.5f);
    // Both effects come last so that they cover the whole jingle; the filter dulls it before the
    // echo repeats it.
    t.LowPass(1500).Echo(0.15f, 0.25f);
  });
}

Sound Beep() {
  return Once(0.2f, 0.5f, [](Track& t) { t.Add(Tone{.Hz = 660, .Shape = Wave::Triangle}); });
}

Sound HighBeep() {
  return Once(0.5f, 0.5f, [](Track& t) { t.Add(Tone{.Hz = 1320, .Shape = Wave::Triangle, .Decay = 0.4f}); });
}

Sound Typing() {
  return Once(0.04f, 0.25f, [](Track& t) { t.Add(Hiss{.LowHz = 1500, .HighHz = 4000, .Decay = 0.006f}); });
}

Sound PhoneRing() {
  return Once(1.6f, 0.45f, [](Track& t) {
    // The whole-number division by 8 puts a pause of 0.2 s before the second half: one trill from
    // 0 to 0.4 s, another from 0.6 to 1.0, then silence.
    for (int i = 0; i < 16; ++i)
      t.Add(Tone{.At = i * 0.05f + (i / 8) * 0.2f, .Length = 0.05f, .Hz = i % 2 ? 1250.f : 1000.f});
  });
}

Sound Shutter() {
  return Once(0.2f, 0.6f, [](Track& t) {
    t.Add(Hiss{.LowHz = 1500, .Decay = 0.012f}).Add(Hiss{.At = 0.08f, .LowHz = 700, .HighHz = 5000, .Decay = 0.02f});
  });
}

Sound Whoosh() {
  return Once(0.8f, 0.5f, [](Track& t) {
    t.Add(Hiss{.LowHz = 200, .HighHz = 500, .EndHighHz = 3500, .Attack = 0.3f, .Decay = 0.16f});
  });
}

Sound SlowMotion() {
  return Once(1.5f, 0.6f, [](Track& t) {
    t.Add(Tone{.Hz = 240, .EndHz = 40, .Attack = 0.05f, .Decay = 0.6f});
    t.Add(Hiss{.HighHz = 2200, .EndHighHz = 120, .Gain = 0.5f, .Attack = 0.1f, .Decay = 0.5f});
  });
}

Sound Alarm() {
  return Looped(1, 0.5f, [](Track& t) {
    // The even number of strikes lets the strong and weak ones go on alternating when the clip
    // repeats.
    for (int i = 0; i < 16; ++i) Clang(t, i / 16.f, 1180, i % 2 ? 0.7f : 1);
  });
}

Sound RadioChatter(int variant) {
  return Variant<24>(variant, 2.4f, 0.45f, [](Track& t) {
    const float pitch = t.Luck.Range(105, 190), end = t.Luck.Range(1.4f, 1.95f);
    t.Add(Tone{.Length = 0.06f, .Hz = 1500, .Gain = 0.3f});
    float at = 0.16f;
    // The last syllable starts before 1.95 s at the latest, so with its length, its gap and the
    // closing burst it ends by about 2.33 s, inside the 2.4 s clip. Raise the clip's length if any
    // of these ranges grows.
    while (at < end) {
      const float length = t.Luck.Range(0.07f, 0.17f);
      Syllable(t, at, length, pitch * t.Luck.Range(0.92f, 1.15f));
      // One syllable in four, on average, is followed by a longer gap, which breaks the chatter
      // into words.
      at += length + (t.Luck.Chance(0.25f) ? 0.1f : 0.012f);
    }
    // The loop has moved the time to the end of the speech, so the static lasts up to there and
    // the closing burst starts there. The drive and the filter then roughen and narrow the whole
    // message like a small speaker.
    t.Add(Hiss{.Length = at, .LowHz = 600, .HighHz = 3000, .Gain = 0.05f});
    t.Add(Hiss{.At = at, .Length = 0.11f, .LowHz = 900, .HighHz = 4000, .Gain = 0.5f}).Drive(3).LowPass(3200);
  });
}

Sound MetalHit() {
  return Once(0.6f, 0.7f, [](Track& t) {
    Clang(t, 0, 340, 1);
    t.Add(Hiss{.LowHz = 600, .Decay = 0.02f});
  });
}

Sound WoodHit() {
  return Once(0.3f, 0.7f, [](Track& t) {
    Thump(t, 0, 330, 0.035f);
    t.Add(Hiss{.LowHz = 400, .HighHz = 2200, .Decay = 0.03f})
        .Add(Hiss{.At = 0.06f, .LowHz = 700, .HighHz = 3000, .Gain = 0.4f, .Decay = 0.02f});
  });
}

Sound Crash(int variant) {
  return Variant<6>(variant, 1.1f, 0.85f, [](Track& t) {
    Thump(t, 0, t.Luck.Range(90, 140), 0.1f, 1.3f);
    t.Add(Hiss{.HighHz = 4500, .EndHighHz = 600, .Decay = 0.13f});
    // Squaring the draw crowds the strikes towards the impact: a draw of 0.5 lands at 0.075 s, not
    // 0.15.
    for (int i = 0; i < 5; ++i) Clang(t, Square(t.Luck.Value()) * 0.3f, t.Luck.Range(170, 600), 0.35f);
    for (int i = 0; i < 8; ++i)
      t.Add(Tone{.At = t.Luck.Range(0.05f, 0.7f), .Hz = t.Luck.Range(3000, 6500), .Gain = 0.07f, .Decay = 0.03f});
    t.Drive(1.6f);
  });
}

Sound Explosion() {
  return Once(2.6f, 0.9f, [](Track& t) {
    Thump(t, 0, 95, 0.3f, 1.4f);
    // The echo comes after the drive, so it repeats the blast already distorted.
    t.Add(Hiss{.Decay = 0.07f}).Add(Hiss{.HighHz = 1300, .EndHighHz = 70, .Decay = 0.6f}).Drive(2).Echo(0.21f, 0.25f);
  });
}

Sound Splash() {
  return Once(1.3f, 0.7f, [](Track& t) {
    Thump(t, 0, 160, 0.07f, 0.5f);
    t.Add(Hiss{.LowHz = 400, .HighHz = 6000, .EndHighHz = 1500, .Attack = 0.03f, .Decay = 0.28f});
    for (int i = 0; i < 12; ++i) {
      const float hz = t.Luck.Range(400, 1300);
      // Each droplet chirps upwards, to 1.6 times its starting pitch.
      t.Add(Tone{
          .At = t.Luck.Range(0.1f, 0.9f), .Length = 0.05f, .Hz = hz, .EndHz = hz * 1.6f, .Gain = 0.1f, .Decay = 0.02f});
    }
  });
}

Sound Sea() {
  return Looped(8, 0.5f, [](Track& t) {
    t.Add(Hiss{.HighHz = 450, .Gain = 0.25f});
    // The swells overlap: the second rises while the first, 5 s long, is still fading, so the sea
    // does not fall silent between them.
    for (const float at : {0.f, 2.9f, 5.3f})
      t.Add(Hiss{.At = at,
                 .Length = 5,
                 .LowHz = 200,
                 .HighHz = 900,
                 .EndHighHz = 3500,
                 .Gain = 1.4f,
                 .Attack = 1.6f,
                 .Decay = 1});
  });
}

Sound Wind() {
  return Looped(6, 0.5f, [](Track& t) {
    t.Add(Hiss{.LowHz = 250, .HighHz = 700}).Shape([](float s) {
      // Over the 6 s loop the two sines make exactly one and five turns, so the level meets itself
      // at the seam. A new length needs speeds that still give whole turns.
      return 0.7f + 0.2f * SinDeg(s * 60) + 0.1f * SinDeg(s * 300);
    });
    // Added after the shaping, so this low rumble stays steady under the gusts.
    t.Add(Hiss{.HighHz = 160, .Gain = 0.4f});
  });
}

Sound Rain() {
  return Looped(4, 0.45f, [](Track& t) {
    t.Add(Hiss{.LowHz = 900, .HighHz = 7000, .Gain = 0.5f});
    // The drops are scattered over the loop's 4 s, about 55 a second. The range must follow the
    // length if that changes, or part of the loop has no drops.
    for (int i = 0; i < 220; ++i)
      t.Add(Hiss{.At = t.Luck.Range(0, 4), .LowHz = 1200, .HighHz = 4000, .Gain = t.Luck.Value(), .Decay = 0.004f});
  });
}

Sound Fire() {
  return Looped(3, 0.6f, [](Track& t) {
    t.Add(Hiss{.HighHz = 280, .Gain = 0.4f});
    // Squaring makes most crackles faint and a few loud: a draw of 0.5 gives a gain of 0.625,
    // against 2.5 at the top.
    for (int i = 0; i < 60; ++i)
      t.Add(Hiss{.At = t.Luck.Range(0, 3), .LowHz = 900, .Gain = 2.5f * Square(t.Luck.Value()), .Decay = 0.005f});
  });
}

Sound Music() {
  // Eight bars of four beats make the 32, about 17.1 s. The echo of three quarters of a beat falls
  // between the eighths, and covers all the parts because it comes last.
  return Looped(32 * Beat, 0.6f, [](Track& t) {
    for (int bar = 0; bar < 8; ++bar) MusicBar(t, bar);
    t.Echo(Beat * 0.75f, 0.18f);
  });
}

}  // namespace content::sounds
