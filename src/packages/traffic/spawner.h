#pragma once

#include "packages/traffic/agents.h"

namespace traffic {

/// Keeps a few cars or pedestrians about its node, which rides on the camera. Those left behind are switched off and
/// put back somewhere ahead. Switching the spawner off takes all of them away.
class Spawner : public engine::Component {
 public:
  enum class Kind { Cars, Pedestrians };

  Kind Spawns = Kind::Cars;
  std::vector<engine::Template> Models;  // each has an `Agent` on its root; they are used in turn
  int Count = 10;
  float MaxDistance = 170;  // m
  float Offset = 20;        // m: the width of the ring, inside `MaxDistance`, where agents appear
  float CloseRange = 20;    // m

  /// Every agent made so far, in play or not.
  const std::vector<Ref<Agent>>& Agents() const { return agents; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  /// Reports the ranges, takes away whoever should go, and returns how many are in play.
  int Review();
  void AddOne();
  Agent& SpareAgent();
  bool IsInView(Vec3 position) const;

  std::vector<Ref<Agent>> agents;
  Ref<engine::Node> pool;
  Vec3 lastPosition;
  float wait = 0;
  float fillingTime = 0;  // seconds for which agents may also appear nearby, after a start or a jump
  std::size_t nextSpare = 0;
};

}  // namespace traffic
