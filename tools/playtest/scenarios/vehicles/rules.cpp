// What the vehicles do beyond getting about: their wrecks, switches and spots.
#include "content/vehicles/spots.h"
#include "engine/physics/body.h"
#include "engine/render/view.h"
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
#include "game/world/debris.h"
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
  // Fetched once, so the wait goes on watching this vehicle even if the control lets go of it
  // after the crash.
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  Hold(axes);
  play.Until(
      "the wreck", [&] { return vehicle->IsCrashed; }, 60);
  // The controls are released before the pictures, so the wreck is seen without anybody steering
  // it.
  Hold({});
  play.Wait(0.4f);
  play.Shot("wreck");
  play.Wait(2);
  play.Shot("wreck-later");
  play.Until(
      Format("the lost screen to say \"{}\"", reason), [&] { return play.Shows(reason); }, 5);
}

// Leaves the aircraft flying away from the runway. Callers should set the controls next, as
// nothing here does so after the take-off.
void Airborne(Play& play, Aircraft model, float height) {
  StartAboard(play, SpotRow::AirportStands, model);
  LineUp(play, At(Place::Runway14L));
  TakeOff(play, height);
}

void HoldWidget(Play& play, std::string_view name, float seconds) {
  // The place is read once, when the pointer goes down; a widget that moved during the hold would
  // not be followed.
  Hand::PointerDown(1, play.FindWidget(name)->Get<Frame>()->ScreenPoint());
  play.Wait(seconds);
  Hand::PointerUp(1);
  // Gives the release some frames to take effect before the caller looks at the result.
  play.Wait(0.1f);
}

const Scenario carInTheSea("vehicle/wreck/car-in-the-sea", 200, [](Play& play) {
  StartAboard(play, SpotRow::MarinaParking, Config::CarEnum::Default);
  const Anchor shore = At(Place::CityMarina);
  // The path starts 10 m in front of the car so that it first pulls straight out of its spot. It
  // ends without stopping, and Wreck then drives straight on towards the water.
  DriveAlong(play, Path({OwnVehicle().PointToWorld({0, 0, 10}), shore.Local(-45, 0, -40), shore.Local(-45, 0, -15)}),
             {.StopAtEnd = false});
  Wreck(play, {.Vertical = 1}, "你的车毁了");
});

const Scenario helicopterInTheSea("vehicle/wreck/helicopter-in-the-sea", 300, [](Play& play) {
  StartAboard(play, SpotRow::CityHelipads, Helicopter::Default);
  HoverTo(play, At(Place::CityMarina).Local(0, 30, 200));
  // Half thrust downwards and no speed ahead: it sinks into the water from a hover 30 m up.
  Wreck(play, {.Thrust = -0.5f}, "你的直升机在水中坠毁了");
});

const Scenario helicopterAtSpeed("vehicle/wreck/helicopter-at-speed", 200, [](Play& play) {
  StartAboard(play, SpotRow::AirportHelipads, Helicopter::Default);
  HoverTo(play, At(Place::Runway14L).Local(0, 50, 700), {.Within = 60, .Settle = false});
  // Forward and down together, so it meets the ground at speed. The message differs from that for
  // the sea, which shows that the cause was told apart.
  Wreck(play, {.Vertical = 1, .Thrust = -0.6f}, "你的直升机毁了");
});

const Scenario aircraftDive("vehicle/wreck/aircraft-dive", 200, [](Play& play) {
  Airborne(play, Aircraft::Default, 40);
  // Forward on the stick pushes the nose down, and full thrust adds speed to the dive.
  Wreck(play, {.Vertical = 1, .Thrust = 1}, "你的飞机毁了");
});

const Scenario aircraftGearUp("vehicle/wreck/aircraft-gear-up", 200, [](Play& play) {
  Airborne(play, Aircraft::Cesna, 8);
  // The gear goes up at only 8 m and the aircraft is then eased down, so it meets the runway
  // without wheels. The reason looked for is the hint about the gear.
  play.Tap(Config::MyControl->ctrlGears->Object());
  Wreck(play, {.Vertical = 0.5f}, "Landing Gears ON");
});

const Scenario emptyWreck("vehicle/wreck/nobody-aboard", 60, [](Play& play) {
  EnterWorld(play);
  Node& place =
      Spawn({"Spot", [](Node& node) { content::AddHelicopterSpot(node, At(Place::CityMarina).Grounded(60, 200)); }});
  SpawnOne& spot = *place.Get<SpawnOne>();
  // The spot is worked by hand: its component is switched off, its objects are shown and the
  // vehicle is made by a direct call. The scenario need not bring the officer near it.
  spot.SetEnabled(false);
  spot.AllGO->SetActive(true);
  spot.CreateNewVehicle();
  play.Until(
      "the helicopter to sink", [&] { return spot.CurrentVehicle->GetInChildren<VehiclePhysics>()->IsCrashed; }, 3);
  play.Wait(1);
  // The officer never boarded this helicopter, so its wreck must not end his run.
  play.Expect(Config::IsPlayingOrReady(), "the officer on foot to be none the worse");
});

const Scenario repair("vehicle/repair", 900, [](Play& play) {
  StartAboard(play, SpotRow::AirportParking, Config::CarEnum::FerrariSF90);
  CarPhysics& car = *Config::MyControl->MyCar;
  // Looks at the parts that can come off on either side. Dents alone still count as whole, so the
  // loop below may need several hits.
  const auto isWhole = [&] {
    const auto torn = [](const auto& part) { return part->isDestroyed; };
    return std::ranges::none_of(car.destructLeft, torn) && std::ranges::none_of(car.destructRight, torn);
  };
  const MeshView& body = *car.driveController->Panels.front();
  // The mesh itself is remembered, not a copy of its vertices. A dent has to put another mesh in
  // its place, and the repair has to bring this very one back.
  const MeshPtr undented = body.Shape;
  const Anchor bank = At(Place::BankFront);
  DriveTo(play, At(Place::BankStreet).Position, {.Speed = 40});
  // One pass creeps up to the wall to line up, backs off to a run-up of more than 22 m, then
  // rushes at it. Passes repeat until a part is torn off, since the repair must mend that as well
  // as dents.
  while (isWhole()) {
    DriveAlong(play, Path({bank.Local(0, 0, -15), bank.Local(0, 0, 5)}), {.Speed = 6});
    Hold({.Vertical = -1});
    play.Until("a run-up", [&] { return FlatDistance(OwnVehicle().Position(), bank.Position) > 22; });
    // Space goes down before reverse is let go; this key sets off the nitro, which carries the car
    // into the wall with the other controls at rest.
    Hand::SetKey(Key::Space, true);
    Hold({});
    // Damage falls from 1 towards 0, and the car may already be hurt from an earlier pass. So a
    // new hit is one that takes it below its present value.
    const float before = car.Damage;
    play.Until("the wall to do damage", [&] { return car.Damage < before; });
    // Lets go of Space too, which Hold would leave down.
    InputFeed::ReleaseAll();
    play.Wait(1);
    play.Shot("dented");
    // Backs away from the wall to leave room for the next approach, or for the repair.
    Hold({.Vertical = -1});
    play.Wait(4);
  }
  play.Expect(body.Shape != undented, "the body to be dented");
  play.Tap("Repair");
  play.Wait(0.1f);
  play.Expect(body.Shape == undented && car.Damage == 1 && isWhole() && !car.isDoorLeftDestroyed(),
              "the car to be as new");
});

/// Holds the controls for a time, and returns the most by which the height has changed.
float HeightKeptWithin(Play& play, const Axes& axes, float seconds) {
  // Each call measures from the height at which it begins, so changes from an earlier call are not
  // carried over. The controls stay held on return and the next call takes over in mid-flight.
  const float start = OwnVehicle().Position().y;
  float most = 0;
  const auto watch = play.EachFrame([&] { most = Max(most, Abs(OwnVehicle().Position().y - start)); });
  Hold(axes);
  play.Wait(seconds);
  Log::Info(Format("The height changed by {:.1f} m at {:.0f} m/s", most, Config::MyControl->MyVehicle->Speed));
  return most;
}

const Scenario helicopterHandling("vehicle/handling/helicopter", 200, [](Play& play) {
  StartAboard(play, SpotRow::AirportHelipads, Helicopter::Default);
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 120, {.Within = 1});
  play.Expect(HeightKeptWithin(play, {}, 10) < 3, "it to hover with the hands off");
  play.Expect(HeightKeptWithin(play, {.Vertical = 1}, 10) < 6, "it to hold its height at full speed");
  play.Expect(HeightKeptWithin(play, {.Horizontal = 1, .Vertical = 1}, 10) < 6, "it to hold its height in a turn");
  // Follows straight on from the full-speed turn, so the helicopter has 6 seconds to lose all that
  // speed. The speed is read after the wait, because the left side runs first.
  play.Expect(HeightKeptWithin(play, {}, 6) < 6 && Config::MyControl->MyVehicle->Speed < 2, "it to stop by itself");
});

const Scenario aircraftHandling("vehicle/handling/aircraft", 200, [](Play& play) {
  Airborne(play, Aircraft::Default, 150);
  // The result is dropped on purpose: these 3 seconds let the climb die away before level flight
  // is judged.
  HeightKeptWithin(play, {.Thrust = 1}, 3);
  play.Expect(HeightKeptWithin(play, {.Thrust = 1}, 8) < 3, "it to fly level with the hands off");
  play.Expect(HeightKeptWithin(play, {.Horizontal = 1, .Thrust = 1}, 12) < 15, "it to hold its height in a full turn");
  // Idle follows directly on the full turn, with no time to settle, so the limit is wider than for
  // level flight.
  play.Expect(HeightKeptWithin(play, {}, 10) < 10, "it to stay up at idle");
});

const Scenario aerobatics("vehicle/handling/aerobatics", 200, [](Play& play) {
  Airborne(play, Aircraft::Aero, 150);
  // First a loop, with the stick back, then a roll. In both the aircraft has to pass within about
  // 26 degrees of upside down and come round again, with 6 seconds for either half.
  for (const Axes figure : {Axes{.Vertical = -1, .Thrust = 1}, Axes{.Horizontal = 1, .Thrust = 1}}) {
    Hold(figure);
    play.Until(
        "it to be upside down", [] { return OwnVehicle().Up().y < -0.9f; }, 6);
    play.Until(
        "it to be upright again", [] { return OwnVehicle().Up().y > 0.95f; }, 6);
  }
  Hold({.Thrust = 1});
  play.Wait(4);
  // The right wing may point up or down by 0.1 at most, which is nearly 6 degrees.
  play.Expect(Abs(OwnVehicle().Right().y) < 0.1f, "the wings to level themselves");
});

const Scenario edge("vehicle/edge-of-the-world", 300, [](Play& play) {
  Airborne(play, Aircraft::F14, 600);
  // How far past the edge of the square map the aircraft is: the larger of its two distances from
  // the middle, less half a side. Inside it is negative.
  const auto beyond = [] {
    return Max(Abs(OwnVehicle().Position().x), Abs(OwnVehicle().Position().z)) - content::MapSize / 2;
  };
  // The target serves to give a direction: the flight is cut short at 200 past the edge.
  FlyTo(play, {0, 600, -9000}, {.StopWhen = [&] { return beyond() > 200; }});
  Hold({.Thrust = 1});
  // Here success means that the condition does not come true: at full thrust for 8 seconds it must
  // not gain another 200.
  play.Expect(!play.Within(8, [&] { return beyond() > 400; }), "the fastest jet to be held back");
  // Being held back must not trap the aircraft, so it has to find its way inside again.
  FlyTo(play, {0, 600, 0}, {.StopWhen = [&] { return beyond() < 0; }});
});

const Scenario jumpOut("vehicle/jump-out", 200, [](Play& play) {
  // Kept because the control's own vehicle changes when the officer jumps, while this scenario
  // still has to see the helicopter crash.
  const Ref<VehiclePhysics> helicopter = StartAboard(play, SpotRow::AirportHelipads, Helicopter::Default);
  // From 260 m up there is time to open the parachute before the ground arrives.
  HoverTo(play, At(Place::Runway14L).Local(0, 260, 700), {.Within = 15});
  play.Tap(Config::MyManageDialog->GetJumpOutCar->GetInChildren<Button>()->Object());
  play.Tap(Config::MyControl->goParagliderBTChar->GetInChildren<PointerTarget>()->Object());
  play.Wait(1);
  play.Shot("jumped");
  play.Until(
      "the empty helicopter to crash", [&] { return helicopter->IsCrashed; }, 40);
  play.Wait(3);
  // The crash of a vehicle that he has left must not count as his own.
  play.Expect(Config::IsPlayingOrReady(), "the run to go on");
});

const Scenario nitro("vehicle/nitro", 300, [](Play& play) {
  StartAboard(play, SpotRow::AirportParking, Config::CarEnum::Default);
  CarPhysics& car = *Config::MyControl->MyCar;
  play.Tap("Siren");
  play.Tap("Headlights");
  // Two separate switches are read in one check: the siren from the lights, the beam from the
  // drive controller.
  play.Expect(car.thisLights->bSiren && car.driveController->lowBeam, "siren and lights on");
  // Not stopping at the end brings the car onto the straight already at speed.
  DriveTo(play, At(Place::StraightStart).Position, {.Speed = 40, .StopAtEnd = false});
  Hand::SetKey(Key::Space, true);
  play.Wait(2);
  play.Shot("nitro");
  // After 2 seconds the speed cap has to stand more than 30% above the normal one.
  play.Expect(car.goalMaxSpeed > car.maximumBrideSpeed * 1.3f, "nitro to lift the cap");
  play.Wait(1.6f);
  // Space is still down, so it is the empty store and not the released key that ends the boost,
  // 3.6 seconds after it began. The cap must return to exactly its normal value.
  play.Expect(car.Nos == 0 && car.goalMaxSpeed == car.maximumBrideSpeed, "spent nitro to drop it");
});

/// A car taken over the kerb onto the pavement, slantwise and at a town's speed, rocks but stays on its wheels.
const Scenario kerb("vehicle/kerb", 300, [](Play& play) {
  StartAboard(play, SpotRow::HeadquartersParking, Config::CarEnum::Default);
  const CarPhysics& car = *Config::MyControl->MyCar;
  const content::Anchor edge = content::Roads().Kerb(At(Place::BankStreet).Position);
  // In the kerb's frame negative x is the road and positive x the pavement. The car starts 3 m
  // into the road and 90 m back, which leaves room to get up to speed.
  DriveTo(play, edge.Local(-3, 0, -90), {.Speed = 12});
  float lowest = 1, farthest = -10;
  const auto watch = play.EachFrame([&] {
    // The upward part falls with a lean in any direction, so pitching over the kerb counts as well
    // as rolling.
    lowest = Min(lowest, OwnVehicle().Up().y);
    const float across = Pose{edge.Position, edge.Rotation()}.ToLocal(OwnVehicle().Position()).x;
    if (farthest < 2 && across >= 2) play.Shot("on-the-pavement");
    farthest = Max(farthest, across);
  });
  for (const float speed : {10.f, 15.f}) {
    const float side = speed < 12 ? 1.f : -1.f;  // up onto the pavement, then back down into the road
    const Vec3 from = OwnVehicle().Position();
    // The way back down starts 40 further along, so the car has some pavement to drive on between
    // the two crossings.
    const content::Anchor at = edge.Moved(0, side > 0 ? 0 : 40);
    // Both crossings shift the car 7 m sideways over 22 m, an angle of about 18 degrees to the
    // kerb. Up is taken at 10 m/s and runs on; down is taken at 15 and ends with a stop.
    DriveAlong(play,
               Path({from, at.Local(side > 0 ? -3 : 4, 0, -22), at.Local(side > 0 ? 4 : -3, 0, 0),
                     at.Local(side > 0 ? 4.5f : -3, 0, 14)})
                   .Rounded(6),
               {.Speed = speed, .StopAtEnd = speed > 12});
  }
  play.Wait(1);
  Log::Info(Format("Over the kerb the car leant to {:.0f} degrees at most, {:.1f} m onto the pavement",
                   std::acos(Clamp(lowest, -1, 1)) * RadToDeg, farthest));
  play.Expect(farthest > 2, "the car to have mounted the pavement");
  // Leaning up to 25 degrees at the worst moment is allowed; the check below then asks for less
  // than about 14 once it has come to rest.
  play.Expect(lowest > CosDeg(25), "the car to rock, not to roll");
  play.Expect(!car.IsCrashed && OwnVehicle().Up().y > 0.97f, "the car to stand on its wheels");
});

const Scenario engineButton("vehicle/engine-button", 200, [](Play& play) {
  // The spot is remembered from boarding, to see later whether it has filled the place of the
  // aircraft that left.
  const Ref<SpawnOne> spot = StartAboard(play, SpotRow::AirportStands, Aircraft::Default).CurrentSpawn;
  const AircraftPhysics& aircraft = *Config::MyControl->MyAircraft;
  play.Wait(1);
  play.Shot("engine-off");
  // One second on the button is meant to be too short, so a brush against it does nothing.
  HoldWidget(play, "StartEngine", 1);
  play.Expect(!aircraft.GetEngineOn(), "a short press not to start the engine");
  LineUp(play, At(Place::Runway14L));
  // LineUp has taken the aircraft off its stand by now, which is what frees the spot.
  play.Expect(static_cast<bool>(spot->CurrentVehicle), "the spot to have made a new aircraft");
  play.Tap("StopEngine", 0.1f);
  play.Expect(!aircraft.GetEngineOn(), "the engine to stop");
});

const Scenario winch("vehicle/winch", 200, [](Play& play) {
  // The search starts from the helicopter's parent, because the ladder need not lie under the node
  // that has the physics.
  const Ladder& ladder =
      *StartAboard(play, SpotRow::CityHelipads, Helicopter::Dolphin).Object().Parent()->GetInChildren<Ladder>();
  // The climb gives the ladder 30 m of free air to hang in.
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 30);
  HoldWidget(play, "LadderDown", 9);
  play.Shot("ladder");
  // The first piece of the ladder has to be more than 2.5 m below the helicopter's own position.
  play.Expect(ladder.allLadder.front()->Position().y < OwnVehicle().Position().y - 2.5f, "the ladder to hang below");
});

}  // namespace
}  // namespace playtest
