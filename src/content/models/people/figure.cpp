/*
 * Poses a human skeleton, either by joint angles or by where a wrist or ankle should be. Bones are
 * stored relative to their parents, so Where multiplies up the chain to find a joint in the
 * person's space, and Face uses it to turn a bone to an absolute rotation. Hand and Foot go
 * through Limb, which places the middle joint and then faces both bones. Because these read the
 * parents' current pose, the trunk must be set before the limbs.
 */
#include "content/models/people/figure.h"

namespace content {
namespace {

using enum HumanBone;

// Indexed by HumanBone, so the order must match that enum. Positions are in the person's space, in
// metres, with the arms and legs hanging straight down.
constexpr std::array<Vec3, HumanBoneCount> Joints = {{
    {0, HipHeight, 0},
    {0, 1.07f, 0},
    {0, 1.27f, 0},
    {0, 1.5f, 0},
    {0, 1.58f, 0.01f},
    {-0.2f, 1.43f, 0},
    {-0.2f, 1.15f, 0},
    {-0.2f, 0.89f, 0},
    {0.2f, 1.43f, 0},
    {0.2f, 1.15f, 0},
    {0.2f, 0.89f, 0},
    {-FootSpread, 0.92f, 0},
    {-FootSpread, 0.5f, 0},
    {-FootSpread, AnkleHeight, 0},
    {FootSpread, 0.92f, 0},
    {FootSpread, 0.5f, 0},
    {FootSpread, AnkleHeight, 0},
}};

/// The bone that many joints further down the limb.
HumanBone Below(HumanBone bone, int joints) { return static_cast<HumanBone>(static_cast<int>(bone) + joints); }
HumanBone ArmOf(float side) { return side < 0 ? LeftUpperArm : RightUpperArm; }
HumanBone LegOf(float side) { return side < 0 ? LeftUpperLeg : RightUpperLeg; }

}  // namespace

Vec3 RestPosition(HumanBone bone) { return Joints[static_cast<std::size_t>(bone)]; }

std::array<BonePose, HumanBoneCount> RestPose() {
  std::array<BonePose, HumanBoneCount> pose;
  // Bone 0 has no parent and keeps its position. For the left lower arm the result is 1.15 - 1.43
  // = -0.28 in y: at rest a limb's bones run along negative y, and Limb relies on that.
  for (int i = 0; i < HumanBoneCount; ++i)
    pose[i].Position = Joints[i] - (i == 0 ? Vec3{} : Joints[HumanBoneParents[i]]);
  return pose;
}

Pose Figure::Where(HumanBone bone) const {
  Pose pose;
  // Each parent is multiplied on the left, from the bone up to the root, whose negative parent
  // index ends the loop.
  for (int i = static_cast<int>(bone); i >= 0; i = HumanBoneParents[i])
    pose = Pose{bones[i].Position, bones[i].Rotation} * pose;
  return pose;
}

void Figure::Hips(Vec3 position, Vec3 angles) { (*this)[HumanBone::Hips] = {position, Quat::Euler(angles)}; }

// The chest inherits the spine's turn, so each takes half: a bend of 30 degrees sets 15 on both
// and adds up to 30 at the chest.
void Figure::Back(Vec3 angles) { (*this)[Spine].Rotation = (*this)[Chest].Rotation = Quat::Euler(angles / 2); }

void Figure::Head(Vec3 angles) { (*this)[Neck].Rotation = (*this)[HumanBone::Head].Rotation = Quat::Euler(angles / 2); }

void Figure::Nudge(HumanBone bone, Vec3 angles) {
  (*this)[bone].Rotation = Quat::Euler(angles) * (*this)[bone].Rotation;
}

// Takes the parent's rotation out of the wanted one: with the parent at a yaw of 30 and a goal of
// 50, the bone stores 20. Turning a parent afterwards turns the bone with it.
void Figure::Face(HumanBone bone, Quat rotation) {
  const auto parent = static_cast<HumanBone>(HumanBoneParents[static_cast<std::size_t>(bone)]);
  (*this)[bone].Rotation = Where(parent).Rotation.Inverse() * rotation;
}

// Multiplying by side mirrors spread and twist, so equal arguments give a symmetrical pose. The
// twist acts first, about the arm's own length, and the hand is reset to follow the forearm.
void Figure::Arm(float side, float raise, float spread, float bend, float twist) {
  const HumanBone upper = ArmOf(side);
  (*this)[upper].Rotation = Quat::Euler(-raise, 0, spread * side) * Quat::Yaw(twist * side);
  (*this)[Below(upper, 1)].Rotation = Quat::Euler(-bend, 0, 0);
  (*this)[Below(upper, 2)].Rotation = {};
}

void Figure::Leg(float side, float raise, float spread, float bend) {
  const HumanBone upper = LegOf(side);
  (*this)[upper].Rotation = Quat::Euler(-raise, 0, spread * side);
  (*this)[Below(upper, 1)].Rotation = Quat::Euler(bend, 0, 0);
  (*this)[Below(upper, 2)].Rotation = Quat::Euler(20, 0, 0);
}

void Figure::Hand(float side, Vec3 wrist, std::optional<Quat> rotation) {
  const HumanBone hand = Below(ArmOf(side), 2);
  // The elbow is steered outwards, down and back as seen from the chest, so it follows when the
  // trunk turns.
  Limb(ArmOf(side), wrist, Where(Chest).Rotation * Vec3{0.55f * side, -0.7f, -0.45f}, -1);
  (*this)[hand].Rotation = {};
  if (rotation) Face(hand, *rotation);
}

void Figure::Foot(float side, Vec3 ankle, Vec3 angles) {
  Limb(LegOf(side), ankle, Where(HumanBone::Hips).Rotation * Vec3{0.12f * side, 0.45f, 1}, 1);
  Face(Below(LegOf(side), 2), Quat::Euler(angles));
}

/// `front` is 1 when the middle joint points the way the limb faces, as a knee does, and -1 for an elbow.
void Figure::Limb(HumanBone upper, Vec3 goal, Vec3 bend, float front) {
  const HumanBone lower = Below(upper, 1);
  const Vec3 root = Where(upper).Position;
  // The y offsets of the next two joints are negative, so negating them gives the limb's two bone
  // lengths, 0.28 and 0.26 for an arm at rest proportions.
  const Vec3 middle = MiddleJoint(root, goal, -(*this)[lower].Position.y, -(*this)[Below(upper, 2)].Position.y, bend);
  // The axis on which the joint folds. It needs a bend direction that is not parallel to the line
  // from root to goal, or the cross product is zero.
  const Vec3 hinge = Cross(root - goal, bend * front);
  const auto along = [&](Vec3 up) { return Quat::Look(Cross(hinge, up).Normalized(), up); };
  // The upper bone must come first, since facing the lower one reads its rotation. Each direction
  // runs from the far joint to the near one, because the bones lie along negative y.
  Face(upper, along(root - middle));
  Face(lower, along(middle - goal));
}

// A share of 0 keeps this pose and 1 takes the other. The loop runs over the other pose's length,
// so this one must have at least as many bones.
void Figure::BlendTowards(std::span<const BonePose> other, float share) {
  for (std::size_t i = 0; i < other.size(); ++i) {
    bones[i] = {Lerp(bones[i].Position, other[i].Position, share), Lerp(bones[i].Rotation, other[i].Rotation, share)};
  }
}

}  // namespace content
