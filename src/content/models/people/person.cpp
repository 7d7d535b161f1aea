/*
 * Turns a Look into a person: a tree of bone nodes, a skinned mesh in two levels of detail and an
 * animator, or else a plain mesh frozen in one stance. Meshes are tailored once for each distinct
 * look and then shared. The skinned parts and the frozen figures both move a vertex by first
 * taking away its bone's rest position and then applying the bone's current place.
 */
#include "content/models/people/person.h"

#include <mutex>

#include "content/models/people/poses.h"
#include "content/models/people/tailor.h"

namespace content {
namespace {

constexpr float CoarseFrom = 22, PosedWithin = 45;  // metres from the camera

struct PersonMeshes {
  Look Whose;
  MeshPtr Fine, Coarse;
};

// Returns copies of the pointers, since a later look can make the vector move its elements. The
// lock is held while tailoring, so two threads never build the same look twice.
PersonMeshes MeshesOf(const Look& look) {
  static std::mutex guard;
  static std::vector<PersonMeshes> made;
  const std::scoped_lock lock(guard);
  if (const auto known = std::ranges::find(made, look, &PersonMeshes::Whose); known != made.end()) return *known;
  MeshBuilder builder;
  Tailor(builder, look).Everything();
  const MeshPtr fine = builder.Build();
  const MeshPtr coarse = fine->Simplified(0.3f);
  // Only the renderer reads the stand-in; the whole figure is posed again for a still one.
  coarse->ForgetVertices();
  return made.emplace_back(look, fine, coarse);
}

}  // namespace

Animator& AddSkeleton(Node& node, AnimationGraphPtr graph) {
  const auto rest = RestPose();
  std::array<Node*, HumanBoneCount> bones{};
  for (int i = 0; i < HumanBoneCount; ++i) {
    // A parent must come before its children in the bone order, or its slot would still be null
    // here.
    bones[i] = &(i == 0 ? node : *bones[HumanBoneParents[i]]).AddChild(HumanBoneNames[i], rest[i].Position);
  }
  return node.Add<Animator>(std::move(graph));
}

Node& BoneOf(Node& person, HumanBone bone) {
  const int index = static_cast<int>(bone), parent = HumanBoneParents[index];
  return *(parent < 0 ? person : BoneOf(person, static_cast<HumanBone>(parent))).Find(HumanBoneNames[index]);
}

SkinnedView& AddSkinnedPart(Node& person, std::string name, MeshPtr mesh) {
  auto& view = person.AddChild(std::move(name)).Add<SkinnedView>();
  view.Shape = std::move(mesh);
  view.SetMaterial(materials::Standard());
  for (int i = 0; i < HumanBoneCount; ++i) {
    view.Bones.push_back(BoneOf(person, static_cast<HumanBone>(i)));
    // Bones have no rotation at rest, so undoing the rest pose is a plain shift. The entry must
    // share its index with the bone pushed above.
    view.BindPoses.push_back(Mat4::Compose(-RestPosition(static_cast<HumanBone>(i))));
  }
  return view;
}

Node& AddGrip(Node& person, HumanBone hand) {
  return BoneOf(person, hand)
      .AddChild("Grip", {hand == HumanBone::LeftHand ? 0.03f : -0.03f, -0.07f, 0}, Quat::Euler(90, 0, 0));
}

Animator& AddPerson(Node& node, const Look& look, AnimationGraphPtr graph) {
  Animator& animator = AddSkeleton(node, std::move(graph));
  animator.DetailDistance = PosedWithin;
  const PersonMeshes meshes = MeshesOf(look);
  AddSkinnedPart(node, "Skin", meshes.Fine).Farther = {{CoarseFrom, meshes.Coarse}};
  return animator;
}

MeshPtr StillPerson(const Look& look, Stance stance) {
  auto bones = RestPose();
  Figure figure(bones);
  switch (stance) {
    case Stance::Standing: poses::Stand(figure, 0); break;
    case Stance::Sitting: poses::Sit(figure); break;
    case Stance::Driving: poses::Drive(figure, 0); break;
    case Stance::Straddling: poses::Straddle(figure, 0); break;
  }
  std::array<Pose, HumanBoneCount> moves;
  for (int i = 0; i < HumanBoneCount; ++i) {
    moves[i] = figure.Where(static_cast<HumanBone>(i)) * Pose{-RestPosition(static_cast<HumanBone>(i))};
  }

  // A copy, because the cached mesh belongs to everybody with this look. Each call makes a new
  // mesh, so keep the result for a crowd.
  auto mesh = std::make_shared<Mesh>(*MeshesOf(look).Fine);
  for (std::size_t i = 0; i < mesh->Vertices.size(); ++i) {
    const Pose &first = moves[mesh->Weights[i].First], &second = moves[mesh->Weights[i].Second];
    // The byte is the first bone's share: 255 follows it entirely, while 51 gives it 0.2 and the
    // second bone 0.8.
    const float share = static_cast<float>(mesh->Weights[i].Weight) / 255;
    Vertex& vertex = mesh->Vertices[i];
    vertex.Position = Lerp(second.ToWorld(vertex.Position), first.ToWorld(vertex.Position), share);
    vertex.Normal = Lerp(second.Rotation * vertex.Normal, first.Rotation * vertex.Normal, share).Normalized();
  }
  // Only after the loop, which still reads the weights.
  mesh->Weights.clear();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace content
