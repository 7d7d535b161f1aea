/*
 * Steps a damped spring by its closed-form solution, which stays stable for long frames, and
 * samples Perlin noise on one fixed slice.
 */
#include "engine/math/scalar.h"

#include <stb/stb_perlin.h>

namespace engine {

float Spring(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return from;
  smoothTime = Max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * dt);
  // Limiting the distance that the spring feels is what limits its speed.
  const float offset = Clamp(from - to, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float pull = (velocity + stiffness * offset) * dt;
  velocity = (velocity - stiffness * pull) * decay;
  const float result = from - offset + (offset + pull) * decay;
  const bool overshot = (to > from) == (result > to);
  if (!overshot) return result;
  velocity = 0;
  return to;
}

float SpringAngle(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  // Aims at the nearest equivalent angle: from 350 to 10 it heads for 370, so results can leave 0
  // to 360.
  return Spring(from, from + DeltaAngle(from, to), velocity, smoothTime, dt, maxSpeed);
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.6f * stb_perlin_noise3(x, y, 0.37f, 0, 0, 0)); }

}  // namespace engine
