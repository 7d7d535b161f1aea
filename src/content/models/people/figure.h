#pragma once

#include <optional>

#include "content/prelude.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/humanoid.h"

namespace content {

/// Where each joint lies on a person at rest.
Vec3 RestPosition(HumanBone bone);
/// The bones relative to their parents.
std::array<BonePose, HumanBoneCount> RestPose();

inline constexpr float HipHeight = 0.95f, AnkleHeight = 0.08f, FootSpread = 0.09f;  // metres

/// The sides of the body, as factors on x.
inline constexpr float LeftSide = -1, RightSide = 1;
inline constexpr std::array BothSides = {LeftSide, RightSide};

/// Poses the skeleton. Places and rotations are in the person's own space; pose the trunk before the limbs.
class Figure {
 public:
  explicit Figure(std::span<BonePose> bones) : bones(bones) {}

  Pose Where(HumanBone bone) const;

  void Hips(Vec3 position, Vec3 angles = {});
  /// Bends the back by that much in all.
  void Back(Vec3 angles);
  void Head(Vec3 angles);
  /// Adds to a bone's rotation, in its parent's space.
  void Nudge(HumanBone bone, Vec3 angles);
  /// Turns a bone to that rotation, whatever its parents do.
  void Face(HumanBone bone, Quat rotation);

  /// By angles: `raise` swings the limb forwards, `spread` outwards, and `bend` folds it.
  void Arm(float side, float raise, float spread, float bend, float twist = 0);
  void Leg(float side, float raise, float spread, float bend);
  /// By the place of the wrist or the ankle. A hand without `rotation` follows its forearm.
  void Hand(float side, Vec3 wrist, std::optional<Quat> rotation = {});
  void Foot(float side, Vec3 ankle, Vec3 angles = {});

  /// Goes `share` of the way to the pose that `other` makes of this one.
  template <class Poser>
  void Mix(float share, Poser other) {
    if (share <= 0) return;
    std::array<BonePose, HumanBoneCount> copy;
    std::ranges::copy(bones.first(HumanBoneCount), copy.begin());
    Figure figure(copy);
    other(figure);
    BlendTowards(copy, share);
  }

 private:
  BonePose& operator[](HumanBone bone) const { return bones[static_cast<std::size_t>(bone)]; }
  void Limb(HumanBone upper, Vec3 goal, Vec3 bend, float front);
  void BlendTowards(std::span<const BonePose> other, float share);

  std::span<BonePose> bones;
};

}  // namespace content
