#pragma once

#include "game/prelude.h"

namespace traffic {
class Spawner;
}

namespace game {

/// The root of the resource that holds the traffic's two spawners.
class TrafficSpawnerHandler : public Component {
 public:
  Ref<traffic::Spawner> carTrafficSpawner, pedTrafficSpawner;
};

/// Things that stand in for the spawn points while those are hidden.
class InversSpawnsHandler : public Component {
 public:
  std::vector<Ref<Node>> InversSpawns;
};

}  // namespace game
