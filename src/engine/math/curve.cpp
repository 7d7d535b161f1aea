/*
 * Evaluates curves and gradients by searching for the first key later than the given time, then
 * blending from the key before it. Times outside the keys return an end value early, so the blend
 * has a key on both sides. The search needs keys sorted by time.
 */
#include "engine/math/curve.h"

namespace engine {
namespace {

template <class Key>
std::size_t FirstKeyAfter(const std::vector<Key>& keys, float time) {
  // A time equal to a key's counts as past it, so of two keys at the same time the later one wins.
  return std::ranges::upper_bound(keys, time, {}, &Key::Time) - keys.begin();
}

float SlopeBetween(Curve::Key a, Curve::Key b) { return b.Time > a.Time ? (b.Value - a.Value) / (b.Time - a.Time) : 0; }

}  // namespace

Curve Curve::Linear(std::vector<Key> keys) {
  Curve curve;
  curve.keys = std::move(keys);
  curve.smooth = false;
  return curve;
}

// Needs at least two keys. Slopes of 1 and 3 give 1.5, while a peak or a flat side gives 0.
float Curve::SlopeAt(std::size_t key) const {
  if (key == 0) return SlopeBetween(keys[0], keys[1]);
  const float before = SlopeBetween(keys[key - 1], keys[key]);
  if (key + 1 == keys.size()) return before;
  const float after = SlopeBetween(keys[key], keys[key + 1]);
  // The harmonic mean keeps the curve between its keys.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const std::size_t next = FirstKeyAfter(keys, time);
  if (next == 0) return keys.front().Value;
  if (next == keys.size()) return keys.back().Value;
  const Key a = keys[next - 1], b = keys[next];
  const float t = InverseLerp(a.Time, b.Time, time);
  if (!smooth) return Lerp(a.Value, b.Value, t);
  // The slope part of a cubic Hermite; it vanishes at both keys.
  const float bend = t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * (b.Time - a.Time);
  return Lerp(a.Value, b.Value, Ease(t)) + bend;
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White;
  const std::size_t next = FirstKeyAfter(keys, time);
  if (next == 0) return keys.front().Value;
  if (next == keys.size()) return keys.back().Value;
  return Lerp(keys[next - 1].Value, keys[next].Value, InverseLerp(keys[next - 1].Time, keys[next].Time, time));
}

}  // namespace engine
