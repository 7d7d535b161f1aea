// What the vehicles do beyond getting about: their wrecks, switches and spots.
#include "engine/physics/body.h"
#include "engine/ui/controls.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/player/input/buttons.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/instruments/instruments.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/tools/ladder.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/fly.h"
#include "playtest/autopilots/hover.h"
#include "playtest/scenarios/vehicles/start.h"

namespace playtest {
namespace {

using content::At;
using content::Place;
using content::SpotRow;
using Aircraft = Config::AircraftEnum;
using Helicopter = Config::HeliEnum;

/// Holds the controls until the vehicle is wrecked, and expects the run to be lost for `reason`.
void Wreck(Play& play, const Axes& axes, std::string_view reason) {
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  Hold(axes);
  play.Until(
      "the wreck", [&] { return vehicle->IsCrashed; }, 60);
  Hold({});
  play.Wait(0.4f);
  play.Shot("wreck");
  play.Wait(2);
  play.Shot("wreck-later");
  const std::string& given = Config::MyAirplaneMaps->LostExplication;
  play.Expect(Config::Step == GameStepEnum::Lost && given.find(reason) != std::string::npos,
              Format("a loss for \"{}\", not \"{}\"", reason, given));
}

void Airborne(Play& play, Aircraft model, float height) {
  StartAboard(play, SpotRow::AirportStands, model);
  LineUp(play, At(Place::Runway14L));
  TakeOff(play, height);
}

void HoldWidget(Play& play, std::string_view name, float seconds) {
  InputFeed::PointerDown(1, play.FindWidget(name)->Get<Frame>()->ScreenPoint());
  play.Wait(seconds);
  InputFeed::PointerUp(1);
  play.Wait(0.1f);
}

const Scenario carInTheSea("vehicle/wreck/car-in-the-sea", 200, [](Play& play) {
  StartAboard(play, SpotRow::MarinaParking, Config::CarEnum::Default);
  const Anchor shore = At(Place::CityMarina);
  DriveAlong(play, Path({OwnVehicle().PointToWorld({0, 0, 10}), shore.Local(-45, 0, -40), shore.Local(-45, 0, -15)}),
             {.StopAtEnd = false});
  Wreck(play, {.Vertical = 1}, "你的车毁了");
});

const Scenario helicopterInTheSea("vehicle/wreck/helicopter-in-the-sea", 300, [](Play& play) {
  StartAboard(play, SpotRow::CityHelipads, Helicopter::Default);
  HoverTo(play, At(Place::CityMarina).Local(0, 30, 200));
  Wreck(play, {.Thrust = -0.5f}, "你的直升机在水中坠毁了");
});

const Scenario helicopterAtSpeed("vehicle/wreck/helicopter-at-speed", 200, [](Play& play) {
  StartAboard(play, SpotRow::AirportHelipads, Helicopter::Default);
  HoverTo(play, At(Place::Runway14L).Local(0, 50, 700), {.Within = 60, .Settle = false});
  Wreck(play, {.Vertical = 1, .Thrust = -0.6f}, "你的直升机毁了");
});

const Scenario aircraftDive("vehicle/wreck/aircraft-dive", 200, [](Play& play) {
  Airborne(play, Aircraft::Default, 40);
  Wreck(play, {.Vertical = 1, .Thrust = 1}, "你的飞机毁了");
});

const Scenario aircraftGearUp("vehicle/wreck/aircraft-gear-up", 200, [](Play& play) {
  Airborne(play, Aircraft::Cesna, 8);
  play.Tap(Config::MyControl->ctrlGears->Object());
  Wreck(play, {.Vertical = 0.5f}, "Landing Gears ON");
});

const Scenario jumpOut("vehicle/jump-out", 200, [](Play& play) {
  const Ref<VehiclePhysics> helicopter = StartAboard(play, SpotRow::AirportHelipads, Helicopter::Default);
  HoverTo(play, At(Place::Runway14L).Local(0, 260, 700), {.Within = 15});
  play.Tap(Config::MyManageDialog->GetJumpOutCar->GetInChildren<Button>()->Object());
  play.Tap(Config::MyControl->goParagliderBTChar->GetInChildren<PointerTarget>()->Object());
  play.Wait(1);
  play.Shot("jumped");
  play.Until(
      "the empty helicopter to crash", [&] { return helicopter->IsCrashed; }, 40);
  play.Wait(3);
  play.Expect(Config::IsPlayingOrReady(), "the run to go on");
});

const Scenario nitro("vehicle/nitro", 300, [](Play& play) {
  StartAboard(play, SpotRow::AirportParking, Config::CarEnum::Default);
  CarPhysics& car = *Config::MyControl->MyCar;
  play.Tap("Siren");
  play.Tap("Headlights");
  play.Expect(car.thisLights->bSiren && car.driveController->lowBeam, "siren and lights on");
  DriveTo(play, At(Place::StraightStart).Position, {.Speed = 40, .StopAtEnd = false});
  InputFeed::SetKey(Key::Space, true);
  play.Wait(2);
  play.Shot("nitro");
  play.Expect(car.goalMaxSpeed > car.maximumBrideSpeed * 1.3f, "nitro to lift the cap");
  play.Wait(1.6f);
  play.Expect(car.Nos == 0 && car.goalMaxSpeed == car.maximumBrideSpeed, "spent nitro to drop it");
});

const Scenario engineButton("vehicle/engine-button", 200, [](Play& play) {
  const Ref<SpawnOne> spot = StartAboard(play, SpotRow::AirportStands, Aircraft::Default).CurrentSpawn;
  const AircraftPhysics& aircraft = *Config::MyControl->MyAircraft;
  play.Wait(1);
  play.Shot("engine-off");
  HoldWidget(play, "StartEngine", 1);
  play.Expect(!aircraft.GetEngineOn(), "a short press not to start the engine");
  LineUp(play, At(Place::Runway14L));
  play.Expect(static_cast<bool>(spot->CurrentVehicle), "the spot to have made a new aircraft");
  play.Tap("StopEngine", 0.1f);
  play.Expect(!aircraft.GetEngineOn(), "the engine to stop");
});

const Scenario winch("vehicle/winch", 200, [](Play& play) {
  const Ladder& ladder =
      *StartAboard(play, SpotRow::CityHelipads, Helicopter::Dolphin).Object().Parent()->GetInChildren<Ladder>();
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 30);
  HoldWidget(play, "LadderDown", 9);
  play.Shot("ladder");
  play.Expect(ladder.allLadder.front()->Position().y < OwnVehicle().Position().y - 2.5f, "the ladder to hang below");
});

}  // namespace
}  // namespace playtest
