#pragma once

#include <functional>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "engine/render/view.h"
#include "game/world/scene_search.h"

namespace game {

/// A copy of what is drawn in the scene, as scenery on a layer of its own, so that casts can ask what the eye would
/// meet. It goes with the object.
class Sights {
 public:
  static constexpr int Layer = 30;  // which nothing in the game uses

  /// What is drawn now, and, when `withTrees`, the terrain's trees while it draws them. `leftOut` passes over a view,
  /// such as that of a vehicle that is itself being looked at.
  explicit Sights(bool withTrees = true, const std::function<bool(const MeshView&)>& leftOut = {})
      : root(Node::Create("Sights").SetLayer(Layer)) {
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayers(Layer, layer);
    for (const Ref<MeshView>& view : AllInScene<MeshView>()) {
      // People are drawn bent by their bones; their own capsules are left out below.
      if (view->IsLive() && view->Shape && !dynamic_cast<const SkinnedView*>(view.Get()) &&
          !(leftOut && leftOut(*view)))
        Add(*view->Shape, view->Object().WorldPose(), view->Object().WorldScale(), view->Object().Path());
    }
    const Ref<Terrain> terrain = Terrain::Active();
    if (!withTrees || !terrain || !terrain->DrawTreesAndFoliage || terrain->TreeDistance <= 0 ||
        terrain->TreeCount() == 0)
      return;
    for (const TerrainData::Tree& tree : terrain->Data->Trees) {
      // Near enough: the trunk that a car meets is round.
      Add(*terrain->Data->TreeKinds[tree.Kind].Near, {tree.Position, {}}, Vec3::One * tree.Scale, "a tree");
    }
  }
  Sights(const Sights&) = delete;
  ~Sights() { root.DestroyNow(); }

  static Filter Only() { return {.Layers = MaskOf(Layer)}; }
  static constexpr LayerMask AllButSights = AllLayers & ~MaskOf(Layer);

  /// Whether something drawn lies on the way from `outside` to `face`, or `slack` beyond it.
  static bool Seen(Vec3 outside, Vec3 face, float slack) {
    const Vec3 way = face - outside;
    return Physics::Raycast(outside, way, way.Length() + slack, Only()).has_value();
  }
  /// What drawn thing a ball touches, if any.
  static std::optional<std::string> Touched(Vec3 centre, float radius) {
    const auto met = Physics::OverlapSphere(centre, radius, Only());
    if (met.empty()) return {};
    return met.front()->Object().Name;
  }

 private:
  void Add(const Mesh& mesh, const Pose& pose, Vec3 scale, const std::string& name) {
    std::shared_ptr<const TriangleList>& triangles = copies[&mesh];
    if (!triangles) triangles = std::make_shared<TriangleList>(TriangleList{mesh.Positions(), mesh.Indices});
    root.AddChild(name, pose.Position, pose.Rotation).SetLocalScale(scale).Add<MeshCollider>(triangles);
  }

  Node& root;
  std::unordered_map<const Mesh*, std::shared_ptr<const TriangleList>> copies;
};

}  // namespace game
