#pragma once

#include "engine/math/rotation.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Suspension;
}

/// A sprung wheel of the body above it. Its node marks the hub at the top of its travel; the wheel hangs below.
///
/// It is a ray, so it stands on anything solid that its layer collides with, but for loose bodies lighter than
/// `LightestFooting`, and raises no contacts. The spring is sized from the weight that the wheel carries, so any
/// vehicle rests at `Sag`, whatever its mass.
class Wheel : public EngineComponent {
 public:
  static constexpr float LightestFooting = 200;  // kg

  float Radius = 0.35f;             // m
  float SuspensionDistance = 0.3f;  // m of travel
  float Sag = 0.4f;                 // share of the travel used at rest; keep the product above 4 cm
  float Damping = 0.5f;             // 1 is critical
  float ForwardGrip = 1.3f;         // greatest push along the tyre, as a multiple of its load
  float SideGrip = 1.3f;            // the same across it
  float PeakSlip = 0.1f;            // side speed over forward speed at which the side grip is used up
  /// Where tyre forces act: 1 at the ground, 0 level with the centre of mass (no leaning, and no flips).
  float Leverage = 0.35f;

  float SteerAngle = 0;   // degrees, to the right
  float MotorTorque = 0;  // N m
  float BrakeTorque = 0;  // N m

  bool IsGrounded() const { return grounded; }
  /// Meaningful while grounded.
  const Hit& Ground() const { return ground; }
  /// Newtons with which the suspension presses on the ground.
  float Load() const { return load; }
  /// Metres that the hub hangs below the node.
  float Extension() const { return grounded ? extension : SuspensionDistance; }
  /// Turns per minute, negative in reverse.
  float Rpm() const { return spin * 30 / Pi; }
  /// Degrees that it has rolled, 0 to 360.
  float SpinAngle() const { return spinAngle; }
  /// How fast the tyre slides over the ground, in m/s: along it (spinning or locked) and to its right.
  float ForwardSlip() const { return forwardSlip; }
  float SideSlip() const { return sideSlip; }
  /// Where to draw the wheel, relative to this node: hanging, steered and rolled.
  Pose LocalHubPose() const { return {{0, -Extension(), 0}, Quat::Euler(spinAngle, SteerAngle, 0)}; }

 private:
  friend class physics::Suspension;
  void OnEnable() override;
  void OnDisable() override;

  Hit ground;
  bool grounded = false;
  float load = 0, extension = 0;
  float spin = 0;  // rad/s
  float spinAngle = 0, forwardSlip = 0, sideSlip = 0;
};

}  // namespace engine
