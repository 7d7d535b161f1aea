/*
 * Runs a train back and forth by moving `tail` along the line each step and placing the cars from
 * it. Arrival reverses `direction` and starts the wait.
 */
#include "game/world/train.h"

#include "game/world/gates.h"

namespace game {

void Train::OnStep() {
  constexpr float WarningDistance = 200;  // metres: the arms are down by the time it arrives
  const float dt = Clock::Delta();
  if (waiting > 0) {
    waiting -= dt;
    return;
  }
  const float left = direction > 0 ? Line.Length() - Length() - tail : tail;
  // The root is the highest speed from which the train can still stop in the distance left: 60 m
  // at 1.2 m/s² allows 12 m/s.
  speed = Min(Min(speed + Acceleration * dt, TopSpeed), std::sqrt(2 * Acceleration * Max(left, 0)));
  const float step = Min(speed * dt, left);
  const float nose = direction > 0 ? tail + Length() : tail;
  for (const Crossing& crossing : Crossings) {
    const float beforeWarning = (crossing.Distance - nose) * direction - WarningDistance;
    // Holds for the one step that crosses the warning point: with 0.2 m to go and a step of 0.44 m
    // it fires, and next time the value is negative.
    if (crossing.Gates && beforeWarning > 0 && beforeWarning <= step) crossing.Gates->EventComing();
  }
  tail += step * direction;
  PlaceCars();
  if (step < left) return;
  speed = 0;
  direction = -direction;
  waiting = StopTime;
}

void Train::PlaceCars() {
  for (size_t i = 0; i < Cars.size(); ++i) {
    const float middle = tail + CarLength * (static_cast<float>(i) + 0.5f), bogie = CarLength * 0.35f;
    const Vec3 rear = Line.PointAt(middle - bogie), front = Line.PointAt(middle + bogie);
    Cars[i]->SetPose({(rear + front) / 2, Quat::Look(front - rear)});
  }
}

}  // namespace game
