#pragma once

#include <memory>

#include "engine/physics/body.h"

namespace engine {

namespace physics {
struct Link;
}

/// Ties the body on its node to another body, which it then no longer collides with. It holds them as they stand when
/// it is created, or when `Connect` is called later. It does nothing while either body is missing or switched off.
class Joint : public EngineComponent {
 public:
  ~Joint() override;

  Vec3 Anchor;              // the pivot, in this node's space
  Vec3 Axis = Vec3::Right;  // the hinge or twist axis, in this node's space

  Ref<Body> Connected() const { return connected; }
  /// Set `Anchor`, `Axis` and the limits first.
  Joint& Connect(Ref<Body> other);

 protected:
  enum class Kind { Fixed, Hinge, Ball };
  explicit Joint(Kind kind);

 private:
  friend struct physics::Link;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Kind kind;
  Ref<Body> connected;
  std::unique_ptr<physics::Link> link;
};

class FixedJoint : public Joint {
 public:
  FixedJoint() : Joint(Kind::Fixed) {}
};

class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(Kind::Hinge) {}

  // Degrees that this body may turn about `Axis` from where it was connected. The whole circle is no limit.
  float MinAngle = -180;
  float MaxAngle = 180;
};

/// A link of a chain or, with limits, a ragdoll's shoulder, hip or neck: point `Axis` along the limb.
class BallJoint : public Joint {
 public:
  BallJoint() : Joint(Kind::Ball) {}

  float SwingLimit = 180;  // degrees that `Axis` may lean; 180 is no limit
  float TwistLimit = 180;  // degrees either way about it
};

}  // namespace engine
