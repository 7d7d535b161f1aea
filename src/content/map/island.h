#pragma once

#include "content/map/scenery/scenery.h"

namespace engine {
struct HeightField;
struct TriangleList;
}  // namespace engine

namespace content {

/// The whole map as data. Making it is the heavy part of loading the world, and any thread may do it.
struct Island {
  struct District {
    std::string Resource;
    Scenery Contents;
  };

  std::vector<District> Districts;
  std::shared_ptr<const TerrainData> Ground;
  std::shared_ptr<const HeightField> Heights;
  std::shared_ptr<const TriangleList> Trunks;  // of the trees that a car can meet
};

const Island& TheIsland();

/// The resource that holds every loose prop.
inline constexpr const char* PropsResource = "Map/Props";
/// The resources of the districts, in the order of `Island::Districts`.
std::vector<std::string> DistrictResources();

}  // namespace content
