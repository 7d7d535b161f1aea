// Each kind of vehicle under way, from each of its camera positions, by day and with its lights on by night.
#include "game/core/airplane_maps.h"
#include "game/player/camera_move.h"
#include "game/world/weather_change.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/fly.h"
#include "playtest/autopilots/hover.h"
#include "playtest/scenarios/vehicles/start.h"

namespace playtest {
namespace {

using content::At;
using content::Place;
using content::SpotRow;

void ShowViews(Play& play, std::string_view kind, std::initializer_list<Key> lights) {
  const int views = static_cast<int>(Config::MyControl->MyVehicle->CameraPostions.size());
  for (const bool night : {false, true}) {
    if (night) {
      Config::MyAirplaneMaps->myWeather->SetSpecificTime(0.95f);
      for (const Key key : lights) play.Press(key);
    }
    for (int view = 0; view < views; ++view) {
      play.Wait(view == 0 ? 1 : 0.3f);
      play.Expect(Config::MyCamera->currentCameraPosition == view, "the next view");
      play.Shot(Format("{}-{}-{}", kind, night ? "night" : "day", view));
      play.Press(Key::C);
    }
  }
}

const Scenario car("shots/views/car", 200, [](Play& play) {
  StartAboard(play, SpotRow::HeadquartersParking, Config::CarEnum::Default);
  DriveTo(play, At(Place::BigCity).Position);
  ShowViews(play, "car", {Key::L, Key::H, Key::Q});
});

const Scenario helicopter("shots/views/helicopter", 200, [](Play& play) {
  StartAboard(play, SpotRow::CityHelipads, Config::HeliEnum::Default);
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 14);
  ShowViews(play, "helicopter", {Key::L, Key::B});
});

const Scenario aircraft("shots/views/aircraft", 200, [](Play& play) {
  StartAboard(play, SpotRow::AirportStands, Config::AircraftEnum::Default);
  LineUp(play, At(Place::Runway14L));
  TakeOff(play, 8);
  ShowViews(play, "aircraft", {Key::L, Key::N, Key::B});
});

const Scenario boat("shots/views/boat", 200, [](Play& play) {
  StartAboard(play, SpotRow::CityBerths, Config::BoatEnum::Default);
  Hold({.Vertical = 1});
  play.Wait(4);
  Hold({.Horizontal = 0.4f, .Vertical = 1});
  ShowViews(play, "boat", {});
});

}  // namespace
}  // namespace playtest
