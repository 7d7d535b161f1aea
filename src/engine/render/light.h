#pragma once

#include "engine/render/view.h"

namespace engine {

/// A point or spot light. Only the few that matter most to a camera light its picture; the sun is the Atmosphere's.
class Light : public View {
 public:
  Color Tint{1, 1, 1, 1};
  float Intensity = 1;
  float Range = 10;     // metres
  float SpotAngle = 0;  // degrees, the whole cone about +Z; 0 shines all round
  bool Halo = false;    // it shows as a glow that grows with `Range`, and lights nothing

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;
};

/// The glare of a lamp: a glow that faces the camera and stays visible from afar.
class Flare : public View {
 public:
  Color Tint{1, 1, 1, 1};
  float Brightness = 1;  // 0 is off; it scales the glow
  float Size = 1;        // metres across, at brightness 1

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;
};

}  // namespace engine
