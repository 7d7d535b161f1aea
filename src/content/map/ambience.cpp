/*
 * Mixes the island's sounds from tones and noise, with no recordings. Each function keeps its
 * Sound in a static, so all callers share one clip. Random details come from the track's Luck,
 * which starts from a fixed seed: adding, removing or reordering a draw changes everything drawn
 * after it.
 */
#include "content/map/ambience.h"

namespace content::sounds {

Sound Birds() {
  static const Sound sound = SynthLoop(11, [](Track& track) {
    for (int call = 0; call < 7; ++call) {
      const float start = track.Luck.Range(0, 11), pitch = track.Luck.Range(2300, 3900),
                  gain = track.Luck.Range(0.3f, 1);
      const float bend = track.Luck.Chance(0.5f) ? 1.35f : 0.72f;
      // Notes last 0.09 s and start 0.13 s apart. A call that begins near 11 s runs past the end
      // and wraps to the start of the loop.
      for (int note = 0, notes = track.Luck.Int(2, 6); note < notes; ++note) {
        track.Add(Tone{.At = start + note * 0.13f,
                       .Length = 0.09f,
                       .Hz = pitch,
                       .EndHz = pitch * bend,
                       .Gain = gain,
                       .Attack = 0.015f,
                       .Decay = 0.05f});
      }
    }
  });
  return sound;
}

Sound Crickets() {
  static const Sound sound = SynthLoop(3, [](Track& track) {
    for (int chirp = 0; chirp < 24; ++chirp) {
      // The whole-number division is meant: it groups the chirps in fours, half a second apart.
      // Chirp 13 is the second of group 3, so it starts at 1.545 s, and the odd group takes 4300
      // Hz.
      track.Add(Tone{.At = chirp / 4 * 0.5f + chirp % 4 * 0.045f,
                     .Length = 0.03f,
                     .Hz = chirp / 4 % 2 ? 4300.f : 4550.f,
                     .Decay = 0.02f});
    }
  });
  return sound;
}

Sound CrossingBell() {
  static const Sound sound = SynthLoop(0.55f, [](Track& track) {
    for (const float partial : {1.f, 2.02f, 2.76f})
      track.Add(Tone{.Length = 0.54f, .Hz = 880 * partial, .Gain = 1 / partial, .Decay = 0.14f});
  });
  return sound;
}

Sound TrainRumble() {
  static const Sound sound = SynthLoop(1.9f, [](Track& track) {
    // Without a Length the saw is tuned to the loop: 62 Hz over 1.9 s is 117.8 cycles, so it plays
    // 118, at about 62.1 Hz.
    track.Add(Hiss{.HighHz = 320}).Add(Tone{.Hz = 62, .Shape = Wave::Saw, .Gain = 0.12f, .LowPass = 240});
    // The second pair comes half a loop after the first, so the beat stays even across the seam.
    for (const float joint : {0.f, 0.14f, 0.95f, 1.09f})
      track.Add(Hiss{.At = joint, .Length = 0.12f, .LowHz = 200, .HighHz = 1500, .Gain = 0.8f, .Decay = 0.03f});
  });
  return sound;
}

Sound Shatter() {
  static const Sound sound = Synth(0.9f, [](Track& track) {
    track.Add(Hiss{.LowHz = 2000, .Decay = 0.1f});
    for (int shard = 0; shard < 18; ++shard) {
      track.Add(Tone{.At = track.Luck.Range(0, 0.6f),
                     .Length = 0.2f,
                     .Hz = track.Luck.Range(2800, 7000),
                     .Gain = 0.25f,
                     .Decay = 0.04f});
    }
  });
  return sound;
}

Sound Servo() {
  static const Sound sound = Synth(
      0.85f,
      [](Track& track) {
        track.Add(Tone{.Hz = 150, .EndHz = 210, .Shape = Wave::Saw, .Attack = 0.1f, .LowPass = 900});
      },
      0.4f);
  return sound;
}

}  // namespace content::sounds
