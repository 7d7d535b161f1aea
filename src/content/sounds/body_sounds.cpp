/*
 * Synthesises the sounds of a body and of what it handles: steps, falls, cries, doors and a
 * parachute. The repeated ones come as lists of three takes, made by running one recipe at three
 * pitches, so that a caller can vary them; the others are single clips. Everything is made on the
 * first call and kept in function statics, so later calls cost nothing and the returned references
 * stay valid.
 */
#include "content/sounds/body_sounds.h"

namespace content::sounds {
namespace {

/// Three takes, each at another `pitch` near 1.
std::vector<Sound> Takes(float seconds, float peak, std::function<void(Track&, float)> mix) {
  std::vector<Sound> takes;
  // A recipe chooses what the pitch touches. A part that ignores it sounds the same in all three
  // takes.
  for (const float pitch : {0.88f, 1.f, 1.14f})
    takes.push_back(Synth(
        seconds, [=](Track& track) { mix(track, pitch); }, peak));
  return takes;
}

/// An "ah" that falls in pitch: the overtones near the vowel's two resonances stand out.
std::vector<Sound> CriesAt(float hz) {
  return Takes(0.55f, 0.6f, [hz](Track& track, float pitch) {
    // Every whole multiple of the voice's pitch below 2800 Hz gets a tone: 15 of them at 175 Hz, 8
    // at 340 Hz.
    for (float overtone = hz * pitch; overtone < 2800; overtone += hz * pitch) {
      // The resonances stay at 750 and 1250 Hz whatever the pitch, which keeps the vowel the same.
      // An overtone at 750 gets about 1.11, one at 1250 about 0.71, and one far from both the
      // floor of 0.1.
      const float gain =
          0.1f + std::exp(-Square((overtone - 750) / 220)) + 0.6f * std::exp(-Square((overtone - 1250) / 260));
      track.Add(Tone{.Hz = overtone,
                     .EndHz = overtone * 0.68f,
                     .Gain = gain,
                     .Attack = 0.04f,
                     .Decay = 0.22f,
                     .VibratoHz = 28,
                     .VibratoDepth = 0.02f});
    }
    track.Add(Hiss{.LowHz = 600, .HighHz = 2400, .Gain = 0.5f, .Decay = 0.15f});
  });
}

}  // namespace

const std::vector<Sound>& Footsteps() {
  static const auto takes = Takes(0.16f, 0.4f, [](Track& track, float pitch) {
    // The start follows the pitch but the end is fixed, so the takes begin at about 114, 130 and
    // 148 Hz and all sink to 70.
    track.Add(Tone{.Hz = 130 * pitch, .EndHz = 70, .Decay = 0.022f});
    track.Add(Hiss{.At = 0.012f, .LowHz = 500, .HighHz = 2600 * pitch, .Gain = 0.6f, .Decay = 0.03f});
  });
  return takes;
}

const std::vector<Sound>& JumpStarts() {
  static const auto takes = Takes(0.22f, 0.35f, [](Track& track, float pitch) {
    track.Add(Hiss{.LowHz = 300, .HighHz = 900 * pitch, .EndHighHz = 2400, .Attack = 0.03f, .Decay = 0.06f});
  });
  return takes;
}

const std::vector<Sound>& Landings() {
  static const auto takes = Takes(0.25f, 0.55f, [](Track& track, float pitch) {
    // Two contacts, 50 ms apart.
    for (const float at : {0.f, 0.05f}) {
      track.Add(Tone{.At = at, .Hz = 110 * pitch, .EndHz = 50, .Decay = 0.04f});
      track.Add(Hiss{.At = at, .LowHz = 300, .HighHz = 2000, .Gain = 0.5f, .Decay = 0.035f});
    }
  });
  return takes;
}

const std::vector<Sound>& BodyThuds() {
  static const auto takes = Takes(0.3f, 0.7f, [](Track& track, float pitch) {
    track.Add(Tone{.Hz = 95 * pitch, .EndHz = 42, .Decay = 0.07f})
        .Add(Hiss{.HighHz = 700 * pitch, .Gain = 0.9f, .Decay = 0.05f});
  });
  return takes;
}

const std::vector<Sound>& Cries(bool male) {
  // Both voices are made on the first call, whichever is asked for.
  static const auto low = CriesAt(175), high = CriesAt(340);
  return male ? low : high;
}

Sound DoorOpening() {
  static const Sound sound = Synth(
      0.3f,
      [](Track& track) {
        track.Add(Hiss{.LowHz = 1200, .HighHz = 5000, .Decay = 0.008f})
            .Add(Tone{.At = 0.06f, .Hz = 210, .EndHz = 140, .Decay = 0.04f});
        track.Add(Hiss{.At = 0.06f, .LowHz = 400, .HighHz = 2200, .Gain = 0.7f, .Decay = 0.03f});
      },
      0.5f);
  return sound;
}

Sound DoorShutting() {
  static const Sound sound = Synth(0.35f, [](Track& track) {
    track.Add(Tone{.Hz = 90, .EndHz = 48, .Decay = 0.07f}).Add(Hiss{.HighHz = 900, .Decay = 0.04f});
    track.Add(Hiss{.At = 0.025f, .LowHz = 1500, .HighHz = 4500, .Gain = 0.35f, .Decay = 0.012f});
  });
  return sound;
}

Sound CanopyOpening() {
  static const Sound sound = Synth(0.9f, [](Track& track) {
    // The sine swings the rush between 0.2 and 1 about 24 times a second, as flapping cloth. The
    // thump is added after the shaping, so it keeps its full force.
    track.Add(Hiss{.Length = 0.45f, .LowHz = 300, .HighHz = 3000, .Gain = 0.6f, .Attack = 0.2f}).Shape([](float t) {
      return 0.6f + 0.4f * std::sin(t * 150);
    });
    track.Add(Hiss{.At = 0.42f, .HighHz = 600, .Gain = 2, .Decay = 0.1f})
        .Add(Tone{.At = 0.42f, .Hz = 75, .EndHz = 45, .Decay = 0.1f});
  });
  return sound;
}

Sound CanopyRelease() {
  static const Sound sound = Synth(
      0.7f,
      [](Track& track) {
        track.Add(Hiss{.LowHz = 300, .HighHz = 3000, .EndHighHz = 700, .Decay = 0.25f}).Shape([](float t) {
          return 0.6f + 0.4f * std::sin(t * 120);
        });
      },
      0.5f);
  return sound;
}

}  // namespace content::sounds
