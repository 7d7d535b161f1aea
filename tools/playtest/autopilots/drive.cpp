/*
 * Drives cars and boats by holding the steering axes anew in every frame. A route follower picks a
 * point ahead on the line, and Driver turns that point and a wanted speed into axes, keeping count
 * of the time spent stuck, backing out and passing. DriveAlong, DriveStraightAt and Ram differ in
 * how they choose the point and the speed, and run until their goal, their stop condition or the
 * time limit.
 */
#include "playtest/autopilots/drive.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/config.h"
#include "game/player/control_manager.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "packages/driving/route_follower.h"

namespace playtest {
namespace {

constexpr float Cornering = 7, Braking = 7;  // m/s²
constexpr float ButtonSteering = 0.7f;       // what the steering keys give at full stroke
constexpr float KilometresPerHour = 3.6f;    // in a m/s

bool IsSailing() { return Config::PlayerControl == Config::PlayerControlEnum::Boat; }
// Signed: negative while the vehicle rolls backwards, which Brake relies on to push the right way.
float OwnSpeed() { return Dot(OwnVehicle().Get<Body>()->Velocity(), OwnVehicle().Forward()); }

/// m/s, the most that he asks of the vehicle: a novice stays well below what it can do.
float MostSpeed() {
  if (!IsNovice()) return Infinity;
  if (IsSailing()) return NoviceSpeedShare * Config::MyControl->MyBoat->currentMaxVelocity;
  const CarPhysics& car = *Config::MyControl->MyCar;
  // The car's limits are in km/h, unlike the boat's above: the lower of 108 and 126 gives 30 m/s,
  // of which he takes his share.
  return NoviceSpeedShare * Min(car.maximumBrideSpeed, car.GetRealMaxspeed()) / KilometresPerHour;
}

// Its timers advance by the frame's length, so Steer has to be called once a frame, and one Driver
// has to last for the whole drive.
class Driver {
 public:
  explicit Driver(bool flatOut = false) : flatOut(flatOut) {}

  void Steer(Vec3 aim, float wantedSpeed) {
    if (!flatOut) wantedSpeed = Min(wantedSpeed, MostSpeed());
    const float speed = OwnSpeed(), bearing = BearingTo(aim);
    // Wanting 2 m/s or less does not count as trying, so waiting behind a slow leader is not taken
    // for being stuck.
    const bool trying = Config::Step == GameStepEnum::Playing && wantedSpeed > 2 && backingTime <= 0;
    // A vehicle that has not yet exceeded 1 m/s is still setting off, not stuck.
    stuckTime = trying && Abs(speed) < 0.7f && hasMoved ? stuckTime + Clock::Delta() : 0;
    hasMoved |= Abs(speed) > 1;
    // Counts once for each time: backing starts in this same frame, which clears stuckTime in the
    // next.
    if (stuckTime > 1.5f && ++pinned) {
      Log::Info("stuck at " + Describe(OwnVehicle().Position()));
      passSide = FreerSide();
      // The 1.8 seconds of backing run off this timer too, and leave the full PassingTime for
      // going round.
      passingTime = 1.8f + PassingTime;
    }
    passingTime -= Clock::Delta();
    backingTime = stuckTime > 1.5f ? 1.8f : backingTime - Clock::Delta();
    // In reverse the wheels turn the other way, so that the nose comes round towards the aim.
    if (backingTime > 0) return Hold({-Sign(bearing), -1});
    if (IsSailing()) {
      const float swing = OwnVehicle().Get<Body>()->AngularVelocity().y * RadToDeg;
      // The present swing is taken off so that the boat does not overshoot: at a bearing of 20
      // degrees, turning at 8 a second, it steers (20 - 2) / 18 = 1. Throttle is 0.7 at the wanted
      // speed, and 0 from 2.1 m/s above it.
      return Hold({(Abs(speed) < 3.5f && Abs(bearing) < 50 ? 0 : (bearing - swing * 0.25f) / 18),
                   Clamp(0.7f + (wantedSpeed - speed) / 3, 0, 1)});
    }
    const float curvature = driving::CurvatureTo(OwnVehicle().Position(), OwnVehicle().Forward(), aim);
    const float steer = Config::MyControl->MyCar->driveController->SteerFor(curvature) / ButtonSteering;
    if (Abs(bearing) > 50) wantedSpeed = Min(wantedSpeed, 6);
    // Past 80 degrees it steers hard over. Between the wanted speed and 1 m/s above it the car
    // coasts, which keeps it from switching between throttle and brake.
    Hold({Abs(bearing) > 80 ? Sign(bearing) : steer,
          speed < wantedSpeed ? 1.f : (speed > wantedSpeed + 1 ? -1.f : 0.f)});
  }

  int Pinned() const { return pinned; }

  void Follow(const driving::RouteFollower& route, float wantedSpeed) {
    // Looks further ahead the faster it goes, to steer smoothly: a car at 20 m/s aims 4.5 + 9 =
    // 13.5 metres ahead.
    const float lookAhead = (IsSailing() ? 14 : 4.5f) + Abs(OwnSpeed()) * 0.45f;
    Vec3 aim = route.PointAhead(lookAhead);
    // What stopped him on his line and does not move, a wreck in his lane, he passes beside it as anyone would.
    if (passingTime > 0) aim += Side() * (passSide * LaneWidth);
    // The floor of 5 m/s keeps a car moving through the tightest bend, unless the caller wants
    // less.
    Steer(aim, IsSailing() ? wantedSpeed : Min(wantedSpeed, Max(5, route.SafeSpeed(Cornering, Braking))));
  }

 private:
  static constexpr float LaneWidth = 4, PassingTime = 4;  // metres, and seconds after backing out

  static Vec3 Side() { return Cross(Vec3::Up, OwnVehicle().Forward().Flat().Normalized()); }

  /// The side, 1 or -1 along `Side`, with the more room ahead.
  static float FreerSide() {
    const Node& vehicle = OwnVehicle();
    // Without this the cast could hit his own vehicle.
    const Filter others{.Except = &*vehicle.Get<Body>()};
    const auto room = [&](float side) {
      const Vec3 from = vehicle.Position() + Vec3::Up * 0.8f + Side() * (side * LaneWidth);
      const auto hit = Physics::SphereCast(from, 1, vehicle.Forward().Flat().Normalized(), 15, others);
      return hit ? hit->Distance : 15;
    };
    return room(-1) > room(1) ? -1 : 1;
  }

  bool flatOut;
  float passSide = 1, passingTime = 0;
  float stuckTime = 0, backingTime = 0;
  bool hasMoved = false;
  int pinned = 0;  // times that it found itself stuck and backed out
};

driving::RouteFollower Follow(const Path& line) {
  const Vec3 position = OwnVehicle().Position();
  // It joins the line at a slant rather than at its nearest point.
  const float join = Min(FlatDistance(position, line.PointAt(0)), 9);
  // Half the line at most is cut off, so a short one keeps an end to drive to: of 10 metres, at
  // least 5 remain.
  return {position, line.Slice(Min(join, line.Length() / 2), line.Length()).Resampled(5).Points()};
}

}  // namespace

void DriveAlong(Play& play, const Path& line, const DriveOptions& options) {
  driving::RouteFollower route = Follow(line);
  Driver driver(options.FlatOut);
  Pilot(play, "driving", options.Seconds, options.StopWhen, [&] {
    route.Update(OwnVehicle().Position());
    float speed = options.FlatOut ? Infinity : options.Speed;
    // The speed from which 70% of Braking still stops him in time: with 12 metres left, 2 +
    // sqrt(9.8 * 10) = 11.9 m/s. Max keeps the root from a negative number.
    if (options.StopAtEnd) speed = Min(speed, 2 + std::sqrt(2 * Braking * 0.7f * Max(0, route.Remaining() - 2)));
    if (options.Behind) {
      const float gap = FlatDistance(OwnVehicle().Position(), options.Behind->Position());
      const Ref<Body> leader = options.Behind->GetInParents<Body>();
      // Matches the leader at 18 metres, or 35 in a boat, and closes a wider gap: 28 metres behind
      // a car at 15 m/s gives 21. The wanted speed remains the upper bound.
      speed = Clamp(leader->Velocity().Length() + (gap - (IsSailing() ? 35 : 18)) * 0.6f, 0.01f, speed);
    }
    driver.Follow(route, speed);
    return route.Remaining() < 2;
  });
  if (options.StopAtEnd) Brake(play);
}

void DriveTo(Play& play, Vec3 goal, const DriveOptions& options) {
  const Node& car = OwnVehicle();
  // The route starts ahead of the car, so that it need not turn back to join it.
  DriveAlong(play, content::Roads().Route(car.Position() + car.Forward() * 6, goal), options);
}

int DriveStraightAt(Play& play, Vec3 goal, const DriveOptions& options) {
  Driver driver;
  Pilot(play, "driving straight", options.Seconds, options.StopWhen, [&] {
    driver.Steer(goal, options.Speed);
    return FlatDistance(OwnVehicle().Position(), goal) < 2;
  });
  return driver.Pinned();
}

void Ram(Play& play, Ref<Node> target, const Condition& stopWhen, float seconds) {
  Driver driver;
  driving::RouteFollower route;
  float planned = -Infinity;
  Pilot(play, "ramming", seconds, stopWhen, [&] {
    const Vec3 position = OwnVehicle().Position(), velocity = target->Get<Body>()->Velocity();
    const float gap = FlatDistance(position, target->Position());
    // Always faster than the target by 3 to 20 m/s: at 20 m/s and a gap of 25 metres, 30.
    const float closingSpeed = Max(velocity.Length(), 4) + Clamp((gap - 5) * 0.5f, 3, 20);
    if (gap < 22 || IsSailing()) {
      driver.Steer(target->Position() + velocity * (gap < 22 ? 0.15f : 0.6f), closingSpeed);
      // The old route is out of date by the time the gap opens again, so this forces a new one at
      // once.
      planned = -Infinity;
      return false;
    }
    if (Clock::Time() > planned + 2) {
      planned = Clock::Time();
      // Plans for where the target will be in 2 seconds, when the next plan is due.
      route = Follow(content::Roads().Route(position + OwnVehicle().Forward() * 8, target->Position() + velocity * 2));
    }
    route.Update(position);
    driver.Follow(route, closingSpeed);
    return false;
  });
}

void Brake(Play& play) {
  Pilot(play, "braking", 30, {}, [] {
    Hold({0, -Sign(OwnSpeed())});
    // Also ends when play does, as the vehicle may then no longer answer to the keys.
    return Abs(OwnSpeed()) < 1.2f || !Config::IsPlayingOrReady();
  });
}

}  // namespace playtest
