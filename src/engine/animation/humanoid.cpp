/*
 * Edits an already posed skeleton so that a hand or foot meets a goal, or the head faces a point.
 * `Reach` gets the elbow or knee from `MiddleJoint`, then swings the upper and lower bone in turn.
 * Both edits go from parent to child, because turning a bone carries those below it along.
 */
#include "engine/animation/humanoid.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float LongestReach = 0.999f;  // of a limb's length: a straight limb would lose the side it bends to
constexpr float WidestLook = 70;        // degrees from the chest's facing
constexpr float NeckShare = 0.4f;

/// Turns a bone so that the point `from`, which it carries, lies in the direction of `to`.
void Swing(Node& bone, Vec3 from, Vec3 to) {
  const Vec3 pivot = bone.Position();
  bone.SetRotation((Quat::FromTo(from - pivot, to - pivot) * bone.Rotation()).Normalized());
}

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
  const Vec3 direction = (goal - root).Normalized();
  const float span =
      Clamp(Distance(root, goal), Abs(upperLength - lowerLength) + 0.01f, (upperLength + lowerLength) * LongestReach);
  // By the law of cosines: with both lengths 0.3 and a span of 0.5, the joint lies 0.25 along the
  // line and about 0.17 aside. The clamp above keeps the triangle possible and the divisor above
  // zero.
  const float along = (Square(upperLength) - Square(lowerLength) + Square(span)) / (2 * span);
  const float aside = std::sqrt(Max(0, Square(upperLength) - Square(along)));
  return root + direction * along + ProjectOnPlane(bend, direction).Normalized() * aside;
}

void Animator::Reach(HumanBone endBone, const Pose& goal, float positionWeight, float rotationWeight) {
  Node& end = *Bone(endBone);
  Node& lower = *end.Parent();
  Node& upper = *lower.Parent();
  // Taken before the swings, which would drag the end's rotation along.
  const Quat rotation = Slerp(end.Rotation(), goal.Rotation, rotationWeight);
  const Vec3 root = upper.Position(), middle = lower.Position(), tip = end.Position();
  const Vec3 target = Lerp(tip, goal.Position, positionWeight);

  // The present bend turns with the limb, so the joint keeps its side.
  const Vec3 bend = Quat::FromTo(tip - root, target - root) * ProjectOnPlane(middle - root, tip - root);
  Swing(upper, middle, MiddleJoint(root, target, Distance(root, middle), Distance(middle, tip), bend));
  // The end's position is read afresh, since the first swing has moved it.
  Swing(lower, end.Position(), target);
  end.SetRotation(rotation);
}

void Animator::LookAt(Vec3 point, float weight) {
  if (weight <= 0) return;
  Node& neck = *Bone(HumanBone::Neck);
  Node& head = *Bone(HumanBone::Head);
  const Vec3 gaze = RotateTowards(Bone(HumanBone::Chest)->Forward(), point - head.Position(), WidestLook);
  // Worked out before the neck turns and carries the head with it; setting the head last undoes
  // that carry.
  const Quat looking = Slerp(head.Rotation(), Quat::Look(gaze, Object().Up()), weight);
  neck.SetRotation(Slerp(neck.Rotation(), looking, NeckShare * weight));
  head.SetRotation(looking);
}

}  // namespace engine
