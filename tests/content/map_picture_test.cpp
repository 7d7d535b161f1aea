#include <gtest/gtest.h>

#include "content/map/island.h"
#include "content/map/map_picture.h"

namespace content {
namespace {

// The map's picture is painted again whole, buildings and all, once its pixels and the city's pieces' vertices have
// gone: as when a fresh renderer is given it.
TEST(MapPicture, IsPaintedAgainWithItsBuildings) {
  const TexturePtr& map = MapPicture();
  const std::vector<Rgba> first(map->Pixels().begin(), map->Pixels().end());
  // What a renderer does once it has its own copies of them.
  for (const Island::District& district : TheIsland().Districts)
    for (const Scenery::Piece& piece : district.Contents.Pieces) piece.Shape->Uploaded();
  map->Forget();
  ASSERT_TRUE(std::ranges::all_of(TheIsland().Districts.front().Contents.Pieces,
                                  [](const Scenery::Piece& piece) { return piece.Shape->HasForgotten(); }));
  const std::span<const Rgba> again = map->Pixels();
  size_t differing = 0;
  for (size_t i = 0; i < first.size(); ++i) differing += again[i] != first[i];
  EXPECT_EQ(differing, 0u) << "of " << first.size() << " pixels";
}

}  // namespace
}  // namespace content
