/*
 * Drives a car along a route by setting its gas, brake and steering each step. The follower tracks
 * progress; from it come a wanted speed and a point to aim at, which obstacles may lower or shift
 * aside. `Recover` runs last because it overrides the inputs when the car is stuck.
 */
#include "packages/driving/ai_driver.h"

#include "engine/physics/physics.h"

namespace driving {

using namespace engine;

namespace {

constexpr float Braking = 7;     // m/s² that the driver plans with
constexpr float Swerve = 3;      // metres aside to pass something
constexpr float StuckAfter = 2;  // seconds
constexpr float BackingFor = 1.6f;
constexpr int RecoveriesBeforeLift = 3;

}  // namespace

void AiDriver::OnStep() {
  CarController& car = Car();
  if (!car.canControl || !car.engineRunning || isFinnished || Route.empty()) {
    // Resetting `stuckTime` keeps a car that is held still from counting as stuck.
    car.gasInput = car.steerInput = stuckTime = 0;
    car.brakeInput = 1;
    return;
  }
  Advance();

  const float speed = car.ForwardSpeed();
  float wanted = Min(MaximumSpeed / 3.6f * SpeedRatio, follower.SafeSpeed(Cornering, Braking));
  // On the last lap the car slows to 2 m/s for the final 2 m: with 16 m remaining, it may do 2 +
  // 14 = 16 m/s.
  if (lap + 1 >= TotalLap) wanted = Min(wanted, 2 + std::sqrt(2 * Braking * Max(0, follower.Remaining() - 2)));
  // `Avoid` may also lower `wanted`. The offset shifts at 4 m/s, so a full swerve takes 0.75 s
  // instead of jerking the wheel.
  swerve = MoveTowards(swerve, UseRays ? Avoid(speed, wanted) : 0, 4 * Clock::Delta());

  const float sight = 5 + 0.42f * Abs(speed);
  const Vec3 along = (follower.PointAhead(sight + 1) - follower.PointAhead(sight)).Flat().Normalized();
  const Vec3 aim = follower.PointAhead(sight) + Cross(Vec3::Up, along) * swerve;
  const float curvature = CurvatureTo(Object().Position(), Object().Forward(), aim);
  // Tighter curves lower the speed, but not below 5 m/s, so the car keeps moving. The 1e-4 avoids
  // dividing by zero on a straight.
  wanted = Min(wanted, Max(5, std::sqrt(2 * Cornering / Max(1e-4f, Abs(curvature)))));
  car.steerInput = car.SteerFor(curvature);
  // At the wanted speed a little gas remains; it ends 0.25 m/s above, and braking begins at 0.5,
  // so the two don't overlap.
  car.gasInput = Clamp01((wanted - speed) * 0.6f + 0.15f);
  car.brakeInput = Clamp01((speed - wanted - 0.5f) * 0.4f);
  Recover(car, wanted);
}

void AiDriver::Advance() {
  const Vec3 position = Object().Position();
  if (!std::exchange(underWay, true)) follower = RouteFollower(position, Route);
  follower.Update(position);
  if (follower.IsDone()) {
    // With `TotalLap` 2, the first completion makes `lap` 1 and restarts the route; the second
    // makes it 2 and finishes.
    isFinnished = ++lap >= TotalLap;
    if (!isFinnished) follower = RouteFollower(position, Route);
  }
  currentWaypoint = std::min(follower.NextPoint(), static_cast<int>(Route.size()) - 1);
}

// Looks along the route and along a line on either side of it, and returns the offset of the clearest.
float AiDriver::Avoid(float speed, float& wantedSpeed) {
  const float reach = 12 + Abs(speed) * 1.4f;
  const Vec3 eye = follower.PointAhead(0).WithY(Object().Position().y + 0.9f);
  const Vec3 ahead = (follower.PointAhead(reach) - follower.PointAhead(0)).Normalized(), right = Cross(Vec3::Up, ahead);
  const Filter filter{ObstacleLayers, false, Object().Get<Body>().Get()};
  const auto roomAt = [&](float offset) {
    const auto hit = Physics::SphereCast(eye + right * offset, 1.2f, ahead, reach, filter);
    return hit ? hit->Distance : reach;
  };
  float best = 0, room = roomAt(0);
  // The sides are tried only when the middle is blocked, and must offer over 1 m more room, so
  // small differences don't change the line.
  for (const float offset : {-Swerve, Swerve}) {
    if (room >= reach) break;
    if (const float other = roomAt(offset); other > room + 1) best = offset, room = other;
  }
  // Even the best line is blocked: 10 m of room allows 11 m/s.
  if (room < reach) wantedSpeed = Min(wantedSpeed, 4 + room * 0.7f);
  return best;
}

void AiDriver::Recover(CarController& car, float wantedSpeed) {
  const float dt = Clock::Delta();
  if (backingTime > 0) {
    backingTime -= dt;
    car.gasInput = -1;
    car.steerInput = -car.steerInput;
    return;
  }
  if (car.ForwardSpeed() > 8) failedRecoveries = 0;
  // Time counts only while the car wants to move and the handbrake is off; one step of real motion
  // resets it.
  stuckTime = Abs(car.ForwardSpeed()) < 0.8f && wantedSpeed > 2 && car.handbrakeInput == 0 ? stuckTime + dt : 0;
  if (stuckTime < StuckAfter) return;
  stuckTime = 0;
  // Three attempts back up and the fourth lifts the car, unless it exceeded 8 m/s in between. A
  // car that is tipped over is lifted at once.
  if (++failedRecoveries <= RecoveriesBeforeLift && Object().Up().y > 0.3f) {
    backingTime = BackingFor;
    return;
  }
  // On its roof or wedged for good, it is put back on the route: a chase must be able to end.
  failedRecoveries = 0;
  const Vec3 place = follower.PointAhead(8);
  Object().SetPose({place + Vec3::Up, Quat::Look((follower.PointAhead(10) - place).Flat())});
}

}  // namespace driving
