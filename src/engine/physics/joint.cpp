/*
 * Ties two bodies with a Bullet constraint that is made late and dropped early. Creating or
 * reconnecting a joint stores its pivot as one frame per body, and Refresh turns the frames into a
 * constraint once both bodies qualify. Disabling the joint withdraws the constraint but keeps the
 * frames, so it later resumes with the pose it captured.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

using namespace physics;

namespace {
constexpr int JointIterations = 40;  // a heavy load on a light chain needs far more than a contact does
}

Joint::Joint(Kind kind) : kind(kind), link(std::make_unique<Link>(*this)) {}
Joint::~Joint() = default;

void Joint::OnCreate() { link->Capture(); }
void Joint::OnEnable() { Sim().Links.push_back(link.get()); }

void Joint::OnDisable() {
  link->Withdraw();
  std::erase(Sim().Links, link.get());
}

Joint& Joint::Connect(Ref<Body> other) {
  link->Withdraw();
  connected = other;
  if (IsCreated()) link->Capture();
  return *this;
}

void Link::Capture() {
  if (!Owner.connected) return;
  const Node& node = Owner.Object();
  OwnFrame = {Scaled(Owner.Anchor, node.WorldScale()), Quat::FromTo(Vec3::Right, Owner.Axis)};
  // The same pivot seen from the other node: both frames coincide at this moment, so the joint
  // starts without strain.
  OtherFrame = Relative(Owner.connected->Object().WorldPose(), node.WorldPose() * OwnFrame);
}

void Link::Withdraw() {
  if (!Constraint) return;
  // The world holds a plain pointer, so the constraint must leave it before being destroyed.
  Sim().Dynamics().removeConstraint(Constraint.get());
  Constraint.reset();
  Own->Woken = Other->Woken = true;
  Own = Other = nullptr;
}

void Link::Refresh() {
  if (!Constraint) {
    Rigid* own = Sim().CarrierOf(Owner.Object());
    Rigid* other = Owner.connected ? &Rigid::Of(*Owner.connected) : nullptr;
    if (!own || !other || !other->Live || own == other || !(own->IsDynamic() || other->IsDynamic())) return;
    Own = own;
    Other = other;
    // Bullet places a body by its centre of mass, while the frames are measured from the nodes.
    Constraint = Make(ToBullet(Pose{OwnFrame.Position - Own->Centre, OwnFrame.Rotation}),
                      ToBullet(Pose{OtherFrame.Position - Other->Centre, OtherFrame.Rotation}));
    Constraint->setOverrideNumSolverIterations(JointIterations);
    Sim().Dynamics().addConstraint(Constraint.get(), true);
  }
  if (Own->IsAwake() != Other->IsAwake()) {
    Own->Solver->activate();
    Other->Solver->activate();
  }
}

std::unique_ptr<btTypedConstraint> Link::Make(const btTransform& own, const btTransform& other) const {
  btRigidBody& a = *Own->Solver;
  btRigidBody& b = *Other->Solver;
  if (Owner.kind == Joint::Kind::Fixed) return std::make_unique<btFixedConstraint>(a, b, own, other);
  if (Owner.kind == Joint::Kind::Hinge) {
    const auto& hinge = static_cast<const HingeJoint&>(Owner);
    // Bullet's hinge turns about its frame's Z, but Capture laid X along the axis.
    const btTransform zAlongAxis = ToBullet(Pose{{}, Quat::Yaw(90)});
    auto constraint = std::make_unique<btHingeConstraint>(a, b, own * zAlongAxis, other * zAlongAxis);
    // The default -180 to 180 spans 360 and sets no limit; -30 to 90 spans 120 and does.
    if (hinge.MaxAngle - hinge.MinAngle < 360)
      constraint->setLimit(hinge.MinAngle * DegToRad, hinge.MaxAngle * DegToRad);
    return constraint;
  }
  const auto& ball = static_cast<const BallJoint&>(Owner);
  if (ball.SwingLimit >= 180 && ball.TwistLimit >= 180) {
    return std::make_unique<btPoint2PointConstraint>(a, b, own.getOrigin(), other.getOrigin());
  }
  auto constraint = std::make_unique<btConeTwistConstraint>(a, b, own, other);
  constraint->setLimit(ball.SwingLimit * DegToRad, ball.SwingLimit * DegToRad, ball.TwistLimit * DegToRad);
  return constraint;
}

}  // namespace engine
