#pragma once

#include "game/core/config.h"
#include "game/prelude.h"

namespace engine {
class Label;
}
namespace weather {
class Sky;
}

namespace game {

/// The game's hand on the sky: the weather that changes by itself in free play, and the one that a mission asks for.
class WeatherChange : public Component {
 public:
  /// The weather only shows, so it is drawn on a stream of its own (`engine::Streams`).
  static Dice& Luck() { return Streams::Of("weather"); }

  Config::WeatherEnum currentWeather = Config::WeatherEnum::Sunny;
  Config::WeatherEnum initWeather = Config::WeatherEnum::Sunny;
  float WeatherDuration = 60;  // seconds between automatic changes
  bool bInitWeather = true;    // the next automatic change is the first
  Ref<Node> CloudsContainer;
  Ref<Label> ClockTime;
  Ref<weather::Sky> mySky;

  void StartStopWeatherAuto(bool on);
  void SetSpecificWeather(Config::WeatherEnum kind);
  void ChangeWeather(Config::WeatherEnum kind, bool instant);
  /// A fraction of the day: 0.5 is noon.
  void SetSpecificTime(float time);
  void StartStopTimeAuto(bool on);
  void SetShadows(bool on);

 private:
  void ChangeWeatherAuto();
};

}  // namespace game
