/*
 * Checks how RaysOfShot turns one aimed ray into the rays of a blast: five for a shotgun, the
 * aimed one first, and a single one for the other weapon types listed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/weapons/shoot_manager.h"

namespace game {
namespace {

constexpr float Degrees = 180 / Pi;

TEST(ShotgunSpread, PutsOnePelletInEachDiagonalQuarterWhicheverWayTheShooterFaces) {
  for (const Vec3 facing : {Vec3::Forward, Vec3::Right, Vec3::Left, Vec3{1, -0.4f, -1}.Normalized()}) {
    // The bounds must hold in each of the 50 blasts, so one lucky spread proves nothing.
    for (int blast = 0; blast < 50; ++blast) {
      const Ray main{{3, 1, -2}, facing};
      const std::vector<Ray> rays = RaysOfShot(main, Config::WeaponTypeEnum::Shotgun);
      ASSERT_EQ(rays.size(), 5u);
      EXPECT_EQ(rays[0].Direction, facing);
      // Down and left, up and left, down and right, up and right: positive pitch looks down.
      const Vec2 quarters[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (int pellet = 0; pellet < 4; ++pellet) {
        const Ray& ray = rays[pellet + 1];
        EXPECT_EQ(ray.Origin, main.Origin);
        // Undoing the shooter's rotation puts the facing on +z, so pitch and yaw are measured
        // alike for each facing, the tilted one included.
        const Vec3 local = Quat::Look(facing).Inverse() * ray.Direction;
        // The quarter's sign makes a correct offset positive: a pellet 1.2 degrees up has pitch
        // -1.2, times -1 gives 1.2. One range then serves all four quarters, and a pellet in the
        // wrong one fails the lower bound.
        const float pitch = std::asin(-local.y) * Degrees * quarters[pellet].x;
        const float yaw = std::atan2(local.x, local.z) * Degrees * quarters[pellet].y;
        EXPECT_NEAR(local.Length(), 1, 1e-4f);
        for (const float off : {pitch, yaw}) {
          EXPECT_GE(off, 0.5f - 0.02f) << pellet;
          EXPECT_LE(off, 1.9f + 0.02f) << pellet;
        }
      }
    }
  }
}

TEST(ShotgunSpread, OtherWeaponsFireOneRay) {
  for (const auto type : {Config::WeaponTypeEnum::Pistol, Config::WeaponTypeEnum::Rifle, Config::WeaponTypeEnum::Snipe,
                          Config::WeaponTypeEnum::Bazooka}) {
    EXPECT_EQ(RaysOfShot({{}, Vec3::Forward}, type).size(), 1u);
  }
}

}  // namespace
}  // namespace game
