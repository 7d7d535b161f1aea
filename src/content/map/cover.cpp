/*
 * Decides what covers each point of the land and turns that into the terrain's data: layer
 * weights, wild trees and painted pictures. SoilAt is the centre of it. It reads the land's
 * fields, the coarse Regions and the farmland's patches, and gives a share to each cover; the
 * weights, the ground colours and the choice of trees all start from it, and so agree with each
 * other. Chance comes from dice seeded by field or by row, so a point gives the same answer
 * whenever it is asked. MakeTerrain runs the whole, and WaterColors paints the water separately
 * from the same height field.
 */
#include "content/map/cover.h"

#include "content/map/land.h"
#include "content/map/plan.h"
#include "content/map/scenery/scenery.h"
#include "content/map/trees.h"
#include "engine/scene/background.h"

namespace content {
namespace {

using namespace palette;

constexpr int CoverCount = static_cast<int>(Cover::Count);
// An index into Crops in GroundColor, so it must move with that table.
constexpr int Ploughed = 2;  // the crop that is bare earth
constexpr float TreeLine = 270, SnowLine = 385;

/// What is the same for a good way round: how wooded the land is, and how near to something built.
struct Regions {
  // A quarter of the land's cells to a side, so that the walk through all sites is made for about
  // a sixteenth of the points.
  Field Woods{Land::Cells / 4}, ToBuilt{Land::Cells / 4};

  Regions() {
    // An ellipse that is 1 out to half its radii and falls to 0 at the radii: three quarters of
    // the way out gives 0.5.
    const auto near = [](float x, float z, Vec2 center, Vec2 radii) {
      return Clamp01(2 - 2 * Vec2((x - center.x) / radii.x, (z - center.y) / radii.y).Length());
    };
    Background::ForEach(Woods.Cells + 1, [&](int iz) {
      for (int ix = 0; ix <= Woods.Cells; ++ix) {
        const float x = Woods.Coordinate(ix), z = Woods.Coordinate(iz);
        const float forest = Max(Max(near(x, z, {250, 1930}, {1250, 480}), near(x, z, {2260, -300}, {430, 520})),
                                 near(x, z, {-1950, -1130}, {380, 420}));
        // Above 0 the land tends to be wooded. With a noise of 0.5, the middle of the northern
        // forest gets 0.5 + 0.62 - 0.72 = 0.4, while land far from every centre gets -0.22 and
        // stays open.
        Woods(ix, iz) =
            Noise(x / 330 + 80, z / 330 + 20) + forest * 0.62f + near(x, z, {}, {1500, 1500}) * 0.17f - 0.72f;
        // With no site at all this stays infinite, which reads as far from anything built.
        ToBuilt(ix, iz) = Infinity;
        for (const plan::Site& site : plan::Sites()) ToBuilt(ix, iz) = Min(ToBuilt(ix, iz), site.DistanceTo(x, z));
      }
    });
  }
};

const Regions& TheRegions() {
  static const Regions regions;
  return regions;
}

/// The patchwork of the farmland.
struct Patch {
  int Crop = -1;  // none
  float ToHedge = 0;
};

// Lays a grid of fields, 150 by 105, turned by about 14 degrees. The point (100, 100) comes to 121
// and 73 along the turned axes, so it lies in cell (0, 0), 29 from one hedge and 32 from the
// other, and ToHedge is 29.
Patch PatchAt(float x, float z) {
  constexpr Vec2 Size{150, 105};
  const Vec2 grid{(x * 0.97f + z * 0.24f) / Size.x, (z * 0.97f - x * 0.24f) / Size.y};
  const Vec2 cell{std::floor(grid.x), std::floor(grid.y)}, middle = Scaled(cell + Vec2{0.5f, 0.5f}, Size);
  // Turns the middle of the cell back into world coordinates. Whether the land is farmed is tested
  // there and not at the point, so a field is there as a whole or not at all.
  const float mx = middle.x * 0.97f - middle.y * 0.24f, mz = middle.x * 0.24f + middle.y * 0.97f;
  const Land& land = TheLand();
  const Regions& regions = TheRegions();
  // Seeded by the cell alone, so every point of a field draws the same crop.
  Dice luck(static_cast<int>(cell.x) * 7919 + static_cast<int>(cell.y) * 31 + 5);
  const bool farmed = land.Height.At(mx, mz) < 34 && land.ToSea.At(mx, mz) > 170 &&
                      land.ToFreshWater.At(mx, mz) > 100 && regions.Woods.At(mx, mz) < -0.04f &&
                      regions.ToBuilt.At(mx, mz) > 45 && luck.Chance(mx > 1300 && mz > -700 ? 0.92f : 0.55f);
  if (!farmed) return {};
  return {luck.Int(0, 6),
          Min((0.5f - Abs(grid.x - cell.x - 0.5f)) * Size.x, (0.5f - Abs(grid.y - cell.y - 0.5f)) * Size.y)};
}

struct Soil {
  std::array<float, CoverCount> Shares{1};
  int Crop = 0;
  float Slope = 0;  // rise over run

  float operator[](Cover cover) const { return Shares[static_cast<size_t>(cover)]; }
  /// Lays a cover over those before it.
  void Spread(Cover cover, float share) {
    // The shares begin as all of the first cover and go on adding up to 1. Spreading 0.5 of one
    // cover and then 0.4 of another leaves 0.3, 0.3 and 0.4. The later cover wins, so the order of
    // the calls in SoilAt matters.
    if (share <= 0) return;
    for (float& other : Shares) other *= 1 - share;
    Shares[static_cast<size_t>(cover)] += share;
  }
};

Soil SoilAt(float x, float z) {
  const Land& land = TheLand();
  const float height = land.Height.At(x, z);
  Soil soil;
  if (height < -0.5f) {
    soil.Spread(Cover::Sand, 1);
    return soil;
  }
  // Between about -0.5 and 0.5; added to the thresholds below, it frays the borders between
  // covers.
  const float ragged = Noise(x / 28, z / 28) - 0.5f;
  // Distance to the nearest site or road. Forest begins 6 away and is full at 20; crops begin at 7
  // and are full at 11.
  const float open = Min(TheRegions().ToBuilt.At(x, z), land.ToRoad.At(x, z));
  soil.Spread(Cover::Forest,
              Ease(TheRegions().Woods.At(x, z) * 14 + ragged) * Ease((TreeLine - height) / 40) * Ease((open - 6) / 14));
  if (const Patch patch = PatchAt(x, z); patch.Crop >= 0) {
    soil.Crop = patch.Crop;
    soil.Spread(Cover::Field, Ease((patch.ToHedge - 2) / 3) * Ease((open - 7) / 4));
  }
  // Height differences taken 6 to either side along both axes, hence the division by 12. Steps
  // closer together would pick up smaller bumps.
  const float slope =
      Vec2(land.Height.At(x + 6, z) - land.Height.At(x - 6, z), land.Height.At(x, z + 6) - land.Height.At(x, z - 6))
          .Length() /
      12;
  soil.Slope = slope;
  // On raw values, rock begins at a slope of 0.6 and is complete at about 0.77. Height above 230
  // counts as slope, so that even level ground starts to turn to rock at about 428.
  soil.Spread(Cover::Rock, Ease((slope + ragged * 0.25f + Max(height - 230, 0) / 330 - 0.6f) * 6));
  // Steepness raises the snow line: a slope of 1 needs 22 more height than level ground.
  soil.Spread(Cover::Snow, Ease((height + ragged * 50 - slope * 22 - SnowLine) / 14));
  // Scaled so that one limit serves both shores: sand ends about 58 from the sea but only about 11
  // from fresh water. The height test keeps it below 4, and so off the tops of cliffs.
  const float shore = Min(land.ToSea.At(x, z), land.ToFreshWater.At(x, z) * 4 + 15);
  soil.Spread(Cover::Sand, Ease((58 + ragged * 22 - shore) / 10) * Ease((4 - height) * 1.5f));
  return soil;
}

/// Scree where the rock lies back, and on a cliff darker, browner stone, streaked down the face by what runs off it
/// and split by gullies. Seen from above these are small, but a cliff stretches them down its whole height.
Color RockColor(float x, float z, float height, float slope, float patchy) {
  const float steep = Clamp01((slope - 1.1f) / 1.6f);
  // Sampled mostly by height, so it makes nearly level bands, while the streaks and gullies depend
  // on x and z alone and run straight down a face.
  const float strata = Noise(height / 7, x / 300) * 0.16f;
  const float streaks = (Noise(x / 5.3f + 40, z / 5.3f) - 0.5f) * 0.5f + (Noise(x / 19, z / 19 + 30) - 0.5f) * 0.3f;
  // Peaks where the noise crosses 0.5, and the fourth power narrows that to a line: noise of 0.5
  // gives 1, noise of 0.4 only about 0.41.
  const float gully = Square(Square(1 - Abs(2 * Noise(x / 13 + 7, z / 13 - 3) - 1)));
  const Color stone = Lerp(Rock, Color::Hex(0x7A6E62), steep * 0.7f);
  return stone.Shaded(0.86f + patchy * 0.25f + strata + streaks * (0.3f + steep * 0.7f) - gully * steep * 0.45f);
}

Color GroundColor(float x, float z) {
  constexpr Color Crops[] = {Color::Hex(0xDCC263), Color::Hex(0x9CC24E), Color::Hex(0xA57F55),
                             Color::Hex(0xCFC45A), Color::Hex(0x5F9E48), Color::Hex(0xC9B572)};
  const float height = TheLand().Height.At(x, z);
  if (height < -2.5f) return Lerp(Shallows, Sea, -height / 10).WithAlpha(0);
  const Soil soil = SoilAt(x, z);
  const float patchy = Noise(x / 140 + 9, z / 140) * 0.7f + Noise(x / 17, z / 17 + 5) * 0.3f;
  // Stripes about 10 apart, parallel to the hedges because they use the turn of PatchAt. Odd and
  // even crops are ploughed at right angles to each other.
  const float furrow = 1 + 0.045f * std::sin((soil.Crop % 2 ? x * 0.97f + z * 0.24f : z * 0.97f - x * 0.24f) * 0.62f);
  // Must stand in the order of Cover, since one index picks both the colour and its share.
  const Color covers[] = {
      Lerp(Lerp(Color::Hex(0x5F9C45), Color::Hex(0x93B855), patchy), Color::Hex(0x9AA55E), (height - 120) / 260),
      Lerp(Sand.Shaded(0.8f), Sand, height * 1.6f),
      RockColor(x, z, height, soil.Slope, patchy),
      Snow,
      Color::Hex(0x467C3C).Shaded(0.9f + patchy * 0.2f),
      Crops[soil.Crop].Shaded(furrow * (0.95f + patchy * 0.1f))};
  Color mixed{0, 0, 0, 0};
  for (int i = 0; i < CoverCount; ++i) {
    mixed.r += covers[i].r * soil.Shares[i], mixed.g += covers[i].g * soil.Shares[i],
        mixed.b += covers[i].b * soil.Shares[i];
  }
  // Becomes the alpha, 1 or 0, which marks where grass may grow. Bare earth does not count towards
  // it, and a strip beside roads and sites is left out.
  const bool grassy =
      soil[Cover::Grass] + soil[Cover::Forest] + (soil.Crop == Ploughed ? 0 : soil[Cover::Field]) > 0.8f &&
      TheLand().ToRoad.At(x, z) > 4 && TheRegions().ToBuilt.At(x, z) > 16;
  return mixed.WithAlpha(grassy);
}

/// Rows of a square image of the terrain's square, `Size` pixels to a side, from row `Top`.
struct Rows {
  int Size = 0, Top = 0;
  std::span<Rgba> Pixels;

  static Rows Of(Texture& image) { return {image.Width(), 0, image.Pixels()}; }
  int End() const { return Top + static_cast<int>(Pixels.size()) / Size; }
  /// Where a column lies in the world along x, or a row along -z.
  float Coordinate(int pixel) const { return ((pixel + 0.5f) / Size - 0.5f) * Field::Size; }
  // Takes the row within the whole picture, not within the band, so callers need no thought for
  // Top.
  Rgba& At(int x, int y) const { return Pixels[static_cast<size_t>(y - Top) * Size + x]; }
};

/// Paints every pixel of the rows.
template <class Rule>
void PaintLand(const Rows& rows, Rule rule) {
  Background::ForEach(rows.End() - rows.Top, [&](int row) {
    const int y = rows.Top + row;
    for (int x = 0; x < rows.Size; ++x) rows.At(x, y) = Rgba::From(rule(rows.Coordinate(x), -rows.Coordinate(y)));
  });
}

/// A soft round dab of colour, on those of its pixels that the rows hold.
void Dab(const Rows& rows, const Vec3& at, float radius, const Color& color) {
  const float scale = rows.Size / Field::Size;
  // Picture rows run towards -z, so z is flipped here.
  const Vec2 center = Vec2{at.x + Field::Size / 2, Field::Size / 2 - at.z} * scale;
  const int reach = CeilToInt(radius * scale) + 1;
  for (int y = Max(FloorToInt(center.y) - reach, rows.Top); y <= center.y + reach && y < rows.End(); ++y) {
    for (int x = Max(FloorToInt(center.x) - reach, 0); x <= center.x + reach && x < rows.Size; ++x) {
      Rgba& pixel = rows.At(x, y);
      // Gives the edge a softness of one pixel. For a radius of 2 pixels, a pixel centre 1.5 away
      // is covered fully, one 2 away by half and one 2.5 away not at all.
      const float share = Clamp01(radius * scale + 0.5f - Distance(center, Vec2(x + 0.5f, y + 0.5f))) * color.a;
      // Keeps the pixel's own alpha, because it holds the grass mask and not the dab's opacity.
      if (share > 0) pixel = Rgba::From(Lerp(pixel.ToColor(), color, share).WithAlpha(pixel.a / 255.f));
    }
  }
}

/// The roads are painted too, for when they are too far to be drawn; and each tree has a shadow at any distance.
/// Rows alone are painted as the whole picture paints them: grass reads the picture a band at a time.
void PaintGround(const Rows& rows, std::span<const TerrainData::Tree> trees) {
  PaintLand(rows, GroundColor);
  // Whether a dab of `radius` about `at` reaches the rows at all.
  const float north = -rows.Coordinate(rows.Top) + Field::Size / rows.Size,
              south = -rows.Coordinate(rows.End() - 1) - Field::Size / rows.Size;
  // Errs towards painting: Dab clips to the rows anyway, whereas a dab wrongly skipped would show
  // as a seam between two bands.
  const auto reaches = [&](const Vec3& at, float radius) {
    return at.z + radius + 8 > south && at.z - radius - 8 < north;
  };
  for (const TerrainData::Tree& tree : trees) {
    const Vec3 at = tree.Position + Vec3{0, 0, 1.5f};
    if (reaches(at, 3.6f * tree.Scale)) Dab(rows, at, 3.6f * tree.Scale, {0.1f, 0.22f, 0.16f, 0.3f});
  }
  // All verges go down before any surface, so that at a junction the verge of one road does not
  // cover the asphalt of another.
  for (const bool verge : {true, false}) {
    for (const traffic::Road& road : Roads().Roads) {
      const Color color = verge || road.Kind == traffic::RoadKind::Track ? Color::Hex(0xA89B74) : Asphalt;
      const float radius = road.HalfWidth() + (verge ? 0.8f : -3);
      const std::vector<Vec3>& points = road.Line.Points();
      // A cheap test on the line's own points, so that a band does not step along roads that lie
      // wholly outside it.
      bool crosses = points.size() == 1 && reaches(points[0], radius);
      for (size_t i = 1; i < points.size() && !crosses; ++i) {
        crosses = Min(points[i - 1].z, points[i].z) - radius - 8 < north &&
                  Max(points[i - 1].z, points[i].z) + radius + 8 > south;
      }
      if (!crosses) continue;
      for (float at = 0; at < road.Line.Length(); at += 3) {
        const Vec3 point = road.Line.PointAt(at);
        if (reaches(point, radius) && !TheLand().IsBridged(point)) Dab(rows, point, radius, color);
      }
    }
  }
}

TreeKind WildKind(Dice& luck, const Vec3& at, const Soil& soil) {
  if (soil[Cover::Sand] > 0.2f) return TreeKind::Palm;
  // The chance of a pine grows with height: 0.08 at 25, 0.58 at 80 and certain from about 126.
  // Beyond z = 1500 it is 0.5 higher.
  if (luck.Chance(0.08f + (at.y - 25) / 110 + (at.z > 1500 ? 0.5f : 0))) return TreeKind::Pine;
  const float draw = luck.Value();
  // The last tenth of the draws gives bushes in the open, but maples where forest covers more than
  // half.
  return draw < 0.58f                                ? TreeKind::Oak
         : draw < 0.84f                              ? TreeKind::Birch
         : draw < 0.9f || soil[Cover::Forest] > 0.5f ? TreeKind::Maple
                                                     : TreeKind::Bush;
}

void GrowWildTrees(std::vector<TerrainData::Tree>& trees, std::span<const Vec3> buildings) {
  constexpr float Spacing = 15, RoadClearance = 11, BuildingClearance = 14;
  const Land& land = TheLand();
  // Each row has its own list and its own dice, and the lists are joined in row order, so the
  // trees come out the same in whatever order the rows are done.
  std::vector<std::vector<TerrainData::Tree>> rows(static_cast<size_t>(Field::Size / Spacing));
  Background::ForEach(static_cast<int>(rows.size()), [&](int row) {
    Dice luck(row + 100);
    for (float x = 0; x < Field::Size - Spacing; x += Spacing) {
      Vec3 at{x + luck.Value() * Spacing - Field::Size / 2, 0, (row + luck.Value()) * Spacing - Field::Size / 2};
      at.y = land.Height.At(at.x, at.z);
      if (at.y < 2 || at.y > TreeLine + 30 || land.ToRoad.At(at.x, at.z) < RoadClearance) continue;
      const Soil soil = SoilAt(at.x, at.z);
      const Patch patch = PatchAt(at.x, at.z);
      // Crops have no share within 2 of the edge of a field, so the grass left there can carry the
      // hedge.
      const float hedge = patch.Crop >= 0 && patch.ToHedge < 3.5f ? 0.45f : 0;
      const float copse = Max(Noise(at.x / 90 + 3, at.z / 90 + 7) - 0.7f, 0) * 3;
      const float odds =
          soil[Cover::Forest] * 0.8f + soil[Cover::Grass] * (0.03f + hedge + copse) + soil[Cover::Sand] * 0.16f;
      // The draw comes first because it turns most open ground away before the plan and the
      // buildings are searched.
      if (!luck.Chance(odds) || plan::IsBuiltOn(at.x, at.z, 6) || plan::DistanceToApproach(at.x, at.z) <= 0) continue;
      if (std::ranges::any_of(buildings, [&](const Vec3& building) {
            return (building - at).Flat().LengthSquared() < Square(BuildingClearance);
          }))
        continue;
      const float scale = luck.Range(0.8f, 1.25f) + soil[Cover::Forest] * 0.3f;
      rows[row].push_back({at, scale, static_cast<int>(WildKind(luck, at, soil))});
    }
  });
  for (const auto& row : rows) trees.insert(trees.end(), row.begin(), row.end());
}

}  // namespace

// Planted trees come first in the list and wild ones are added behind them. Wild trees keep clear
// of `buildings`; planted ones are taken as they are.
std::shared_ptr<const TerrainData> MakeTerrain(std::vector<TerrainData::Tree> planted,
                                               std::span<const Vec3> buildings) {
  constexpr int ColorPixels = 2048;
  auto data = std::make_shared<TerrainData>();
  const Field& height = TheLand().Height;
  data->Origin = Vec3{-1, 0, -1} * (Field::Size / 2);
  data->Cells = height.Cells;
  data->CellSize = height.Step();
  data->Heights = height.Values;
  data->HiddenBelow = -2;
  data->TreeKinds = TreeModels();
  data->Grass = GrassTuft();
  data->Trees = std::move(planted);
  // Built now, so that the ForEach in their constructor does not start from inside a pass of the
  // ForEach loops that follow.
  TheRegions();
  GrowWildTrees(data->Trees, buildings);

  data->LayerCount = CoverCount;
  data->LayerWeights.resize(static_cast<size_t>(height.Cells) * height.Cells * CoverCount);
  Background::ForEach(height.Cells, [&](int z) {
    for (int x = 0; x < height.Cells; ++x) {
      // A weight belongs to a cell and not to a corner of the grid, so the soil is taken at the
      // cell's middle.
      const Soil soil = SoilAt(height.Coordinate(x) + height.Step() / 2, height.Coordinate(z) + height.Step() / 2);
      std::ranges::transform(soil.Shares, data->LayerWeights.begin() + (z * height.Cells + x) * CoverCount, Rgba::Byte);
    }
  });
  // The painter refers to the list inside `data`, so the terrain must outlive the painting, and
  // the trees must not change while bands are still to be painted.
  data->Colors = Texture::Banded(ColorPixels, ColorPixels, [&trees = data->Trees](int top, std::span<Rgba> band) {
    PaintGround({ColorPixels, top, band}, trees);
  });
  data->BareColors = Texture::Lazy(
      ColorPixels, ColorPixels, [](Texture& image) { PaintGround(Rows::Of(image), {}); }, true);
  // Grass reads the alpha; the ground is drawn without it.
  for (const TexturePtr& picture : {data->Colors, data->BareColors})
    picture->Mipmaps = picture->Compact = picture->Opaque = true;
  return data;
}

const TexturePtr& WaterColors() {
  constexpr int Pixels = 1024;
  static const TexturePtr colors = Texture::Lazy(
      Pixels, Pixels,
      [](Texture& image) {
        PaintLand(Rows::Of(image), [](float x, float z) {
          // Depth is negative on land. `fresh` fades out within 40 of fresh water, and also
          // towards the sea, so that a river takes on the sea's colour over its last 100.
          const float depth = -TheLand().Height.At(x, z),
                      fresh = Ease(1 - TheLand().ToFreshWater.At(x, z) / 40) * Ease(TheLand().ToSea.At(x, z) / 100);
          const Color clear = Lerp(Lerp(Color::Hex(0x8FD8C6), Shallows, depth / 2), Sea, Ease((depth - 1.5f) / 15));
          // The alpha marks the shore: 1 at the water's edge, 0.5 at a depth of 0.55 and 0 from
          // 1.1 on. Fully fresh water gets only three tenths of that.
          return Lerp(clear, Color::Hex(0x2C86A4), fresh * Ease(depth / 3))
              .WithAlpha(Clamp01(1 - depth / 1.1f) * (1 - fresh * 0.7f));
        });
      },
      true);
  return colors;
}

}  // namespace content
