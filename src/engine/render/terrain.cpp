#include "engine/render/terrain.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

constexpr int PatchCells = 10;        // quads along the side of a patch, whatever its size
constexpr int GrovesAcross = 20;      // trees are merged in squares, this many to a side of the terrain
constexpr float FullTreeRange = 340;  // metres
constexpr float DenseTreeRange = 520;
constexpr float MeadowSize = 32;  // metres: the side of a square of grass
constexpr float TuftsPerSquareMetre = 1.5f;
constexpr size_t MeadowsKept = 96;
// Grass reads the ground's picture in bands of rows: 100 m at the island's scale, so that the few about the viewer hold
// what its grass's reach needs at every level.
constexpr int GrassBandRows = 32;
constexpr size_t GrassBandsKept = 8;

void AppendPlaced(Mesh& into, const Mesh& part, const Mat4& place, const Color& tint) {
  const auto first = static_cast<uint32_t>(into.Vertices.size());
  for (Vertex vertex : part.Vertices) {
    vertex.Position = place.Point(vertex.Position);
    vertex.Normal = place.Direction(vertex.Normal).Normalized();
    vertex.Tint = Rgba::From(vertex.Tint.ToColor() * tint);
    into.Vertices.push_back(vertex);
  }
  for (const uint32_t index : part.Indices) into.Indices.push_back(first + index);
}

Mat4 PlaceOf(const TerrainData::Tree& tree, float growth = 1) {
  return Mat4::Compose(tree.Position, Quat::Yaw(tree.Position.x * 37), Vec3::One * (tree.Scale * growth));
}

float DistanceToBox(const Bounds& box, const Vec3& point) {
  return Distance(point, Max(box.Low, Min(box.High, point)));
}
BoundingSphere SphereOf(const Bounds& box) { return {box.Centre(), box.Size().Length() / 2}; }

}  // namespace

float TerrainData::GridHeight(int x, int z) const {
  return Origin.y + Heights[static_cast<size_t>(ClampInt(z, 0, Cells)) * (Cells + 1) + ClampInt(x, 0, Cells)];
}

float TerrainData::HeightAt(float x, float z) const {
  const auto cells = static_cast<float>(Cells);
  const float gx = Clamp((x - Origin.x) / CellSize, 0, cells), gz = Clamp((z - Origin.z) / CellSize, 0, cells);
  const int ix = static_cast<int>(gx), iz = static_cast<int>(gz);
  const float u = gx - static_cast<float>(ix), v = gz - static_cast<float>(iz);
  const float east = GridHeight(ix + 1, iz), north = GridHeight(ix, iz + 1);
  if (u + v <= 1) return GridHeight(ix, iz) * (1 - u - v) + east * u + north * v;
  return GridHeight(ix + 1, iz + 1) * (u + v - 1) + east * (1 - v) + north * (1 - u);
}

Vec3 TerrainData::NormalAt(float x, float z) const {
  const float d = CellSize;
  return Vec3(HeightAt(x - d, z) - HeightAt(x + d, z), 2 * d, HeightAt(x, z - d) - HeightAt(x, z + d)).Normalized();
}

float TerrainData::LayerWeight(int x, int z, int layer) const {
  const size_t cell = static_cast<size_t>(ClampInt(z, 0, Cells - 1)) * Cells + ClampInt(x, 0, Cells - 1);
  return LayerWeights[cell * LayerCount + layer] / 255.f;
}

/// The leaves of the trees as upright cylinders, found by the square of the ground that they stand on.
struct Terrain::Crowns {
  struct Shape {
    float Bottom = 0, Top = 0, Radius = 0;  // of the leaves of a tree of scale 1
    float Trunk = 0;                        // the trunk's radius, up to the leaves
  };
  static constexpr float CellSize = 32;  // metres

  explicit Crowns(const TerrainData& data) : data(data), across(CeilToInt(data.Size() / CellSize)) {
    for (const TerrainData::TreeKind& kind : data.TreeKinds) shapes.push_back(ShapeOf(*kind.Near));
    cells.resize(static_cast<size_t>(across) * across);
    for (size_t i = 0; i < data.Trees.size(); ++i) cells[CellOf(data.Trees[i].Position)].push_back(i);
  }

  /// What of a tree stands out from its trunk, or, when its corners are no longer kept, all of it.
  static Shape ShapeOf(const Mesh& tree) {
    constexpr float Trunk = 0.6f;  // metres out from the middle
    Shape shape{Infinity, -Infinity, 0, 0};
    for (const Vertex& corner : tree.Vertices) {
      const float out = corner.Position.XZ().Length();
      if (out <= Trunk) {
        shape.Trunk = Max(shape.Trunk, out);
        continue;
      }
      shape.Bottom = Min(shape.Bottom, corner.Position.y);
      shape.Top = Max(shape.Top, corner.Position.y);
      shape.Radius = Max(shape.Radius, out);
    }
    if (shape.Radius > 0) return shape;
    const Bounds& box = tree.Box;
    return {box.Low.y, box.High.y, Max(Max(-box.Low.x, box.High.x), Max(-box.Low.z, box.High.z)), 0};
  }

  size_t CellOf(Vec3 point) const {
    const auto cell = [&](float v) { return ClampInt(FloorToInt(v / CellSize), 0, across - 1); };
    return static_cast<size_t>(cell(point.z - data.Origin.z)) * across + cell(point.x - data.Origin.x);
  }

  /// Whether a ball touches an upright cylinder.
  static bool Touches(Vec3 centre, float radius, Vec3 foot, float bottom, float top, float across) {
    const float up = Max(Max(foot.y + bottom - centre.y, centre.y - foot.y - top), 0);
    const float out = Max(Distance(centre.XZ(), foot.XZ()) - across, 0);
    return up * up + out * out < radius * radius;
  }
  /// Whether a ball touches a tree's leaves or its trunk.
  bool Touches(const TerrainData::Tree& tree, Vec3 centre, float radius) const {
    const Shape& shape = shapes[tree.Kind];
    const float scale = tree.Scale;
    return Touches(centre, radius, tree.Position, shape.Bottom * scale, shape.Top * scale, shape.Radius * scale) ||
           Touches(centre, radius, tree.Position, 0, shape.Bottom * scale, shape.Trunk * scale);
  }

  float Clear(Vec3 from, Vec3 direction, float reach, float radius) const {
    // The trees near the way, in the squares that it crosses.
    std::vector<const TerrainData::Tree*> near;
    const Vec3 to = from + direction * reach;
    const float margin = radius + 12;  // metres: the widest crown there is
    const Vec3 low = Min(from, to) - Vec3::One * margin, high = Max(from, to) + Vec3::One * margin;
    const size_t first = CellOf(low), last = CellOf(high);
    for (size_t row = first / across; row <= last / across; ++row) {
      for (size_t column = first % across; column <= last % across; ++column) {
        for (const size_t tree : cells[row * across + column]) {
          const Vec3 at = data.Trees[tree].Position;
          if (at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z) near.push_back(&data.Trees[tree]);
        }
      }
    }
    if (near.empty()) return reach;
    constexpr float Step = 0.1f;  // metres
    // A ball that starts in a crown goes through it; one that only grazes it there stops at once.
    std::vector<bool> within;
    for (const TerrainData::Tree* tree : near) within.push_back(Touches(*tree, from, 0.01f));
    for (float along = Step; along < reach + Step; along += Step) {
      const Vec3 centre = from + direction * Min(along, reach);
      for (size_t i = 0; i < near.size(); ++i) {
        const bool touches = Touches(*near[i], centre, radius);
        if (touches && !within[i]) return Max(along - Step, 0);
        within[i] = within[i] && touches;
      }
    }
    return reach;
  }

  const TerrainData& data;
  const int across;
  std::vector<Shape> shapes;
  std::vector<std::vector<size_t>> cells;
};

/// The meshes of a terrain, each made when it is first seen.
struct Terrain::Cache {
  /// A square of the ground, drawn whole or as its four quarters.
  struct Patch {
    int X, Z, Stride;
    Bounds Box;
    float Error = 0;  // metres by which its mesh strays from the true ground
    std::vector<Patch> Quarters;
    Mesh Shape;
    Mesh Quartered;  // as fine as its quarters, in one piece
  };
  struct Grove {
    std::vector<TerrainData::Tree> Trees;
    Bounds Box;
    Mesh Far;
    std::vector<uint32_t> FarFirst;  // where each tree, in the order of `Trees`, begins in `Far`'s indices
  };

  explicit Cache(const TerrainData& data) : data(data), root(MakePatch(0, 0, data.Cells / PatchCells)) {
    groves.resize(GrovesAcross * GrovesAcross);
    for (const TerrainData::Tree& tree : data.Trees) {
      const Vec3 cell = (tree.Position - data.Origin) * (GrovesAcross / data.Size());
      Grove& grove = groves[static_cast<int>(cell.z) * GrovesAcross + static_cast<int>(cell.x)];
      grove.Trees.push_back(tree);
      grove.Box.Include(PlaceOf(tree).Around(data.TreeKinds[tree.Kind].Near->Box));
    }
  }

  Vec3 GridPoint(int x, int z) const {
    return (data.Origin + Vec3(x, 0, z) * data.CellSize).WithY(data.GridHeight(x, z));
  }

  Patch MakePatch(int x0, int z0, int stride) const {
    Patch patch{x0, z0, stride};
    const auto height = [&](int x, int z) { return Max(data.GridHeight(x0 + x, z0 + z), data.HiddenBelow); };
    const int size = stride * PatchCells;
    for (int z = 0; z <= size; ++z) {
      for (int x = 0; x <= size; ++x) {
        patch.Box.Include(GridPoint(x0 + x, z0 + z));
        const int cx = x - x % stride, cz = z - z % stride;
        const float u = static_cast<float>(x - cx) / stride, v = static_cast<float>(z - cz) / stride;
        const float coarse = Lerp(Lerp(height(cx, cz), height(cx + stride, cz), u),
                                  Lerp(height(cx, cz + stride), height(cx + stride, cz + stride), u), v);
        patch.Error = Max(patch.Error, Abs(coarse - height(x, z)));
      }
    }
    for (int i = 0; stride > 1 && i < 4; ++i) {
      patch.Quarters.push_back(MakePatch(x0 + i % 2 * size / 2, z0 + i / 2 * size / 2, stride / 2));
    }
    return patch;
  }

  Mesh MakeMesh(const Patch& patch, int cells) const {
    const auto side = static_cast<uint32_t>(cells + 1);
    const int stride = patch.Stride * PatchCells / cells;
    Mesh mesh;
    for (int i = 0; i < static_cast<int>(side * side); ++i) {
      const Vec3 p = GridPoint(patch.X + i % side * stride, patch.Z + i / side * stride);
      mesh.Vertices.push_back({p, data.NormalAt(p.x, p.z), (p - data.Origin).XZ() / data.Size()});
    }
    for (uint32_t z = 0; z + 1 < side; ++z) {
      for (uint32_t i = z * side; i + 1 < (z + 1) * side; ++i) {
        mesh.Indices.insert(mesh.Indices.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
      }
    }
    // A skirt round the patch hides the cracks beside a neighbour of another size.
    const float drop = patch.Error * 2 + static_cast<float>(stride) * 1.5f;
    const std::pair<int, int> borders[] = {
        {0, 1}, {side - 1, side}, {side * side - 1, -1}, {side * (side - 1), -cells - 1}};
    for (const auto& [start, step] : borders) {
      for (int i = 0; i <= cells; ++i) {
        const auto top = static_cast<uint32_t>(start + i * step), low = static_cast<uint32_t>(mesh.Vertices.size());
        mesh.Vertices.push_back(mesh.Vertices[top]);
        mesh.Vertices.back().Position.y -= drop;
        if (i > 0) mesh.Indices.insert(mesh.Indices.end(), {top - step, top, low, top - step, low, low - 1});
      }
    }
    mesh.RecalculateBounds();
    return mesh;
  }

  void SubmitGround(DrawQueue& queue, Patch& patch, float tolerance) {
    if (patch.Box.High.y < data.HiddenBelow || !queue.Seen().Holds(SphereOf(patch.Box))) return;
    const auto isTooCoarse = [&](const Patch& square) {
      const float distance = DistanceToBox(square.Box, queue.Viewer().Eye.Position);
      return !square.Quarters.empty() && square.Error * queue.PixelsPerMetre(distance) > tolerance;
    };
    const bool quartered = isTooCoarse(patch);
    if (quartered && std::ranges::any_of(patch.Quarters, isTooCoarse)) {
      for (Patch& quarter : patch.Quarters) SubmitGround(queue, quarter, tolerance);
      return;
    }
    Mesh& mesh = quartered ? patch.Quartered : patch.Shape;
    if (mesh.IndexCount() == 0) {
      mesh = MakeMesh(patch, quartered ? 2 * PatchCells : PatchCells);
      mesh.ForgetVertices();
    }
    queue.AddRange(mesh, 0, mesh.IndexCount(), ground, {});
  }

  /// A grove near enough to the camera that one of its trees may come within reach of its near plane.
  static bool MayEngulf(const Sight& eye, const Bounds& grove) {
    constexpr float Margin = 1.5f;  // metres
    return DistanceToBox(grove, eye.Eye.Position) < eye.Near + Margin;
  }
  /// A tree whose leaves or trunk come within a hand's breadth of the camera's near plane would fill the picture. The
  /// chase view keeps out of them, but a view that does not is let look through the tree, which then casts no shadow
  /// either.
  static bool Engulfs(const Sight& eye, const Crowns& crowns, const TerrainData::Tree& tree) {
    constexpr float Margin = 0.25f;  // metres
    return crowns.Touches(tree, eye.Eye.Position, eye.Near * 2 + Margin);
  }

  /// Returns how many trees it left out as engulfing the camera.
  size_t SubmitTrees(DrawQueue& queue, const Terrain& settings) {
    const float scale = RenderQuality::Current().DetailScale;
    const float fullRange =
        Min(Max(FullTreeRange * scale * Min(scale, 1), settings.TreeBillboardDistance), settings.TreeDistance);
    std::vector<size_t> engulfing;
    size_t engulfed = 0;
    for (Grove& grove : groves) {
      if (grove.Trees.empty() || !queue.MayShow(SphereOf(grove.Box))) continue;
      const float distance = DistanceToBox(grove.Box, queue.Viewer().Eye.Position);
      if (distance >= settings.TreeDistance) continue;
      engulfing.clear();
      if (MayEngulf(queue.Viewer(), grove.Box)) {
        for (size_t i = 0; i < grove.Trees.size(); ++i) {
          if (Engulfs(queue.Viewer(), settings.Leaves(), grove.Trees[i])) engulfing.push_back(i);
        }
      }
      engulfed += engulfing.size();
      if (!queue.IsShadowPass())
        SubmitFarTrees(queue, grove, Square(Min(1, DenseTreeRange * scale / Max(distance, 1))), engulfing);
      if (distance > fullRange) continue;
      for (size_t i = 0, skip = 0; i < grove.Trees.size(); ++i) {
        if (skip < engulfing.size() && engulfing[skip] == i) {
          ++skip;
          continue;
        }
        const TerrainData::Tree& tree = grove.Trees[i];
        const float growth = (fullRange - queue.DistanceTo(tree.Position)) / settings.TreeCrossFadeLength;
        const Mesh& mesh = *data.TreeKinds[tree.Kind].Near;
        const float height = mesh.Box.High.y * tree.Scale;
        if (growth <= 0 || !queue.MayShow({tree.Position + Vec3::Up * (height / 2), height * 0.6f})) continue;
        queue.AddRange(mesh, 0, mesh.IndexCount(), stock::Plain(), PlaceOf(tree, Lerp(0.8f, 1, growth))).Alone =
            !settings.DrawInstanced;
      }
    }
    return engulfed;
  }

  /// The trees are merged in no order, so that drawing only the first of them thins a far grove evenly. Those in
  /// `leftOut`, indices into `Trees` from the least, are not drawn.
  void SubmitFarTrees(DrawQueue& queue, Grove& grove, float share, const std::vector<size_t>& leftOut) {
    if (grove.Far.IndexCount() == 0) {
      Dice dice(grove.Trees.size());
      grove.FarFirst.assign(grove.Trees.size(), 0);
      for (size_t i = grove.Trees.size(); i > 0; --i) {
        std::swap(grove.Trees[i - 1], grove.Trees[dice.Int(0, static_cast<int>(i))]);
        const TerrainData::Tree& tree = grove.Trees[i - 1];
        grove.FarFirst[i - 1] = static_cast<uint32_t>(grove.Far.Indices.size());
        AppendPlaced(grove.Far, *data.TreeKinds[tree.Kind].Far, PlaceOf(tree), Color::White);
      }
      grove.Far.RecalculateBounds();
      grove.Far.ForgetVertices();
    }
    constexpr float FewestTriangles = 240;
    const auto triangles = static_cast<float>(grove.Far.TriangleCount());
    const auto end = 3 * static_cast<uint32_t>(Min(triangles, Max(triangles * share, FewestTriangles)));
    // The first trees merged are the last in `Trees`, so runs between those left out go backwards through them.
    uint32_t from = 0;
    for (auto tree = leftOut.rbegin(); tree != leftOut.rend() && from < end; ++tree) {
      const uint32_t first = grove.FarFirst[*tree];
      const uint32_t last = *tree == 0 ? static_cast<uint32_t>(grove.Far.IndexCount()) : grove.FarFirst[*tree - 1];
      if (first > from) queue.AddRange(grove.Far, from, std::min(first, end) - from, stock::Plain(), {});
      from = std::max(from, last);
    }
    if (from < end) queue.AddRange(grove.Far, from, end - from, stock::Plain(), {});
  }

  /// What grass reads of a band of the ground's picture: five bits to each of red, green and blue, and the top bit
  /// where grass grows. A band is painted when grass in it first grows, and the farthest goes when too many are kept,
  /// so that grass neither holds the whole picture nor holds a frame up painting all of it: its reach spans a few.
  const std::vector<uint16_t>& GrassBand(int band) {
    if (const auto kept = grassBands.find(band); kept != grassBands.end()) return kept->second;
    const Texture& picture = *data.Colors;
    const int top = band * GrassBandRows;
    std::vector<Rgba> rows(static_cast<size_t>(picture.Width()) * std::min(GrassBandRows, picture.Height() - top));
    picture.ReadRows(top, rows);
    constexpr uint16_t Grows = 1 << 15;
    const auto bits = [](uint8_t channel) { return (channel * 31 + 127) / 255; };
    std::vector<uint16_t>& colors = grassBands[band];
    colors.resize(rows.size());
    std::ranges::transform(rows, colors.begin(), [&](Rgba soil) {
      return static_cast<uint16_t>(soil.a < 250 ? 0 : Grows | bits(soil.r) << 10 | bits(soil.g) << 5 | bits(soil.b));
    });
    return colors;
  }

  /// The picture's row under a place, and its column.
  std::pair<int, int> PixelUnder(const Vec3& p) const {
    const Vec2 uv = (p - data.Origin).XZ() / data.Size();
    const int width = data.Colors->Width(), height = data.Colors->Height();
    return {ClampInt(FloorToInt((1 - uv.y) * height), 0, height - 1), ClampInt(FloorToInt(uv.x * width), 0, width - 1)};
  }

  Mesh MakeMeadow(int x, int z) {
    // Rows run from the north, so the meadow's north edge is its first row.
    const int first = PixelUnder(Vec3(x, 0, z + 1) * MeadowSize).first / GrassBandRows,
              last = PixelUnder(Vec3(x, 0, z) * MeadowSize).first / GrassBandRows;
    std::vector<const std::vector<uint16_t>*> bands;
    for (int band = first; band <= last; ++band) bands.push_back(&GrassBand(band));
    Mesh mesh;
    Dice dice(x * 7919 + z);
    const int width = data.Colors->Width();
    for (int i = 0; i < static_cast<int>(MeadowSize * MeadowSize * TuftsPerSquareMetre); ++i) {
      const Vec3 p = (Vec3(x, 0, z) + Vec3{dice.Value(), 0, dice.Value()}) * MeadowSize;
      const auto [row, column] = PixelUnder(p);
      const uint16_t soil = (*bands[ClampInt(row / GrassBandRows - first, 0,
                                             last - first)])[static_cast<size_t>(row % GrassBandRows) * width + column];
      if (!soil) continue;
      const auto channel = [soil](int shift) { return static_cast<float>(soil >> shift & 31) / 31; };
      const Mat4 place = Mat4::Compose(p.WithY(data.HeightAt(p.x, p.z)), Quat::Yaw(dice.Range(0, 360)),
                                       Vec3::One * dice.Range(0.6f, 1.4f));
      AppendPlaced(mesh, *data.Grass, place, Color(channel(10), channel(5), channel(0)).Shaded(dice.Range(1, 1.25f)));
    }
    mesh.RecalculateBounds();
    return mesh;
  }

  /// Without grass, what it read of the picture and its meadows go too.
  void ForgetGrass() {
    grassBands.clear();
    meadows.clear();
  }

  void SubmitGrass(DrawQueue& queue, float range, float density) {
    const Vec3 eye = queue.Viewer().Eye.Position;
    const int eyeBand = PixelUnder(eye).first / GrassBandRows;
    while (grassBands.size() > GrassBandsKept) {
      grassBands.erase(std::ranges::max_element(grassBands, {}, [&](const auto& kept) {
                         return std::abs(kept.first - eyeBand);
                       })->first);
    }
    if (meadows.size() > MeadowsKept) meadows.clear();
    for (int z = FloorToInt((eye.z - range) / MeadowSize); z <= FloorToInt((eye.z + range) / MeadowSize); ++z) {
      for (int x = FloorToInt((eye.x - range) / MeadowSize); x <= FloorToInt((eye.x + range) / MeadowSize); ++x) {
        Vec3 center = Vec3(x + 0.5f, 0, z + 0.5f) * MeadowSize;
        center.y = data.HeightAt(center.x, center.z);
        const float share = density * Clamp01(2 * (1 - Distance(center, eye) / range));
        if (share <= 0 || !queue.Seen().Holds({center, MeadowSize * 0.75f})) continue;
        const auto [entry, isNew] = meadows.try_emplace(z * 65536 + x);
        if (isNew) {
          entry->second = MakeMeadow(x, z);
          entry->second.ForgetVertices();
        }
        const uint32_t count = 3 * static_cast<uint32_t>(entry->second.TriangleCount() * share);
        if (count > 0) queue.AddRange(entry->second, 0, count, grass, {});
      }
    }
  }

  const TerrainData& data;
  Patch root;
  std::vector<Grove> groves;
  std::unordered_map<int, Mesh> meadows;
  std::unordered_map<int, std::vector<uint16_t>> grassBands;  // by band, from the north
  // It gives way to whatever is laid on it.
  Material ground{.MainTexture = data.Colors, .Shade = Shading::Ground, .DepthBias = -2};
  Material grass{.TwoSided = true};
};

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

const Terrain::Crowns& Terrain::Leaves() const {
  if (!crowns) crowns = std::make_unique<Crowns>(*Data);
  return *crowns;
}

float Terrain::ClearOfCrowns(Vec3 from, Vec3 direction, float reach, float radius) const {
  if (!Data || bare || !DrawTreesAndFoliage || Data->Trees.empty() || reach <= 0) return reach;
  return Leaves().Clear(from, direction.Normalized(), reach, radius);
}

Ref<Terrain> Terrain::Active() {
  for (View* view : World<RenderScene>().Views) {
    if (auto* terrain = dynamic_cast<Terrain*>(view)) return terrain;
  }
  return {};
}

BoundingSphere Terrain::WorldSphere() const {
  return {Data->Origin + Vec3(1, 0, 1) * (Data->Size() / 2), Data->Size()};
}

void Terrain::Submit(DrawQueue& queue) {
  if (!cache) cache = std::make_unique<Cache>(*Data);
  const bool vegetation = DrawTreesAndFoliage && !bare;
  // Trees that come or go take their kept shadows with them.
  if (std::exchange(hasTrees, vegetation) != vegetation) Unsettle();
  const size_t engulfed = vegetation ? cache->SubmitTrees(queue, *this) : 0;
  if (queue.IsShadowPass()) return;
  // A tree that the camera comes into, or leaves, takes its kept shadow with it or gives it back.
  if (std::exchange(engulfedTrees, engulfed) != engulfed) Unsettle();
  // Trees that are gone for good take the shade that they cast on the ground with them too.
  cache->ground.MainTexture = Data->Picture(!bare);
  cache->ground.GrainDistance = BaseMapDistance;
  constexpr float FinestPixels = 1.6f, CoarsestPixels = 6;
  cache->SubmitGround(queue, cache->root, Lerp(FinestPixels, CoarsestPixels, Square(PixelError / 100)));
  if (vegetation && Data->Grass && DetailDistance > 0) {
    cache->SubmitGrass(queue, DetailDistance, DetailDensity);
  } else {
    cache->ForgetGrass();
  }
}

void Terrain::RemoveVegetation() {
  bare = true;
  if (TreeSolids) TreeSolids->SetActive(false);
}

}  // namespace engine
