#include "engine/math/random.h"

namespace engine {

Dice Random;

std::uint32_t Dice::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

Vec2 Dice::InCircle() {
  const Vec2 direction = DirectionOf(Range(0, 360)).XZ();
  return direction * std::sqrt(Value());
}

Vec3 Dice::OnSphere() {
  const float height = Range(-1, 1);
  return (DirectionOf(Range(0, 360)) * std::sqrt(1 - height * height)).WithY(height);
}

Vec3 Dice::InSphere() {
  const Vec3 direction = OnSphere();
  return direction * std::cbrt(Value());
}

}  // namespace engine
