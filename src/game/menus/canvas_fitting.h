#pragma once

#include "game/core/config.h"

namespace game {

/// Shrinks the canvas on its node until `Etalon` takes no more than its share of the screen's height.
class CanvasManagerSize : public Component {
 public:
  float maxHeightPourcent = 1;  // 0 to 1
  Ref<Frame> Etalon;
  Ref<Picture> LimitHeight;  // marks the limit, and turns red when it was passed
  bool RefreshAtAwake = false;
  Ref<Node> CanvasAllControl;
  float newScale = 1;  // by how much it has shrunk

  /// Start it after a change of resolution.
  Routine Refresh();

 private:
  void OnStart() override;
};

/// Widens its frame by as much as the canvas has shrunk.
class CanvasSizeStretch : public Component {
 public:
  bool StretchW = false;
  Ref<CanvasManagerSize> myCanvasSize;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vec2 InitialSize;
};

/// Slides its node sideways with the screen's shape.
class CanvasRatioGun : public Component {
 public:
  Vec2 Xpos{0, 3};  // its local x at 4:3 and at 20:9
  float ScreenRatio01 = 0;

 private:
  void OnStart() override;
};

}  // namespace game
