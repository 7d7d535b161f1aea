#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class DrawQueue;

struct BoundingSphere {
  Vec3 Center;
  float Radius = 0;
};

/// Anything that a camera can see. It shows while it is enabled and its node is active.
class View : public EngineComponent {
 public:
  /// One per section of the mesh; the last serves the remaining sections. None: plain lit vertex colours.
  std::vector<MaterialPtr> Materials;
  bool CastsShadow = true;
  bool IsFine = false;     // too thin to show in a coarse shadow map, it is left out of one
  bool AfterDark = false;  // it is left out by day

  /// The first material. Changing it changes every view that shares it.
  MaterialPtr SharedMaterial() const { return Materials.empty() ? nullptr : Materials.front(); }
  void SetMaterial(MaterialPtr material, size_t section = 0);
  /// This view's private copy of a material, made on first use.
  Material& OwnMaterial(size_t section = 0);

  /// Whether it lies in sight of any enabled camera. It needs no drawing.
  bool IsVisible() const;
  /// Whether its shape and place have stayed as they are long enough that its shadow can be kept from frame to frame.
  bool StandsStill() const;
  /// Whether its shadow is in the map of those kept from frame to frame.
  bool IsInKeptShadows() const;
  /// Puts its shadow in the kept map now being drawn.
  void KeepShadow();
  virtual BoundingSphere WorldSphere() const = 0;
  /// Hands its triangles to a camera that sees it.
  virtual void Submit(DrawQueue& queue) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;
  /// Whether its triangles may change while its node stands still, as a bent body's or a spray's do.
  virtual bool ChangesInPlace() const { return true; }
  /// Its shadow has changed, so that a kept one is out of date.
  void Unsettle();
  /// The sphere about a box given in the node's space.
  BoundingSphere SphereAbout(const Bounds& local) const;

 private:
  friend struct RenderScene;
  int slot = -1;
  float movedAt = 0;       // real time
  int keptShadowMap = -1;  // the number of the kept map that holds its shadow
  std::vector<std::weak_ptr<Material>> owned;
  // The last sphere worked out, and the box it is about: most views stand still, and their sphere is worked out again
  // only when the node moves or the box changes.
  mutable Bounds sphereBox;
  mutable BoundingSphere sphere;
  mutable bool sphereKnown = false;
};

/// A rigid mesh.
class MeshView : public View {
 public:
  struct Detail {
    float From = 0;  // metres from the camera
    MeshPtr Shape;   // none: nothing is drawn from there on
  };

  MeshPtr Shape;
  std::vector<Detail> Farther;  // coarser stand-ins, nearest first

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;

 protected:
  bool ChangesInPlace() const override { return false; }
  const MeshPtr& ShapeAt(float distance) const;
};

/// A mesh bent by bones, which are ordinary nodes.
class SkinnedView : public MeshView {
 public:
  static constexpr size_t MaxBones = 48;

  std::vector<Ref<Node>> Bones;  // in the order of the mesh's bone indices
  std::vector<Mat4> BindPoses;   // from the mesh's space to each bone's, at rest

  /// Takes the bones, and the pose that they have now as the one the mesh was modelled in.
  void Bind(std::vector<Ref<Node>> bones);

  /// It follows the first bone, so that a body thrown far from its root is still drawn.
  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;

 protected:
  bool ChangesInPlace() const override { return true; }
};

}  // namespace engine
