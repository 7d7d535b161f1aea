#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A value keyed over time, such as `Curve{{0, 0}, {0.5f, 0.2f}, {1, 1}}`. Keys come in order of time.
/// It is smooth between keys without overshooting them, holds its end values outside them, and is 0 without keys.
class Curve {
 public:
  struct Key {
    float Time, Value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  /// Straight lines from key to key.
  static Curve Linear(std::vector<Key> keys);

  float Evaluate(float time) const;
  bool IsEmpty() const { return keys.empty(); }

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Key> keys;
  bool smooth = true;
};

/// A colour keyed over time. White without keys.
class Gradient {
 public:
  struct Key {
    float Time;
    Color Value;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys(keys) {}

  Color Evaluate(float time) const;
  bool IsEmpty() const { return keys.empty(); }

 private:
  std::vector<Key> keys;
};

}  // namespace engine
