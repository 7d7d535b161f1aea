#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
class Picture;
class Wheel;
}  // namespace engine

namespace game {

/// Lets the body on its node plough through traffic and light props without losing speed.
class CollisionHelper : public Component {
 public:
  /// Gives `body` its velocities from before `contact` back, if that was with something light.
  static void KeepSpeed(Body& body, const Contact& contact, Vec3 velocity, Vec3 angularVelocity);

 private:
  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  Ref<Body> thisRigidbody;
  Vec3 currentVel, currentVelAngle;
};

/// Puts a car that lies on its roof, or on its side, back on its wheels.
class FlipHelper : public Component {
 public:
  /// The least y of the car's up that counts as being on its wheels: within 60 degrees of upright. A car on its side
  /// rests with an up level to within a few hundredths, on either side of 0, and can no more drive on than one on its
  /// roof, so it must count as over too, or it would lie there for good.
  static constexpr float LeastUpright = 0.5f;

  float MaxFlippedTime = 5;  // seconds that it may lie on its roof or its side before it is righted

 private:
  void OnFrame() override;

  float m_LastTimeUp = 0;
};

/// Resists the roll of the body on its node across one axle.
class AntiRollBar : public Component {
 public:
  Ref<Wheel> WheelL, WheelR;
  float AntiRoll = 5000;  // newtons at a whole travel's difference

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<Body> carRigidBody;
};

/// A gauge that shows itself, slides from one value to another and hides again.
class DamageCarUI : public Component {
 public:
  Gradient myGradient;
  Ref<Picture> Fill;

  void Show(float fromF, float toF);

 private:
  Routine Slide(float fromF, float toF);
  void SetFill(float amount);
};

}  // namespace game
