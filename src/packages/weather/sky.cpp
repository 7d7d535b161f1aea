/*
 * Turns the time of day and the forecast into light, falling rain or snow, and sound. Each frame
 * moves the present conditions towards the forecast's, then ApplyLight writes the shared
 * Atmosphere and ApplyEffects sets the emitters, sounds and skyline. That order matters, as
 * ApplyEffects reads Night back from the Atmosphere. After SetTimeOfDay or ChangeInstantly the
 * light is right at once, while rates and volumes follow in the next frame.
 */
#include "packages/weather/sky.h"

#include "engine/audio/sound.h"
#include "engine/render/particle_emitter.h"

namespace weather {

using namespace engine;

namespace {

constexpr float Sunrise = 0.25f, Sunset = 0.85f;  // fractions of the day: a long summer's
constexpr float Freezing = 32;

/// Colours of a clear sky, by the height of the sun from -1 to 1.
struct Palette {
  // Almost black about the horizon, where the one light jumps from the setting sun in the west to
  // the rising moon in the east, or back.
  Gradient Sun{{-0.2f, {0.16f, 0.2f, 0.3f}},
               {-0.02f, {0, 0, 0}},
               {0.08f, {0.8f, 0.42f, 0.18f}},
               {0.3f, {0.62f, 0.5f, 0.32f}},
               {0.6f, {0.48f, 0.44f, 0.34f}}};
  Gradient SkyLight{{-0.2f, {0.3f, 0.35f, 0.52f}}, {0.02f, {0.5f, 0.46f, 0.6f}}, {0.35f, {0.69f, 0.73f, 0.84f}}};
  Gradient GroundLight{{-0.2f, {0.3f, 0.28f, 0.34f}}, {0.02f, {0.4f, 0.33f, 0.36f}}, {0.35f, {0.7f, 0.66f, 0.64f}}};
  Gradient Zenith{{-0.2f, {0.02f, 0.04f, 0.13f}}, {0.02f, {0.2f, 0.27f, 0.55f}}, {0.35f, {0.2f, 0.47f, 0.88f}}};
  Gradient Horizon{{-0.25f, {0.08f, 0.12f, 0.24f}},
                   {-0.08f, {0.42f, 0.29f, 0.42f}},
                   {0.05f, {0.98f, 0.64f, 0.42f}},
                   {0.2f, {0.93f, 0.83f, 0.72f}},
                   {0.4f, {0.74f, 0.86f, 0.96f}}};
  Gradient Cloud{{-0.2f, {0.14f, 0.17f, 0.27f}}, {0.04f, {1, 0.66f, 0.56f}}, {0.3f, {1, 1, 1}}};
};

Color Greyed(const Color& color, float share, float brightness) {
  // The weights add up to 1, and the grey leans to blue: white at full share and a brightness of
  // 0.9 becomes 0.864, 0.9, 0.963.
  const float grey = (color.r * 0.3f + color.g * 0.5f + color.b * 0.2f) * brightness;
  return Lerp(color, {grey * 0.96f, grey, grey * 1.07f}, share);
}

void SetLoudness(const Ref<SoundSource>& source, float volume) {
  if (!source) return;
  source->Volume = volume;
  if (volume <= 0) return source->Stop();
  if (!source->IsPlaying()) source->Play();
}

void SetFall(const Ref<ParticleEmitter>& emitter, float rate) {
  if (emitter) emitter->Rate = rate;
}

}  // namespace

void Sky::OnCreate() {
  // The values set beforehand are taken as full strength. They must be read before the first
  // ApplyEffects, which overwrites them with scaled ones.
  if (Rain) fullRain = Rain->Rate;
  if (Splashes) fullSplashes = Splashes->Rate;
  if (Snow) fullSnow = Snow->Rate;
  const std::array sounds{RainSound, WindSound, DaySound, NightSound};
  for (size_t i = 0; i < sounds.size(); ++i) fullVolumes[i] = sounds[i] ? sounds[i]->Volume : 0;
  ChangeInstantly();
}

void Sky::OnDestroy() { Atmosphere::Current() = {}; }

void Sky::SetTimeOfDay(float fraction) {
  time = fraction - std::floor(fraction);
  ApplyLight();
}

void Sky::ChangeInstantly() {
  now = Forecasted();
  for (const auto& fall : {Rain, Snow}) {
    if (fall) fall->Clear();
  }
  ApplyLight();
}

Sky::Conditions Sky::Forecasted() const {
  switch (Forecast) {
    case forecast::Fog: return {.Cover = 0.85f, .Gloom = 0.75f, .Mist = 1};
    case forecast::Precipitation:
      // Temperature is looked at each frame, so rain turns to snow gradually when it drops:
      // halfway through ChangeTime both fall at half their rate.
      if (Temperature <= Freezing) return {.Cover = 0.95f, .Gloom = 0.8f, .Mist = 0.18f, .Snow = 1};
      return {.Cover = 1, .Gloom = 1, .Mist = 0.1f, .Rain = 1};
    case forecast::PartlyCloudy: return {.Cover = 0.44f};
    case forecast::MostlyCloudy: return {.Cover = 0.68f, .Gloom = 0.45f};
    case forecast::MostlyClear: return {.Cover = 0.33f};
    default: return {.Cover = 0.2f};
  }
}

void Sky::OnFrame() {
  const float dt = Clock::Delta();
  if (ClockRunning) {
    const bool day = time >= Sunrise && time < Sunset;
    // Day takes 0.6 of the clock's round and night 0.4, each stretched over a length of its own.
    time += dt * (day ? (Sunset - Sunrise) / DayLength : (1 - Sunset + Sunrise) / NightLength);
    if (time >= 1) time -= 1;
  }
  const Conditions goal = Forecasted();
  for (const auto field :
       {&Conditions::Cover, &Conditions::Gloom, &Conditions::Mist, &Conditions::Rain, &Conditions::Snow}) {
    now.*field = MoveTowards(now.*field, goal.*field, dt / ChangeTime);
  }
  ApplyLight();
  ApplyEffects();
}

void Sky::ApplyLight() const {
  constexpr float DensestMist = 0.008f;  // per metre near the sea: in fog, half the light is lost in 90 m
  constexpr float SunStep = 0.2f;        // degrees: a sun that crept would make the shadows' edges crawl
  static const Palette palette;
  const bool day = time >= Sunrise && time < Sunset;
  // Repeat carries the night over midnight: at 0.05, 0.2 of the round has passed since sunset,
  // half of the night's 0.4.
  const float crossed = day ? InverseLerp(Sunrise, Sunset, time) : Repeat(time - Sunset, 1) / (1 - Sunset + Sunrise);
  const float height = SinDeg(crossed * 180) * (day ? 1.f : -1.f);
  const float arc = Round(crossed * 180 / SunStep) * SunStep;

  Atmosphere& air = Atmosphere::Current();
  // The sun, and by night the moon, cross the southern sky from east to west.
  air.ToSun = Vec3{CosDeg(arc), 0.04f + SinDeg(arc) * 0.78f, -0.15f - SinDeg(arc) * 0.5f}.Normalized();
  air.SunColor = palette.Sun.Evaluate(height).Shaded(1 - now.Gloom * 0.8f);
  air.SkyLight = Greyed(palette.SkyLight.Evaluate(height), now.Gloom, 1.12f - now.Rain * 0.1f);
  air.GroundLight = palette.GroundLight.Evaluate(height);
  air.Zenith = Greyed(palette.Zenith.Evaluate(height), now.Gloom, 1.25f);
  air.Horizon = Greyed(palette.Horizon.Evaluate(height), now.Gloom, 0.92f - now.Rain * 0.2f);
  air.CloudColor = Greyed(palette.Cloud.Evaluate(height), now.Gloom, 0.9f - now.Rain * 0.2f);
  air.CloudCover = now.Cover;
  // The ends are reversed, so Night rises as the sun sinks: 0 from a height of 0.1 up, about 0.45
  // at the horizon, 1 from -0.12 down.
  air.Night = InverseLerp(0.1f, -0.12f, height);
  air.Snow = now.Snow;
  air.Mist = now.Mist * DensestMist;
  air.Shadows = day ? DayShadows : NightShadows;
}

void Sky::ApplyEffects() {
  constexpr float SkylineCeiling = 260;  // metres: from higher up it would float over the haze
  // A mist of 0.1, the amount for rain, is enough to hide the skyline at any height from 0 up.
  if (Skyline)
    Skyline->OwnMaterial().Tint.a = Clamp01(1 - now.Mist * 10 - Skyline->Object().Position().y / SkylineCeiling);
  SetFall(Rain, fullRain * now.Rain);
  SetFall(Splashes, fullSplashes * now.Rain);
  SetFall(Snow, fullSnow * now.Snow);
  // Gloom silences the sounds of day and night from two thirds up, and so in fog and
  // precipitation; at 0.45, for a mostly cloudy sky, about a third of their loudness is left.
  const float night = Atmosphere::Current().Night, fair = Clamp01(1 - now.Gloom * 1.5f);
  SetLoudness(RainSound, fullVolumes[0] * now.Rain);
  SetLoudness(WindSound, fullVolumes[1] * Clamp01(now.Cover * now.Cover * 0.5f + now.Snow * 0.5f));
  SetLoudness(DaySound, fullVolumes[2] * fair * (1 - night));
  SetLoudness(NightSound, fullVolumes[3] * fair * night);
}

}  // namespace weather
