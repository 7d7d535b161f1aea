#pragma once

#include "content/kit/mesh_builder.h"
#include "content/models/people/look.h"
#include "engine/animation/animator.h"

namespace content {

/// Makes `node` a person whose feet stand at its origin, facing +Z: the skeleton, one skinned mesh and an animator.
/// Colliders are the caller's.
Animator& AddPerson(Node& node, const Look& look, AnimationGraphPtr graph);

/// The same in pieces: the bare skeleton with its animator, and a skinned mesh on a new child of its node.
Animator& AddSkeleton(Node& node, AnimationGraphPtr graph);
SkinnedView& AddSkinnedPart(Node& person, std::string name, MeshPtr mesh);
Node& BoneOf(Node& person, HumanBone bone);
/// Where a weapon's grip lies in a hand.
Node& AddGrip(Node& person, HumanBone hand);

/// For people whose states are played by name; none has root motion. It starts in "Idle", and also holds "Walk"
/// (paced for 1.4 m/s), "Run" (3.5 m/s), "phonelong", "waiting", "Talk", "Wave", "Salute", "Sit" and "Straddle".
AnimationGraphPtr ExtraGraph();

/// For pedestrians: "Locomotion.Idle" and "Locomotion.WalkRun", with root motion (set `AppliesRootMotion`).
/// "Speed" stands at 1.5, walks at 1.4 m/s at 2.5 and runs at 7; "AngularSpeed" is degrees per second.
AnimationGraphPtr PedestrianGraph();

enum class Stance { Standing, Sitting, Driving, Straddling };

/// A person frozen in a stance, as a plain mesh that costs no animation: a driver, a passenger, a crowd. In the seated
/// stances the hips are `SeatedHipHeight` above the origin.
MeshPtr StillPerson(const Look& look, Stance stance);

/// Metres from a seated person's origin up to the hips, and from there up to the crown. Sitting and driving, the feet
/// lie 0.25 m below the hips and 0.75 m ahead; the hands hold a wheel 0.4 m above the hips and 0.42 m ahead.
inline constexpr float SeatedHipHeight = 0.5f, SeatedHeadHeight = 0.82f;

}  // namespace content
