#pragma once

#include <array>

#include "engine/math/vector.h"

namespace engine {

/// The skeleton that all people share, parents first. At rest every bone is unrotated: the figure stands facing +Z
/// with its arms hanging, palms inwards.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};

inline constexpr int HumanBoneCount = 17;

/// The names of the bones' nodes.
inline constexpr std::array<const char*, HumanBoneCount> HumanBoneNames = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

/// The index of each bone's parent; the hips have none.
inline constexpr std::array<int, HumanBoneCount> HumanBoneParents = {-1, 0, 1, 2,  3,  2, 5,  6, 2,
                                                                     8,  9, 0, 11, 12, 0, 14, 15};

/// Where the elbow or knee of a limb lies when it reaches from `root` for `goal` and bends towards `bend`.
Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend);

}  // namespace engine
