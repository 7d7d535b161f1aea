#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/scene.h"

namespace engine {
class ParticleEmitter;
class SoundSource;
class View;
}  // namespace engine

namespace weather {

/// The codes that Sky::Forecast takes.
namespace forecast {
inline constexpr int Fog = 1, Precipitation = 2, PartlyCloudy = 4, MostlyClear = 7, Sunny = 8, MostlyCloudy = 11;
}

/// The day clock and the weather. It owns the engine's Atmosphere while it lives, but for the fog's density.
class Sky : public engine::Component {
 public:
  int Forecast = forecast::Sunny;
  float Temperature = 35;  // degrees Fahrenheit: precipitation falls as snow at 32 and below
  bool ClockRunning = true;
  float DayLength = 1200;   // seconds from sunrise to sunset
  float NightLength = 240;  // seconds from sunset to sunrise
  float ChangeTime = 20;    // seconds that a gradual change takes
  bool DayShadows = true, NightShadows = true;
  engine::Ref<engine::View> Skyline;                          // what is far enough to be lost in any mist
  engine::Ref<engine::ParticleEmitter> Rain, Splashes, Snow;  // their rates are those of the heaviest fall
  engine::Ref<engine::SoundSource> RainSound, WindSound, DaySound, NightSound;  // loops, at their fullest volume

  /// A fraction of the day: 0.5 is noon.
  void SetTimeOfDay(float fraction);
  float TimeOfDay() const { return time; }
  int Hour() const { return static_cast<int>(time * 24); }
  /// Skips the gradual change to the forecast.
  void ChangeInstantly();

 private:
  /// Each from 0 to 1.
  struct Conditions {
    float Cover = 0, Gloom = 0, Mist = 0, Rain = 0, Snow = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  Conditions Forecasted() const;
  void ApplyLight() const;
  void ApplyEffects();

  Conditions now;
  float time = 0.42f;
  float fullRain = 0, fullSplashes = 0, fullSnow = 0;
  std::array<float, 4> fullVolumes{};
};

}  // namespace weather
