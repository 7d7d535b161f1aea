#include <gtest/gtest.h>

#include "content/map/island.h"

namespace content {
namespace {

// Grass reads the ground's picture a band of rows at a time, each painted alone: a band holds what the whole picture
// has in those rows, where a tree's shade or a road runs over from the rows beside it too.
TEST(GroundPicture, ABandIsWhatTheWholePictureHasInItsRows) {
  const Texture& picture = *TheIsland().Ground->Colors;
  constexpr int BandRows = 32;
  const int width = picture.Width();
  const std::span<const Rgba> whole = picture.Pixels();
  // The north and south edges, and bands through the towns, the fields and the mountain.
  for (int top = 0; top < picture.Height(); top += BandRows * 9) {
    for (const int first : {top, picture.Height() - BandRows - top}) {
      std::vector<Rgba> band(static_cast<size_t>(width) * BandRows);
      picture.PaintBand(first, band);
      size_t differing = 0;
      for (size_t i = 0; i < band.size(); ++i) differing += band[i] != whole[static_cast<size_t>(first) * width + i];
      EXPECT_EQ(differing, 0u) << "in the band from row " << first;
    }
  }
}

}  // namespace
}  // namespace content
