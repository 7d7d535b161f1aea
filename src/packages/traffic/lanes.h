#pragma once

#include <vector>

#include "packages/traffic/road_graph.h"

namespace traffic {

/// A one-way stretch that cars follow: along a road, or across a junction.
struct Lane {
  static constexpr float Unlimited = 1000;

  Path Line;
  float SpeedLimit = 0;         // in the units of an agent's speed handler; `Unlimited` on a motorway
  float BendSpeed = Unlimited;  // m/s at which its curve can be taken
  int Junction = -1;            // the one that it crosses, if any
  std::vector<int> Next{};
  std::vector<int> Conflicts{};  // lanes across the same junction that cannot be used at the same time
};

/// Somewhere an agent can be put.
struct EntryPoint {
  Vec3 Position;
  int Line = 0;  // a lane or a pavement
  float Distance = 0;
};

/// The lanes and pavements of a road graph. It holds no state, so one serves every game of the process.
struct LaneMap {
  explicit LaneMap(const RoadGraph& roads);

  std::vector<Lane> Lanes;
  std::vector<Path> Pavements;
  std::vector<EntryPoint> CarEntries, WalkerEntries;
};

}  // namespace traffic
