#include <gtest/gtest.h>

#include "engine/render/draw_queue.h"
#include "engine/render/hiding_map.h"

namespace engine {
namespace {

/// A box standing on `base`.
TurnedBox Standing(const Vec3& base, const Vec3& size) {
  return {base + Vec3{0, size.y / 2, 0}, {Vec3{size.x / 2, 0, 0}, Vec3{0, size.y / 2, 0}, Vec3{0, 0, size.z / 2}}};
}

Bounds Around(const Vec3& centre, float half) { return {centre - Vec3::One * half, centre + Vec3::One * half}; }

/// A block 20 m wide, 20 m high and 10 m deep, its front 25 m ahead of an eye 1.7 m up that looks along +Z.
struct HidingMapTest : testing::Test {
  HidingMapTest() : sight({{0, 1.7f, 0}, {}}, 60, 0, 16.f / 9, 0.3f, 1000) {
    map.Begin(sight.ViewProjection(), sight.Eye.Position);
  }

  Sight sight;
  HidingMap map;
  Blocker block{Standing({0, 0.3f, 30}, {19.4f, 19.4f, 9.4f}), Standing({0, 0, 30}, {21, 20.5f, 11})};
};

TEST_F(HidingMapTest, HidesOnlyWhatLiesWhollyBehindTheCore) {
  ASSERT_TRUE(map.Serves(block));
  map.Draw(block);
  const std::pair<Bounds, bool> cases[] = {
      {Around({0, 1, 60}, 1), true},           // behind, at the foot of the block
      {Around({0, 10, 200}, 5), true},         // far behind
      {Around({-8, 15, 60}, 1), true},         // behind an upper corner
      {Around({0, 60, 60}, 1), false},         // above its roof line
      {Around({0, 45, 60}, 3), false},         // partly above it
      {Around({5, 0.8f, 60}, 0.3f), true},     // behind, below the eye
      {Around({20, 1, 60}, 1), true},          // behind its edge, from where it is seen
      {Around({30, 1, 60}, 1), false},         // beside it
      {Around({0, 1, 20}, 1), false},          // in front of it
      {Around({0, 5, 25.6f}, 0.3f), false},    // just behind its face, where the depth buffer's steps may not tell
      {{{-50, -1, 40}, {50, 30, 80}}, false},  // wider than it
  };
  for (const auto& [box, hidden] : cases) {
    EXPECT_EQ(map.Hides(sight.ViewProjection(), box), hidden)
        << "box about " << box.Centre().x << ", " << box.Centre().y << ", " << box.Centre().z;
  }
  // A box given in its own space, as a piece of a placed mesh is.
  const Mat4 moved = Mat4::Compose({0, 0, 60});
  EXPECT_TRUE(map.Hides(sight.ViewProjection() * moved, Around({0, 1, 0}, 1)));
  EXPECT_FALSE(map.Hides(sight.ViewProjection() * moved, Around({25, 1, 0}, 1)));
}

TEST_F(HidingMapTest, ABlockerServesOnlyAnEyeOutsideItsHullAndAboveItsUnderside) {
  const std::pair<Vec3, bool> eyes[] = {
      {{0, 1.7f, 0}, true},    // before it
      {{0, 40, 30}, true},     // above its roof
      {{0, 1.7f, 28}, false},  // inside its walls
      {{0, 19, 30}, false},    // under its roof
      {{0, -2, 0}, false},     // beneath the ground it stands on, which it may be seen into from
      {{0, 1.7f, 60}, true},   // behind it
  };
  for (const auto& [eye, serves] : eyes) {
    const Sight looking({eye, Quat::Look(Vec3{0, 10, 30} - eye, Vec3::Forward)}, 60, 0, 16.f / 9, 0.3f, 1000);
    map.Begin(looking.ViewProjection(), eye);
    EXPECT_EQ(map.Serves(block), serves) << "eye at " << eye.x << ", " << eye.y << ", " << eye.z;
  }
}

TEST_F(HidingMapTest, NothingIsHiddenBeforeABlockerIsDrawn) {
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_FALSE(map.Hides(sight.ViewProjection(), Around({0, 1, 60}, 1)));
}

}  // namespace
}  // namespace engine
