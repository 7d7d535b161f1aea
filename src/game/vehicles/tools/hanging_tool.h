#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// A tool at the bottom of a chain of joints, whose top link follows the helicopter.
class HangingTool : public Component {
 public:
  Ref<Node> firstJoin;  // the top link, a kinematic body; it and the tool share one parent

 protected:
  /// Once the run is won or lost the chain falls free.
  void FollowHelicopter();

 private:
  bool firstUpdate = true;
};

}  // namespace game
