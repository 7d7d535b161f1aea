#pragma once

#include <vector>

#include "content/prelude.h"

namespace content {

/// A number for every point of a square grid about the origin.
struct Field {
  static constexpr float Size = 6400;  // metres

  explicit Field(int cells, float fill = 0)
      : Cells(cells), Values(static_cast<size_t>(cells + 1) * (cells + 1), fill) {}

  float Step() const { return Size / static_cast<float>(Cells); }
  float Coordinate(int index) const { return static_cast<float>(index) * Step() - Size / 2; }
  float& operator()(int x, int z) { return Values[static_cast<size_t>(z) * (Cells + 1) + x]; }
  float operator()(int x, int z) const { return Values[static_cast<size_t>(z) * (Cells + 1) + x]; }
  /// Between the grid's points, at a world position.
  float At(float x, float z) const;

  int Cells;
  std::vector<float> Values;
};

/// The shape of the island. Distances are in metres, and negative on the water.
struct Land {
  static constexpr int Cells = 640;

  Field Height{Cells};
  Field ToSea{Cells / 4};
  Field ToFreshWater{Cells / 2};
  Field ToRoad{Cells, 1000};  // from the edge of the nearest road or railway, where one is near

  /// A road over ground this near the river is carried by a bridge.
  bool IsBridged(const Vec3& point) const { return ToFreshWater.At(point.x, point.z) < 58; }
};

const Land& TheLand();

}  // namespace content
