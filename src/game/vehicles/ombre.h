#pragma once

#include "engine/physics/contact.h"
#include "game/core/config.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class VehiclePhysics;

/// A vehicle's ground sensor ("ombre": shadow). It reports what lies below and lays shadow, dust and spray on it.
class Ombre : public Component {
 public:
  Ref<Node> OmbreOrigin;    // the effects go under this point
  Ref<Node> OmbrePosition;  // the shadow, which may carry a dust emitter
  Ref<Node> WaterPosition;  // carries the spray emitter
  Ref<Node> CrashPosition;  // the mark of a crash on the ground
  unsigned layerGroundMask = MaskOf(GroundLayer, MediumLayer, LargeLayer, ExtraLayer);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Sense();
  void SwitchSurface();
  void FollowOnGround();
  void ShowCrash();
  Vec3 SurfacePoint(float lift) const;
  void EmitDust(bool on);

  Ref<ParticleEmitter> particleWaterSplash, particleDust;
  Ref<VehiclePhysics> MyVehicle;
  Vec3 shadowUp = Vec3::Up;
  bool CrashedOnce = false;
  float countCrash = 0;
  Config::GroundEnum onSurface = Config::GroundEnum::None;
};

}  // namespace game
