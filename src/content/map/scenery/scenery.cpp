#include "content/map/scenery/scenery.h"

#include "content/map/plan.h"
#include "engine/physics/collider.h"
#include "engine/render/marks.h"
#include "game/core/layers.h"

namespace content {
namespace {

struct BatchRules {
  int Layer;
  float SquareSize;  // metres; whole city blocks
};

constexpr BatchRules Rules[] = {{ExtraLayer, 330}, {LargeLayer, 330},  {MediumLayer, 110}, {ExtraLayer, 880},
                                {LargeLayer, 660}, {MediumLayer, 220}, {LargeLayer, 440}};

/// A lamp's pool: even under the lamp, then fading softly to its edge.
const MaterialPtr& LightPools() {
  static const auto material = [] {
    constexpr int Size = 64;
    auto pool = std::make_shared<Texture>(Size, Size);
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        const float radius = (Vec2(x + 0.5f, y + 0.5f) * (2.f / Size) - Vec2{1, 1}).Length();
        pool->At(x, y) = Rgba::From(Color::White.WithAlpha(Square(Ease((1 - radius) * 1.8f))));
      }
    }
    auto made = std::make_shared<Material>(*materials::Spark());
    made->MainTexture = pool;
    return made;
  }();
  return material;
}

const MaterialPtr& MaterialOf(Batch kind) {
  if (kind <= Batch::Detail) return materials::Standard();
  return kind == Batch::Glow ? LightPools()
                             : materials::Overlay(kind == Batch::Paving    ? 1
                                                  : kind == Batch::Marking ? 2
                                                                           : 3);
}

void SpawnAll(const std::vector<Scenery::Fixture>& fixtures, Node& parent) {
  for (const Scenery::Fixture& fixture : fixtures)
    Spawn(fixture.Recipe, fixture.Where.Position, fixture.Where.Rotation, parent);
}

/// The mesh's indices with its faces, each a run of triangles that share a corner with the one before, from the highest
/// to the lowest.
std::vector<uint32_t> HighestFirst(const Mesh& mesh) {
  struct Face {
    size_t First, End;
    float Top;
  };
  const std::vector<uint32_t>& indices = mesh.Indices;
  std::vector<Face> faces;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::span<const uint32_t> corners(&indices[i], 3);
    const auto sharedWithLast = [&](uint32_t corner) { return std::ranges::count(corners, corner) > 0; };
    if (faces.empty() || !std::ranges::any_of(std::span(&indices[i - 3], 3), sharedWithLast))
      faces.push_back({i, i, std::numeric_limits<float>::lowest()});
    faces.back().End = i + 3;
    for (const uint32_t corner : corners) faces.back().Top = Max(faces.back().Top, mesh.Vertices[corner].Position.y);
  }
  std::ranges::stable_sort(faces, std::greater{}, &Face::Top);
  // Faces that lie on others, a deck on a roof or a sill on a wall, win where they meet by coming later: those whose
  // tops are this close keep the order in which they were modelled.
  constexpr float Layered = 2;  // metres
  for (size_t from = 0, to = 1; from < faces.size(); from = to++) {
    while (to < faces.size() && faces[to - 1].Top - faces[to].Top <= Layered) ++to;
    std::sort(faces.begin() + static_cast<std::ptrdiff_t>(from), faces.begin() + static_cast<std::ptrdiff_t>(to),
              [](const Face& a, const Face& b) { return a.First < b.First; });
  }
  std::vector<uint32_t> sorted;
  sorted.reserve(indices.size());
  for (const Face& face : faces) sorted.insert(sorted.end(), &indices[face.First], &indices[face.End - 1] + 1);
  return sorted;
}

}  // namespace

MeshBuilder& Scenery::Square(Batch kind, const Vec3& point) {
  const Vec3 square = (point - plan::BigCity.Corner) / Rules[static_cast<size_t>(kind)].SquareSize;
  return squares[{kind, FloorToInt(square.x), FloorToInt(square.z)}];
}

void Scenery::Finish() {
  // Most pieces are far from the player, and wait long before they are first drawn: packed, they wait in less memory.
  for (auto& [key, builder] : squares) {
    const Batch kind = std::get<Batch>(key);
    Pieces.push_back({kind, MaterialOf(kind)->Stripes ? builder.BuildPacked(LayStripesAcross) : builder.BuildPacked()});
  }
  squares.clear();
}

void Scenery::AddSolids(Node& parent) const {
  for (const Solid& solid : Solids)
    parent.AddChild("Solid", solid.Middle.Position, solid.Middle.Rotation).Add<BoxCollider>(solid.Size);
  if (Sights.empty()) return;
  Node& sights = parent.AddChild("Sights").SetLayer(game::CameraLayer);
  for (const Solid& sight : Sights)
    sights.AddChild("Sight", sight.Middle.Position, sight.Middle.Rotation).Add<BoxCollider>(sight.Size);
}

void Scenery::AddSights(Node& parent) const {
  for (const Piece& piece : Pieces) {
    Node& node = parent.AddChild("Scenery").SetLayer(Rules[static_cast<size_t>(piece.Kind)].Layer);
    MeshView& view = Show(node, piece.Shape, MaterialOf(piece.Kind));
    view.CastsShadow = piece.Kind <= Batch::Detail;
    view.IsFine = piece.Kind == Batch::Detail;
    view.AfterDark = piece.Kind == Batch::Glow;
  }
  SpawnAll(Fixtures, parent);
}

void Scenery::AddInstallations(Node& parent) const { SpawnAll(Installations, parent); }
void Scenery::AddProps(Node& parent) const { SpawnAll(Props, parent); }

Lot::Lot(Scenery& scenery, const Anchor& anchor)
    : Where(anchor),
      Luck(RoundToInt(anchor.Position.x * 3) * 92821LL + RoundToInt(anchor.Position.z * 3)),
      scenery(scenery) {}

Lot::~Lot() {
  for (size_t kind = 0; kind < meshes.size(); ++kind) {
    if (meshes[kind].Empty()) continue;
    // Its higher faces come first: seen from above or across the roofs they hide what is lower far more often than
    // they are hidden by it, and a pixel that shows them first is not shaded again for what they hide.
    engine::Mesh shape = *meshes[kind].Build();
    if (shape.Sections.empty()) shape.Indices = HighestFirst(shape);
    scenery.Square(static_cast<Batch>(kind), Where.Position)
        .Push()
        .Move(Where.Position)
        .Turn(Where.Rotation())
        .Append(shape)
        .Pop();
  }
}

Lot Lot::At(float right, float ahead, float turn, float up) const {
  return {scenery, {Where.Local(right, up, ahead), Where.Heading + turn}};
}

void Lot::Solid(const Vec3& base, const Vec3& size) {
  scenery.Solids.push_back({PoseOf(base + Vec3::Up * (size.y / 2), 0), size});
}

void Lot::Sight(const Vec3& base, const Vec3& size) {
  scenery.Sights.push_back({PoseOf(base + Vec3::Up * (size.y / 2), 0), size});
}

void Lot::Slope(const Vec3& from, const Vec3& to, float width, float thickness) {
  const Quat along = Quat::Look(to - from);
  const Pose local{(from + to) / 2 + along * Vec3::Down * (thickness / 2), along};
  scenery.Solids.push_back({PoseOf({}, 0) * local, {width, thickness, Distance(from, to)}});
}

void Lot::Pave(const Vec2& center, const Vec2& size, const Color& color, Pattern pattern, int level) {
  Mesh(level == 0 ? Batch::Paving : Batch::Marking)
      .Paint(color, pattern)
      .Floor({center.x, PavingLift * (1 + level), center.y}, size);
}

void Lot::PaveWithSlabs(const Vec2& center, const Vec2& size) {
  constexpr float TileSize = 22;  // metres: four slabs
  const Vec3 middle{center.x, PavingLift, center.y}, x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
  Mesh(Batch::Paving)
      .Paint(palette::Concrete, Pattern::Paving)
      .Quad(middle - x - z, middle - x + z, middle + x + z, middle + x - z, size / TileSize);
}

void Lot::Tree(float right, float ahead, TreeKind kind, float scale) {
  scenery.Trees.push_back(
      {OnSurface(Where.Local(right, 0, ahead)), scale * Luck.Range(0.85f, 1.15f), static_cast<int>(kind)});
}

void Lot::Sign(const Vec3& center, const std::string& text, float height, const Color& color) {
  Fix({"Sign",
       [=](Node& node) {
         auto& letters = node.SetLayer(MediumLayer).Add<WorldText>();
         letters.Text = text;
         letters.Size = height;
         letters.Tint = color;
         letters.Outline = false;
       }},
      center, 180);
}

void Lot::Fix(const Template& recipe, const Vec3& at, float turn) {
  scenery.Fixtures.push_back({PoseOf(at, turn), recipe});
}
void Lot::Install(const Template& recipe, const Vec3& at, float turn) {
  scenery.Installations.push_back({PoseOf(at, turn), recipe});
}
void Lot::Prop(const Template& recipe, const Vec3& at, float turn) {
  scenery.Props.push_back({PoseOf(at, turn), recipe});
}

}  // namespace content
