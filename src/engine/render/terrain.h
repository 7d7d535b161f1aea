#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/view.h"

namespace engine {

/// A square of land: heights on a grid, what covers them, and what grows there. It lies level, from `Origin`.
struct TerrainData {
  struct TreeKind {
    MeshPtr Near;
    MeshPtr Far;  // always drawn, so it must hide inside the near one
  };
  struct Tree {
    Vec3 Position;
    float Scale = 1;
    int Kind = 0;
  };

  Vec3 Origin;                 // the corner with the least x and z
  float CellSize = 10;         // metres
  int Cells = 0;               // along each side; ten times a power of two
  std::vector<float> Heights;  // (Cells + 1)², row by row along +Z. A cell is cut from (x + 1, z) to (x, z + 1)
  int LayerCount = 0;
  std::vector<uint8_t> LayerWeights;  // LayerCount for each of the Cells² cells, 0..255
  TexturePtr Colors;                  // seen from above, north at the top; alpha is where grass grows. Grass reads the
                                      // rows about it, which an image painted in bands paints alone
  TexturePtr BareColors;              // the same without what the trees cast on it, for while they are not drawn
  std::vector<TreeKind> TreeKinds;
  std::vector<Tree> Trees;
  MeshPtr Grass;              // a tuft, tinted by the ground under it
  float HiddenBelow = -1e9f;  // land wholly under this height is not drawn

  float Size() const { return CellSize * static_cast<float>(Cells); }
  float GridHeight(int x, int z) const;
  /// World height and upward normal at a world position; beyond the border, those of the border.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
  float LayerWeight(int x, int z, int layer) const;
  /// What the ground is drawn with: its colours with or without the trees' shade, or the one picture it has.
  const TexturePtr& Picture(bool withTrees) const { return withTrees || !BareColors ? Colors : BareColors; }
};

/// Draws a terrain, the coarser the farther, with its trees and grass.
class Terrain : public View {
 public:
  Terrain();
  ~Terrain() override;

  std::shared_ptr<const TerrainData> Data;
  float PixelError = 50;         // 1 is the finest ground, 100 the coarsest
  float BaseMapDistance = 1000;  // metres within which the ground has a fine grain
  bool DrawInstanced = true;     // near trees in one call per kind, rather than one each
  bool DrawTreesAndFoliage = true;
  float TreeDistance = 1400;
  float TreeBillboardDistance = 20;  // trees keep their full shape at least this far
  float TreeCrossFadeLength = 15;    // metres over which a tree grows into its full shape
  float DetailDistance = 80;         // grass
  float DetailDensity = 0.5f;        // 0..1
  Ref<Node> TreeSolids;              // what stands for the trees in the physics, which goes when they go

  /// The first enabled terrain.
  static Ref<Terrain> Active();

  float SampleHeight(const Vec3& world) const { return Data->HeightAt(world.x, world.z); }
  int TreeCount() const { return bare ? 0 : static_cast<int>(Data->Trees.size()); }
  /// Does without trees and grass for good, and without `TreeSolids`.
  void RemoveVegetation();
  /// How far a ball of `radius` goes from `from` along `direction`, up to `reach`, before it touches the leaves of a
  /// drawn tree that it did not start in. The trees are nothing solid, but a camera keeps its near plane out of them.
  float ClearOfCrowns(Vec3 from, Vec3 direction, float reach, float radius) const;

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;

 protected:
  bool ChangesInPlace() const override { return false; }

 private:
  struct Cache;
  struct Crowns;

  const Crowns& Leaves() const;

  std::unique_ptr<Cache> cache;
  mutable std::unique_ptr<Crowns> crowns;  // made when first asked for
  size_t engulfedTrees = 0;                // that the camera was in when last drawn
  bool bare = false;
  bool hasTrees = false;  // when it was last drawn
};

}  // namespace engine
