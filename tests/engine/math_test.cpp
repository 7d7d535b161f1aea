/*
 * Pins down the conventions of the rotation, number, text and curve helpers with values worked out
 * by hand. Angles are in degrees, and vectors are compared by distance, so angles that differ by a
 * full turn count as different.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 2e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Rotation, PositiveAnglesAreNoseDownToTheRightAndLeftSideDown) {
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down);
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Left, Vec3::Down);
  // Roll comes first, then pitch, then yaw.
  ExpectNear(Quat::Euler(90, 90, 90) * Vec3::Right, Vec3::Right);
  EXPECT_NEAR(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90, 1e-3f);
  // Looking up by 45 degrees is a pitch of -45, read back as 315.
  ExpectNear(Quat::Look({1, 1, 0}).Angles(), {315, 90, 0});
  // Opposite vectors have no cross product to turn about, so an axis must be chosen.
  ExpectNear(Quat::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, Vec3::Down);
}

// A pitch of 120 reads as 60 with yaw and roll turned by 180. At 90, yaw and roll share an axis,
// and yaw gets the whole turn.
TEST(Rotation, AnglesReadBackBetweenZeroAnd360) {
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -20, -30}, {350, 340, 330}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{30, 200, 100}, {30, 200, 100}},
                                         {{120, 0, 0}, {60, 180, 180}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [written, read] : cases) ExpectNear(Quat::Euler(written).Angles(), read);
}

// RoundToInt takes halves to the even number, while Fixed takes 2.5 up to 3. A character cut short
// still counts as one code point.
TEST(Numbers, FollowTheConventionsThatFormulasRelyOn) {
  EXPECT_EQ(RoundToInt(12.5f), 12);
  EXPECT_EQ(RoundToInt(13.5f), 14);
  EXPECT_EQ(Fixed(-0.4), "0");
  EXPECT_EQ(Fixed(2.5), "3");
  EXPECT_EQ(Dice().Int(0, 0), 0);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  ExpectNear(Slerp(Vec3::Forward * 2, Vec3::Right * 4, 0.5f), Vec3(1, 0, 1).Normalized() * 3);
  EXPECT_EQ(FirstCodePoints("打开灯光", 2), "打开");
  EXPECT_EQ(CountCodePoints("a\xe6\x89"), 2);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  const Curve curve{{0, 0}, {0.1f, 1}, {0.5f, 1}, {1, 0.2f}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 0.2f);
  // The bounds amount to 0 and 1: no bulge between the two keys at 1.
  for (float t = -0.1f; t < 1; t += 0.01f) EXPECT_NEAR(curve.Evaluate(t), 0.5f, 0.5001f);
}

}  // namespace
}  // namespace engine
