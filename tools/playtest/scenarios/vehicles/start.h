#pragma once

#include "content/map/places.h"
#include "engine/storage/preferences.h"
#include "game/player/control_manager.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_physics.h"
#include "playtest/autopilots/board.h"

namespace playtest {

/// Starts a game in which the vehicle `id` is unlocked, and boards it at the free spot of `row`.
template <class Enum>
VehiclePhysics& StartAboard(Play& play, content::SpotRow row, Enum id) {
  const int number = static_cast<int>(id);
  Preferences::SetInt(Format("vehicle-{}", number), 1);
  EnterWorld(play);
  SpawnOne& spot = SpotAt(content::At(row, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  play.Shot("parked");
  Board(play, spot, false, number);
  play.Expect(Config::MyControl->MyVehicle->Id == number, "the chosen vehicle");
  return *Config::MyControl->MyVehicle;
}

}  // namespace playtest
