/*
 * Draws from seeded streams: one shared by the game, and named ones created on first use. A named
 * stream's seed depends only on the game's seed and its name, not on the order of first use.
 */
#include "engine/math/random.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::uint64_t gameSeed = 1;

std::map<std::string, Dice, std::less<>>& Named() {
  static std::map<std::string, Dice, std::less<>> streams;
  return streams;
}

}  // namespace

Dice Random;

Dice& Streams::Of(std::string_view purpose) {
  auto& streams = Named();
  if (const auto found = streams.find(purpose); found != streams.end()) return found->second;
  // The name's FNV-1a hash, so that each purpose has a stream unlike the rest.
  std::uint64_t mixed = 0xcbf29ce484222325;
  for (const char letter : purpose) mixed = (mixed ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return streams.emplace(purpose, Dice(gameSeed ^ mixed)).first->second;
}

void Streams::Seed(std::uint64_t seed) {
  Random = Dice(seed);
  gameSeed = seed;
  // Ends the life of every named stream, so a reference from `Of` must not be kept across this
  // call.
  Named().clear();
}

std::uint32_t Dice::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

Vec2 Dice::InCircle() {
  const Vec2 direction = DirectionOf(Range(0, 360)).XZ();
  // The square root spreads points evenly over the area instead of crowding the centre.
  return direction * std::sqrt(Value());
}

Vec3 Dice::OnSphere() {
  const float height = Range(-1, 1);
  return (DirectionOf(Range(0, 360)) * std::sqrt(1 - height * height)).WithY(height);
}

Vec3 Dice::InSphere() {
  // Drawn in a statement of its own, because C++ leaves the order of a product's operands open.
  const Vec3 direction = OnSphere();
  return direction * std::cbrt(Value());
}

}  // namespace engine
