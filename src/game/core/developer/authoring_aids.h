#pragma once

#include <vector>

#include "game/core/config.h"

namespace engine {
class Terrain;
}

// Tools for whoever edits the map. Each acts when it starts.
namespace game {

class MissionOne;

/// Marks with a stroke every cell of the terrain whose ground lies open to the sky, where grass may grow.
class GrassCreatorDebug : public Component {
 public:
  Ref<Terrain> terrain;  // when empty, the one that is showing
  std::vector<Vec3> OpenGround;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Offers a button that writes a picture of where the missions start.
class GenerateMap : public Component {
 public:
  Ref<Node> AllMissions;
  int sizePNG = 512;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Write() const;

  std::vector<Ref<MissionOne>> allLevelPositions;
};

/// Writes what a camera sees as a large picture.
class GenerateMap4k : public Component {
 public:
  Ref<Camera> captureCamera;  // when empty, the one on its node

 private:
  void OnStart() override;
};

}  // namespace game
