/*
 * Chooses a kind of weather and writes its fog, temperature and forecast to the atmosphere and the
 * sky. Automatic changes run on a repeating call, which a specific weather cancels so that it
 * isn't overwritten. Both ways end in `ChangeWeather`, which needs `mySky` to be set.
 */
#include "game/world/weather_change.h"

#include "game/core/utils.h"
#include "game/player/officer/character.h"
#include "packages/weather/sky.h"

namespace game {
namespace {

using Weather = Config::WeatherEnum;
namespace forecast = weather::forecast;

struct Setting {
  int Forecast;
  float FogDensity = 0.0003f;
  float Temperature = 35;
};

// Rain and snow share one forecast and differ in temperature and fog. Kinds that aren't listed are
// sunny.
Setting SettingOf(Weather kind) {
  switch (kind) {
    case Weather::Foggy: return {forecast::Fog, 0.0004f};
    case Weather::LightRain: return {forecast::Precipitation, 0.0005f};
    case Weather::LightSnow: return {forecast::Precipitation, 0.0006f, 10};
    case Weather::PartlyCloudy:
    case Weather::PartlyCloudy2: return {forecast::PartlyCloudy};
    case Weather::MostlyCloudy: return {forecast::MostlyCloudy};
    case Weather::MostlyClear: return {forecast::MostlyClear};
    default: return {forecast::Sunny};
  }
}

Weather DrawWeather() {
  constexpr int Kinds = 8;
  return static_cast<Weather>(WeatherChange::Luck().Int(0, Kinds));
}

// Depends on the order of the enum: whatever comes up to `LightSnow` counts as dull.
bool IsDull(Weather kind) { return kind <= Weather::LightSnow || kind == Weather::MostlyCloudy; }

}  // namespace

void WeatherChange::StartStopWeatherAuto(bool on) {
  // Cancelling first keeps a second start from leaving two repeating calls.
  CancelAllCalls();
  if (!on) return;
  ChangeWeatherAuto();
  CallRepeating(WeatherDuration, WeatherDuration, &WeatherChange::ChangeWeatherAuto);
}

void WeatherChange::SetSpecificWeather(Weather kind) {
  CancelAllCalls();
  ChangeWeather(kind, true);
}

void WeatherChange::ChangeWeather(Weather kind, bool instant) {
  currentWeather = kind;
  const Setting setting = SettingOf(kind);
  Atmosphere::Current().Fog = true;
  Atmosphere::Current().FogDensity = setting.FogDensity;
  mySky->Temperature = setting.Temperature;
  mySky->Forecast = setting.Forecast;
  if (instant) mySky->ChangeInstantly();
}

void WeatherChange::ChangeWeatherAuto() {
  if (std::exchange(bInitWeather, false)) return ChangeWeather(initWeather, true);
  // Drawn before the interior check, so the stream advances even when the result is dropped.
  const Weather drawn = DrawWeather();
  if (Config::MyCharacter && Config::MyCharacter->IsInterior) return ChangeWeather(Weather::Sunny, true);
  // A dull draw is replaced once, and the second stands even if dull. If half the kinds are dull,
  // about a quarter of the changes are.
  ChangeWeather(IsDull(drawn) ? DrawWeather() : drawn, false);
}

void WeatherChange::SetSpecificTime(float time) { mySky->SetTimeOfDay(time); }
void WeatherChange::StartStopTimeAuto(bool on) { mySky->ClockRunning = on; }
void WeatherChange::SetShadows(bool on) { mySky->DayShadows = mySky->NightShadows = on; }

}  // namespace game
