#pragma once

#include "game/prelude.h"
#include "packages/traffic/road_graph.h"

namespace game {

class PassageNiveau;

/// A train that shuttles between the two ends of a line, and closes the level crossings before it.
class Train : public Component {
 public:
  struct Crossing {
    Ref<PassageNiveau> Gates;
    float Distance = 0;  // metres along the line
  };

  traffic::Path Line;
  std::vector<Ref<Node>> Cars;  // kinematic bodies, in order along the line
  std::vector<Crossing> Crossings;
  float CarLength = 21;       // metres, with its coupling
  float TopSpeed = 22;        // m/s
  float Acceleration = 1.2f;  // m/s²
  float StopTime = 15;        // seconds at each end

 private:
  void OnCreate() override { PlaceCars(); }
  void OnStep() override;
  void PlaceCars();
  float Length() const { return CarLength * static_cast<float>(Cars.size()); }

  float tail = 0;  // the distance along the line of the end that is nearer its start
  float speed = 0, direction = 1, waiting = 0;
};

}  // namespace game
