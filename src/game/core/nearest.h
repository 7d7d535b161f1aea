#pragma once

#include "game/core/utils.h"

namespace game {

/// Keeps the nearest of the candidates that it is shown, by the fast distance. A tie stays with the earlier one.
template <class T>
class Nearest {
 public:
  explicit Nearest(Vec3 from) : from(from) {}

  void Consider(Ref<T> candidate) {
    const float distance = Utils::DistanceFast(from, candidate->Object().Position());
    if (best && distance >= bestDistance) return;
    best = candidate;
    bestDistance = distance;
  }
  Ref<T> Best() const { return best; }

 private:
  Vec3 from;
  Ref<T> best;
  float bestDistance = 0;
};

}  // namespace game
