/*
 * Synthesises the weapon sounds from bursts of filtered noise (Hiss) and pitched tones (Tone) laid
 * on a Track. Each function builds its result on its first call, keeps it in a function-local
 * static and returns that same result afterwards. Shot picks from a table by category, and most of
 * the mechanical sounds are assembled from Clack and Slide.
 */
#include "content/sounds/weapon_sounds.h"

namespace content::sounds {
namespace {

// The parameters of one gunshot, which Shot turns into a snap, a blast, a falling thump and an
// echo.
struct Report {
  float Crack;  // Hz, the top of the first snap
  float Thump;  // Hz
  float Body;   // seconds for the blast to die down
  float Tail;   // and for its echo
};

// In the order of the categories, from Pistol on.
constexpr Report Reports[] = {{7000, 190, 0.035f, 0.12f}, {4200, 85, 0.11f, 0.25f},  {8000, 240, 0.022f, 0.07f},
                              {7500, 165, 0.035f, 0.12f}, {6000, 125, 0.05f, 0.16f}, {9500, 95, 0.09f, 0.5f},
                              {5200, 105, 0.045f, 0.14f}, {2400, 60, 0.25f, 0.45f}};

/// A small steel part striking another.
void Clack(Track& track, float at, float hz, float gain = 1) {
  // The noise covers two octaves from hz and the quieter tone rings slightly longer above it: 1400
  // gives noise from 1400 to 5600 Hz and a tone at 1820 Hz.
  track.Add(Hiss{.At = at, .Length = 0.08f, .LowHz = hz, .HighHz = hz * 4, .Gain = gain, .Decay = 0.01f});
  track.Add(Tone{.At = at, .Length = 0.1f, .Hz = hz * 1.3f, .Gain = gain * 0.35f, .Decay = 0.018f});
}

void Slide(Track& track, float at, float length) {
  // The attack takes half the length, so the noise swells and has no hard start like that of
  // Clack.
  track.Add(Hiss{.At = at, .Length = length, .LowHz = 900, .HighHz = 3500, .Gain = 0.18f, .Attack = length / 2});
}

}  // namespace

Sound Shot(Config::WeaponTypeUIEnum category) {
  // The first shot of any category makes the reports of all of them.
  static const auto shots = [] {
    std::vector<Sound> made;
    for (const Report& report : Reports) {
      // Four decay times let the echo fade before the sound ends: a Tail of 0.12 gives 0.48 s.
      made.push_back(Synth(report.Tail * 4, [report](Track& track) {
        track.Add(Hiss{.LowHz = 900, .HighHz = report.Crack, .Gain = 1.3f, .Attack = 0.0005f, .Decay = 0.012f});
        track.Add(Hiss{.LowHz = 80, .HighHz = report.Crack / 3, .Gain = 1.4f, .Decay = report.Body});
        // The pitch drops two octaves, for example from 190 to 47.5 Hz.
        track.Add(Tone{.Hz = report.Thump, .EndHz = report.Thump / 4, .Attack = 0.001f, .Decay = report.Body * 1.3f})
            .Drive(3);
        track.Add(
            Hiss{.LowHz = 100, .HighHz = 1600, .EndHighHz = 300, .Gain = 0.3f, .Attack = 0.03f, .Decay = report.Tail});
      }));
    }
    return made;
  }();
  // The table begins with the category whose value is 1, so `category` must be from 1 to 8.
  return shots[static_cast<std::size_t>(category) - 1];
}

Sound MagazineChange() {
  static const Sound sound = Synth(
      2,
      [](Track& track) {
        Clack(track, 0.25f, 1400, 0.6f);
        Slide(track, 0.3f, 0.2f);
        Slide(track, 1.1f, 0.2f);
        Clack(track, 1.3f, 700);
        Clack(track, 1.62f, 1100, 0.7f);
        Clack(track, 1.76f, 850);
      },
      0.55f);
  return sound;
}

Sound RocketLoading() {
  static const Sound sound = Synth(
      2,
      [](Track& track) {
        Clack(track, 0.2f, 600, 0.7f);
        Slide(track, 0.7f, 0.7f);
        track.Add(Tone{.At = 1.4f, .Hz = 150, .EndHz = 110, .Decay = 0.09f});
        Clack(track, 1.7f, 500);
      },
      0.55f);
  return sound;
}

Sound Holstering() {
  static const Sound sound = Synth(
      0.3f, [](Track& track) { Slide(track, 0, 0.25f); }, 0.25f);
  return sound;
}

Sound Cocking() {
  static const Sound sound = Synth(
      0.3f,
      [](Track& track) {
        Clack(track, 0, 1200, 0.7f);
        Clack(track, 0.12f, 850);
      },
      0.45f);
  return sound;
}

Sound DryFire() {
  static const Sound sound = Synth(
      0.1f, [](Track& track) { Clack(track, 0, 1700); }, 0.4f);
  return sound;
}

Sound PinPull() {
  static const Sound sound = Synth(
      0.8f,
      [](Track& track) {
        track.Add(Tone{.Hz = 3400, .Gain = 0.4f, .Decay = 0.05f})
            .Add(Hiss{.At = 0.45f, .LowHz = 300, .HighHz = 1600, .Attack = 0.1f, .Decay = 0.08f});
      },
      0.4f);
  return sound;
}

Sound GrenadeBounce() {
  static const Sound sound = Synth(
      0.7f,
      [](Track& track) {
        // The gaps shrink from 0.22 to 0.16 to 0.1 s while the gain falls from 1 through 0.65 and
        // 0.39 to 0.23, as a bounce loses height.
        for (const float at : {0.f, 0.22f, 0.38f, 0.48f}) Clack(track, at, 650, 1 - at * 1.6f);
      },
      0.5f);
  return sound;
}

Sound SmokeHiss() {
  static const Sound sound = Synth(
      4,
      [](Track& track) {
        track.Add(Tone{.Hz = 160, .EndHz = 60, .Decay = 0.05f})
            .Add(Hiss{.LowHz = 1800, .HighHz = 7000, .Gain = 0.5f, .Attack = 0.1f, .Decay = 1.6f});
      },
      0.5f);
  return sound;
}

const std::vector<Sound>& PlateHits() {
  const auto ring = [](float hz) {
    return Synth(
        0.6f,
        [hz](Track& track) {
          // The partials are not whole multiples of the base, which makes the ring metallic.
          // Higher ones are weaker and die sooner: 760 Hz adds 1763 Hz at 0.43 of the gain.
          for (const float ratio : {1.f, 2.32f, 3.9f})
            track.Add(Tone{.Hz = hz * ratio, .Gain = 1 / ratio, .Attack = 0.001f, .Decay = 0.16f / ratio});
        },
        0.55f);
  };
  static const std::vector<Sound> hits = {ring(760), ring(880), ring(1010)};
  return hits;
}

}  // namespace content::sounds
