// Each kind of vehicle in the hands of somebody at a keyboard, whose keys are down or up and who reacts late.
#include <deque>

#include "engine/physics/body.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/world/manage_quality.h"
#include "packages/driving/route_follower.h"
#include "playtest/autopilots/drive.h"
#include "playtest/scenarios/vehicles/start.h"

namespace playtest {
namespace {

using content::At;
using content::Place;
using content::SpotRow;

constexpr float Glance = 0.1f;  // seconds for which a choice of keys stands
constexpr size_t Lag = 2;       // glances from seeing to pressing

/// -1, 0 or 1: no key while `error` is within `slack`.
float KeyFor(float error, float slack) { return Abs(error) > slack ? Sign(error) : 0; }

// Only the sign of a value counts, as a key has no halfway. Both keys of every pair are set each
// time, so a key from the last choice is released when it is no longer wanted. Other keys, such as
// Space, are left alone.
void HoldKeys(const Axes& axes) {
  const auto pair = [](Key negative, Key positive, float value) {
    Hand::SetKey(negative, value < 0);
    Hand::SetKey(positive, value > 0);
  };
  pair(Key::A, Key::D, axes.Horizontal);
  pair(Key::S, Key::W, axes.Vertical);
  pair(Key::Control, Key::Shift, axes.Thrust);
  pair(Key::Q, Key::E, axes.Strafe);
}

/// Presses the keys that `choose` asks for, late, until `done`. Then lets go.
void Type(Play& play, std::string_view what, float seconds, const Condition& done,
          const std::function<Axes()>& choose) {
  std::deque<Axes> pending;
  float next = 0;
  Pilot(play, what, seconds, done, [&] {
    if (play.Seconds() < next) return false;
    // Counted from the present moment and not from the last due time, so after a slow frame the
    // glances do not bunch up.
    next = play.Seconds() + Glance;
    pending.push_back(choose());
    if (pending.size() > Lag) pending.pop_front();
    HoldKeys(pending.front());
    return false;
  });
  HoldKeys({});
}

// The figure is logged on success too, which shows how near to its limit a passing run came. A
// figure equal to the limit fails.
void ExpectBelow(Play& play, std::string_view what, float figure, float limit) {
  const std::string report = Format("{}: {:.1f}, to be below {}", what, figure, limit);
  Log::Info(report);
  play.Expect(figure < limit, report);
}

float Speed() { return Config::MyControl->MyVehicle->Speed; }
Vec3 Velocity() { return Config::MyControl->MyVehicle->GetBody().Velocity(); }
float Heading() { return HeadingOf(OwnVehicle().Forward()); }
// The vehicle's place as seen from an anchor: x is the distance to the side of its line, y the
// height above it and z the distance along it.
Vec3 PositionFrom(const Anchor& a) { return Pose{a.Position, a.Rotation()}.ToLocal(OwnVehicle().Position()); }

/// The key that turns towards a point, let go `lead` seconds before the nose gets there.
float TurnKey(Vec3 point, float lead, float slack) {
  const float swing = Config::MyControl->MyVehicle->GetBody().AngularVelocity().y * RadToDeg;
  // With the point 10 degrees off, a swing of 30 degrees a second and a lead of 0.3 s, 10 - 9 = 1
  // degree is left. That is within a slack of 3, so the key is let go and the remaining swing does
  // the rest.
  return KeyFor(BearingTo(point) - swing * lead, slack);
}

/// Returns the farthest that it has strayed from the line.
float Follow(Play& play, const Path& line, float topSpeed, float cornering) {
  driving::RouteFollower route(OwnVehicle().Position(), line.Points());
  float strayed = 0;
  Type(
      play, "following the line", 240, [&] { return route.IsDone(); },
      [&] {
        // The follower has to know the new position before it is asked for points ahead or a safe
        // speed.
        route.Update(OwnVehicle().Position());
        // The distance is sampled when keys are chosen, about ten times a second, and not in every
        // frame.
        strayed = Max(strayed, FlatDistance(OwnVehicle().Position(), route.PointAhead(0)));
        const float wanted = Min(topSpeed, route.SafeSpeed(cornering, 6));
        // The aim moves out with speed: at 20 m/s it is 5 + 14 = 19 m ahead. Too near a point
        // would make the vehicle weave, too far a one would cut corners. The speed may be 1 m/s
        // off before a key is pressed.
        return Axes{TurnKey(route.PointAhead(5 + Speed() * 0.7f), 0.3f, 3), KeyFor(wanted - Speed(), 1)};
      });
  return strayed;
}

void Drive(Play& play, Config::CarEnum model) {
  const CarPhysics& car = *StartAboard(play, SpotRow::HeadquartersParking, model).Object().Get<CarPhysics>();
  const Vec3 middle = At(Place::BigCity).Position;
  // This driver has eyes for the road alone.
  Config::MyQuality->SetITS(false);
  // The autopilot covers the way to the city; the keys take over only for the two routes below.
  DriveTo(play, middle, {.Speed = 15});
  float strayed = 0;
  for (const Vec3 corner : {Vec3{220, 0, 220}, {-220, 0, 330}}) {
    // The route starts 6 m in front of the car, so that it does not begin with a point behind the
    // driver.
    const Vec3 from = OwnVehicle().Position() + OwnVehicle().Forward() * 6;
    strayed = Max(strayed, Follow(play, content::Roads().Route(from, middle + corner), 28, 7));
  }
  ExpectBelow(play, "metres off the street's middle", strayed, 5);
  // Damage is 1 for an untouched car and falls with each hit, so any loss at all fails.
  play.Expect(car.Damage == 1, "nothing to have been hit");
}

void Sprint(Play& play, Config::CarEnum model) {
  StartAboard(play, SpotRow::AirportParking, model);
  const Anchor threshold = At(Place::Runway14L);
  DriveTo(play, threshold.Position, {.Speed = 12});
  // The last 40 m run along the runway's own line, so the car is already straight when it stops.
  DriveAlong(play, Path({OwnVehicle().Position(), threshold.Local(0, 0, -30), threshold.Local(0, 0, 10)}).Rounded(20),
             {.Speed = 6});
  play.Wait(1.5f);
  // The line that it faces now, once lined up by hand.
  const Anchor runway{OwnVehicle().Position(), Heading()};
  HoldKeys({.Vertical = 1});
  play.Wait(12);
  // Measured against the car's own line from before the start. Against the runway's line, a small
  // error in lining up would grow over 12 seconds and pass for drift.
  ExpectBelow(play, "metres of drift, flat out", Abs(PositionFrom(runway).x), 1);
  HoldKeys({.Horizontal = 1, .Vertical = 1});
  play.Wait(0.15f);
  HoldKeys({.Vertical = 1});
  play.Wait(1);
  // The heading is compared with the one before the sprint, so a slow turn during the 12 seconds
  // counts against the tap too.
  ExpectBelow(play, "degrees turned by a tap", DeltaAngle(runway.Heading, Heading()), 3);
  const Vec3 braked = OwnVehicle().Position();
  HoldKeys({.Vertical = -1});
  play.Until("it to stop", [] { return Speed() < 1; });
  ExpectBelow(play, "metres of braking", Distance(braked, OwnVehicle().Position()), 140);
}

void Hover(Play& play, Config::HeliEnum model) {
  const auto& helicopter = *StartAboard(play, SpotRow::CityHelipads, model).Object().Get<HelicopterPhysics>();
  const Vec3 pad = At(Place::TowerHelipad).Position;
  // The way to the pad from where the helicopter will be in a second at its present velocity. At
  // 40 m away and closing at 15 m/s this gives 25, so the keys are let go early enough for it to
  // slow down.
  const auto toPad = [&] { return pad - OwnVehicle().Position() - Velocity(); };
  play.Wait(1);
  play.Press(Key::I);
  // The climb ends when height above the pad plus climbing speed passes 35: at 27 m, for instance,
  // while rising at more than 8 m/s.
  Type(
      play, "climbing", 40, [&] { return toPad().y < -35; }, [] { return Axes{.Thrust = 1}; });
  Type(
      play, "flying to the tower", 90, [&] { return toPad().Flat().Length() < 25; },
      [&] {
        // Forward is pressed only with the nose within 30 degrees of the pad; until then it turns
        // without pushing on.
        return Axes{TurnKey(pad, 0.4f, 5), Abs(BearingTo(pad)) < 30 ? 1.f : 0};
      });
  play.Wait(3);
  // Type has let go of the keys and 3 seconds have gone by, so what is measured from here is the
  // hover with hands off.
  const Vec3 hovering = OwnVehicle().Position();
  play.Wait(6);
  ExpectBelow(play, "metres of drift in the hover", Distance(hovering, OwnVehicle().Position()), 4);
  const float start = play.Seconds();
  Type(
      play, "landing on the roof", 60, [&] { return helicopter.IsOnGround; },
      [&] {
        // Undoing the heading alone turns the offset into ahead and sideways as the pilot sees
        // them, whatever the tilt.
        const Vec3 off = Quat::Yaw(-Heading()) * toPad();
        // It goes down only while within 5 m of the pad on the flat, and otherwise keeps its
        // height while it corrects.
        return Axes{0, KeyFor(off.z, 2), off.Flat().Length() < 5 ? -1.f : 0, KeyFor(off.x, 2)};
      });
  play.Wait(2);
  // The 2 seconds of waiting are included, which leaves 23 for the landing itself.
  ExpectBelow(play, "seconds to land", play.Seconds() - start, 25);
  ExpectBelow(play, "metres from the pad's middle", Distance(pad, OwnVehicle().Position()), 6);
  play.Expect(!helicopter.IsCrashed && OwnVehicle().Up().y > 0.99f, "it to stand on its skids");
}

void Fly(Play& play, Config::AircraftEnum model, SpotRow row) {
  using enum AircraftPhysics::StatusEnum;
  const auto& aircraft = *StartAboard(play, row, model).Object().Get<AircraftPhysics>();
  const Anchor runway = At(Place::Runway14L);
  play.Wait(1);
  Hand::SetKey(Key::I, true);
  play.Wait(2);
  Hand::SetKey(Key::I, false);

  // How far along the runway the stand lies. The taxiway goes from there straight across to the
  // middle line and then 70 m along it, so the aircraft ends up facing down the runway.
  const float abeam = PositionFrom(runway).z;
  driving::RouteFollower taxiway(OwnVehicle().Position(), {runway.Local(0, 0, abeam), runway.Local(0, 0, abeam + 70)});
  Type(
      play, "taxiing", 120, [&] { return taxiway.IsDone(); },
      [&] {
        taxiway.Update(OwnVehicle().Position());
        return Axes{.Horizontal = TurnKey(taxiway.PointAhead(20), 0.4f, 4), .Thrust = Speed() < 7 ? 1.f : 0};
      });
  Type(
      play, "taking off", 40, [&] { return PositionFrom(runway).y > 60; },
      [&] {
        // The stick is held back from the start of the run until the nose points up by 0.3, about
        // 17 degrees. Full thrust stays on throughout.
        return Axes{0, OwnVehicle().Forward().y < 0.3f ? -1.f : 0, 1};
      });

  // The hard model's stick gives rates, so there the keys work towards a bank.
  const auto steer = [&](Vec3 aim, float throttle) {
    // The climb wanted grows with the height missing: 12 m too low asks for 0.1. It stops growing
    // at 30 m too low or 24 m too high.
    const float wanted = Clamp((aim.y - OwnVehicle().Position().y) / 120, -0.2f, 0.25f);
    const float bank = -DeltaAngle(0, OwnVehicle().Angles().z);
    // With the hard model a bearing of 20 degrees asks for a bank of 40. At a bank of 20 the key
    // is pressed; at 30 the gap is within 14 and it is released.
    const float turn =
        aircraft.EasyPitch ? TurnKey(aim, 0.5f, 3) : KeyFor(Clamp(BearingTo(aim) * 2, -45, 45) - bank, 14);
    // Forward on the stick lowers the nose, so a nose above the wanted angle gives a positive
    // value.
    return Axes{turn, KeyFor(OwnVehicle().Forward().y - wanted, 0.07f), throttle};
  };
  for (const Vec3 point : {runway.Local(400, 170, 0), runway.Local(350, 140, -900), runway.Local(0, 90, -800)}) {
    // A point passed close by counts as reached: a fast jet that turns for it from too near would circle it.
    Type(
        play, "flying the circuit", 120,
        [&] {
          const float away = FlatDistance(point, OwnVehicle().Position());
          return away < 150 || (away < 400 && Abs(BearingTo(point)) > 90);
        },
        [&] { return steer(point, 1); });
  }
  // Fly here is the aircraft's status: the using-declaration above hides the function of the same
  // name.
  Type(
      play, "landing", 120, [&] { return aircraft.Status != Fly; },
      [&] {
        const float ahead = PositionFrom(runway).z + 120;
        // The aim slides along 180 m ahead of the aircraft and sinks by 1 m in 10. At 800 m before
        // the threshold it is 78 m up, and from 80 m past it stays 10 m below ground, so the
        // aircraft keeps descending until it touches.
        return steer(runway.Local(0, Max(-10, (100 - ahead) * 0.1f), ahead + 60), 0);
      });
  ExpectBelow(play, "metres off the runway's middle", Abs(PositionFrom(runway).x), 20);
  // Taken at touchdown, before braking. Abs makes coming down short count as much as coming down
  // long.
  ExpectBelow(play, "metres past the threshold", Abs(PositionFrom(runway).z), 600);
  Hand::SetKey(Key::Space, true);
  play.Until("it to stop", [&] { return Speed() < 1; });
  play.Expect(!aircraft.IsCrashed, "it to be whole");
}

void Sail(Play& play, Config::BoatEnum model) {
  const auto& boat = *StartAboard(play, SpotRow::CityBerths, model).Object().Get<BoatPhysics>();
  const Anchor home = At(SpotRow::CityBerths, 0);
  HoldKeys({.Vertical = 1});
  play.Wait(8);
  // The tilt is read from a child node and not from the boat's own root.
  play.Expect(boat.Speed01 > 0.9f && OwnVehicle().Find("船")->Forward().y > 0.03f, "it to plane, bow up");
  // Only the forward key has been down since the berth, so any sideways distance is the boat's own
  // doing.
  ExpectBelow(play, "metres of drift", Abs(PositionFrom(home).x), 2);
  const Path course({home.Local(0, 0, 400), home.Local(160, 0, 400), home.Local(160, 0, 150)});
  ExpectBelow(play, "metres off the course", Follow(play, course.Rounded(60), 40, 30), 15);
  play.Until("it to come to rest", [] { return Speed() < 1; });
}

const bool registered = [] {
  using namespace std::placeholders;
  // Each bind holds its own copy of the model, so nothing refers back to the loop variables. The
  // generic parameter lets one helper take four different enums.
  const auto add = [](const char* kind, auto model, std::function<void(Play&)> script) {
    Scenario(Format("vehicle/keyboard/{}/{}", kind, static_cast<int>(model)), 600, std::move(script));
  };
  for (const auto car : {Config::CarEnum::Default, Config::CarEnum::Lamborghini, Config::CarEnum::Van}) {
    add("city", car, std::bind(Drive, _1, car));
    add("sprint", car, std::bind(Sprint, _1, car));
  }
  for (const auto helicopter : {Config::HeliEnum::Default, Config::HeliEnum::V22Osprey})
    add("helicopter", helicopter, std::bind(Hover, _1, helicopter));
  using enum Config::AircraftEnum;
  // Default is the aircraft's here, through the using-declaration; the other kinds have to spell
  // out their enum.
  for (const auto aircraft : {Default, G100, Aero, F14, B747})
    add("aircraft", aircraft,
        std::bind(Fly, _1, aircraft, aircraft == B747 ? SpotRow::AirlinerStands : SpotRow::AirportStands));
  for (const auto boat : {Config::BoatEnum::Default, Config::BoatEnum::JetskiSeadoo, Config::BoatEnum::YachtPrestige})
    add("boat", boat, std::bind(Sail, _1, boat));
  return true;
}();

}  // namespace
}  // namespace playtest
