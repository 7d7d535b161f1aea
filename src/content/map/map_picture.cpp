#include "content/map/map_picture.h"

#include <bit>
#include <optional>

#include "content/map/cover.h"
#include "content/map/island.h"
#include "content/map/land.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "game/core/config.h"

namespace content {
namespace {

constexpr int Pixels = 2048;
constexpr float PixelSize = MapSize / Pixels;
constexpr Vec3 MapLight{-0.5f, 0.7f, 0.5f};

Vec2 PixelOf(const Vec3& world) { return Vec2{world.x + MapSize / 2, MapSize / 2 - world.z} / PixelSize; }

Color Sample(const Texture& texture, float x, float z) {
  const auto index = [&](float v) {
    return ClampInt(FloorToInt((v / Field::Size + 0.5f) * texture.Width()), 0, texture.Width() - 1);
  };
  return texture.At(index(x), index(-z)).ToColor().WithAlpha(1);
}

void PaintRelief(std::span<Rgba> pixels, const TerrainData& ground) {
  // A device short of memory draws no trees, and paints only the ground without them.
  Texture& colors = *ground.Picture(!Game::IsRunning() || !Config::IsLowMemoryDevice());
  colors.Pixels();
  WaterColors()->Pixels();
  Background::ForEach(Pixels, [&](int row) {
    for (int column = 0; column < Pixels; ++column) {
      const float x = (column + 0.5f) * PixelSize - MapSize / 2, z = MapSize / 2 - (row + 0.5f) * PixelSize;
      const float dry = Clamp01(ground.HeightAt(x, z) * 4 + 0.5f);
      Color color = Sample(*WaterColors(), x, z);
      if (dry > 0)
        color = Lerp(color, Sample(colors, x, z).Shaded(0.58f + 0.55f * Dot(ground.NormalAt(x, z), MapLight)), dry);
      pixels[row * Pixels + column] = Rgba::From(color);
    }
  });
}

/// A face that looks up, as the map shows it.
struct Face {
  Vec2 Corners[3];  // in pixels
  float Height;     // of its highest corner
  Rgba Color;
};

void AddFacesLookingUp(std::vector<Face>& faces, const Mesh& mesh) {
  if (mesh.HasForgotten()) return;
  const std::vector<Vertex> vertices = mesh.Unpacked();
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const Vertex &a = vertices[mesh.Indices[i]], &b = vertices[mesh.Indices[i + 1]], &c = vertices[mesh.Indices[i + 2]];
    if (a.Normal.y < 0.3f) continue;
    faces.push_back({{PixelOf(a.Position), PixelOf(b.Position), PixelOf(c.Position)},
                     Max(a.Position.y, Max(b.Position.y, c.Position.y)),
                     Rgba::From(a.Tint.ToColor().Shaded(0.65f + 0.5f * Dot(a.Normal, MapLight)))});
  }
}

/// What the city's buildings show from above, kept for the next painting once their pieces have forgotten their
/// vertices: runs of pixels of one colour, row by row.
struct Roofs {
  struct Run {
    uint16_t Column, Length;
    Rgba Color;
  };
  std::vector<Run> Runs;
  std::vector<uint32_t> RowEnds;  // the end of each row's runs

  void PaintOver(std::span<Rgba> pixels) const {
    size_t run = 0;
    for (int row = 0; row < Pixels; ++row) {
      for (; run < RowEnds[row]; ++run)
        std::fill_n(pixels.begin() + row * Pixels + Runs[run].Column, Runs[run].Length, Runs[run].Color);
    }
  }
};

/// Marks each pixel of `marks`, blank so far, with the face that shows there, counted from 1: of those over it the
/// highest, and of equal ones the last; none below the sea.
void MarkFromAbove(std::span<Rgba> marks, std::vector<Face>& faces) {
  std::ranges::stable_sort(faces, {}, &Face::Height);
  for (size_t i = 0; i < faces.size(); ++i) {
    const Face& face = faces[i];
    if (face.Height < 0) continue;
    const Rgba mark = std::bit_cast<Rgba>(static_cast<uint32_t>(i + 1));
    const Vec2 &pa = face.Corners[0], &pb = face.Corners[1], &pc = face.Corners[2];
    for (int y = RoundToInt(Min(pa.y, Min(pb.y, pc.y))); y < RoundToInt(Max(pa.y, Max(pb.y, pc.y))); ++y) {
      for (int x = RoundToInt(Min(pa.x, Min(pb.x, pc.x))); x < RoundToInt(Max(pa.x, Max(pb.x, pc.x))); ++x) {
        const auto inside = [&](Vec2 p, Vec2 q) {
          return (q.x - p.x) * (y + 0.5f - p.y) >= (q.y - p.y) * (x + 0.5f - p.x);
        };
        if (inside(pa, pb) && inside(pb, pc) && inside(pc, pa)) marks[y * Pixels + x] = mark;
      }
    }
  }
}

/// The roofs of the city's pieces, drawn from above. The picture's blank pixels hold which face shows where meanwhile.
Roofs RoofsOf(const Island& island, std::span<Rgba> blank) {
  std::vector<Face> faces;
  for (const auto& district : island.Districts) {
    for (const Scenery::Piece& piece : district.Contents.Pieces) {
      if (piece.Kind != Batch::Glow) AddFacesLookingUp(faces, *piece.Shape);
      // Nothing else reads the pieces once the renderer has them.
      piece.Shape->ForgetVertices();
    }
  }
  MarkFromAbove(blank, faces);
  const auto colorAt = [&](Rgba mark) -> std::optional<Rgba> {
    const auto face = std::bit_cast<uint32_t>(mark);
    return face ? std::optional(faces[face - 1].Color) : std::nullopt;
  };
  Roofs roofs;
  roofs.RowEnds.reserve(Pixels);
  for (int row = 0; row < Pixels; ++row) {
    const std::span<const Rgba> marks = blank.subspan(static_cast<size_t>(row) * Pixels, Pixels);
    for (int column = 0, end = 1; column < Pixels; column = end++) {
      const std::optional<Rgba> color = colorAt(marks[column]);
      while (end < Pixels && colorAt(marks[end]) == color) ++end;
      if (color) roofs.Runs.push_back({static_cast<uint16_t>(column), static_cast<uint16_t>(end - column), *color});
    }
    roofs.RowEnds.push_back(static_cast<uint32_t>(roofs.Runs.size()));
  }
  roofs.Runs.shrink_to_fit();
  return roofs;
}

/// Roads are drawn as a map draws them: light, with a dark edge.
void PaintRoads(std::span<Rgba> pixels) {
  constexpr Color Colors[] = {palette::White, palette::White, palette::Yellow, palette::Sand};
  for (const bool edge : {true, false}) {
    for (const traffic::Road& road : Roads().Roads) {
      const float radius = road.HalfWidth() / PixelSize + (edge ? 0.9f : -0.2f);
      const Color color = edge ? palette::Steel : Colors[static_cast<size_t>(road.Kind)];
      for (float at = 0; at <= road.Line.Length(); at += PixelSize) {
        const Vec2 center = PixelOf(road.Line.PointAt(at));
        for (int y = FloorToInt(center.y - radius); y <= center.y + radius; ++y) {
          for (int x = FloorToInt(center.x - radius); x <= center.x + radius; ++x) {
            Rgba& pixel = pixels[y * Pixels + x];
            pixel =
                Rgba::From(Lerp(pixel.ToColor(), color, radius + 0.3f - Distance(center, Vec2(x + 0.5f, y + 0.5f))));
          }
        }
      }
    }
  }
}

}  // namespace

const TexturePtr& MapPicture() {
  static const TexturePtr map = [] {
    TexturePtr image = Texture::Lazy(
        Pixels, Pixels,
        [roofs = std::make_shared<std::optional<Roofs>>()](Texture& blank) {
          if (!*roofs) *roofs = RoofsOf(TheIsland(), blank.Pixels());
          PaintRelief(blank.Pixels(), *TheIsland().Ground);
          (*roofs)->PaintOver(blank.Pixels());
          PaintRoads(blank.Pixels());
        },
        true);
    image->Mipmaps = image->Compact = true;
    return image;
  }();
  return map;
}

}  // namespace content
