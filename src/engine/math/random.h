#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

/// A seeded stream of random numbers. Content and anything that only affects the picture use a stream of their own,
/// so that they never shift the game's draws.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 1) : state(seed) {}

  std::uint32_t Next();
  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
  float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
  /// Excludes `high`; an empty range gives `low`.
  int Int(int low, int high) { return high > low ? low + static_cast<int>(Next() % (high - low)) : low; }
  bool Chance(float odds) { return Value() < odds; }
  Vec2 InCircle();
  Vec3 InSphere();
  Vec3 OnSphere();
  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state;
};

/// The game's one random source, seeded when a game starts: `Random.Range(1, 2)`, `Random.Int(0, 3)`.
extern Dice Random;

/// A stream of its own for one purpose, which begins again from the game's seed and the purpose's name when a game
/// starts: `Streams::Of("clouds").Range(-90, 90)`. What only affects the picture or the sound draws on one, and so does
/// what only some graphics levels have, so that neither shifts the draws of `Random` and the rest of the game.
namespace Streams {
Dice& Of(std::string_view purpose);
/// `Random` and every stream start again from `seed`.
void Seed(std::uint64_t seed);
}  // namespace Streams

}  // namespace engine
