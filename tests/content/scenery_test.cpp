#include <gtest/gtest.h>

#include "content/map/plan.h"
#include "content/map/scenery/scenery.h"

namespace content {
namespace {

/// The height of each triangle of the merged mesh, in the order drawn, taken from its top corner and measured from
/// `base`.
std::vector<float> TopsInOrder(const Mesh& mesh, float base) {
  const std::vector<Vertex> vertices = mesh.Unpacked();
  std::vector<float> tops;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    float top = -Infinity;
    for (size_t k = i; k < i + 3; ++k) top = Max(top, vertices[mesh.Indices[k]].Position.y - base);
    tops.push_back(top);
  }
  return tops;
}

// Seen from above, what is higher hides what is lower, so it comes first; what lies on another face, as a deck on a
// roof, wins where they meet only by coming after it, so it stays there.
TEST(Scenery, MergesTheHigherFacesOfALotFirstAndKeepsWhatLiesOnAFaceAfterIt) {
  constexpr float Roof = 30, Deck = Roof + 0.06f;
  const Vec3 at = plan::BigCity.Corner + Vec3{50, 0, 50};
  Scenery scenery;
  {
    Lot lot(scenery, {at});
    lot.Mesh(Batch::Building)
        .Box({0, 2, 0}, {10, 4, 10})          // a low block, modelled first
        .Box({0, Roof / 2, 0}, {4, Roof, 4})  // a tower beside it
        .Floor({0, Deck, 0}, {3, 3});         // and a deck on the tower's roof
  }
  scenery.Finish();
  ASSERT_EQ(scenery.Pieces.size(), 1u);
  const std::vector<float> tops = TopsInOrder(*scenery.Pieces.front().Shape, at.y);
  const auto near = [](float height) { return [=](float top) { return Abs(top - height) < 0.01f; }; };

  // Every face that reaches the tower's roof comes before every one of the low block's.
  const auto firstLow = std::ranges::find_if(tops, [](float top) { return top < 5; });
  EXPECT_TRUE(std::none_of(firstLow, tops.end(), [](float top) { return top > Roof - 1; }));
  // The deck comes after the roof that it lies on.
  const auto deck = std::ranges::find_if(tops, near(Deck));
  ASSERT_NE(deck, tops.end());
  EXPECT_GT(std::count_if(tops.begin(), deck, near(Roof)), 0);
  EXPECT_EQ(std::count_if(deck, tops.end(), near(Roof)), 0);
}

}  // namespace
}  // namespace content
