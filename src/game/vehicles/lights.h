#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Flare;
class Light;
class SoundClip;
}  // namespace engine

namespace game {

/// A police beacon of three flares that swell in turn. Any of them may be missing.
class Gyrophare : public Component {
 public:
  Ref<Flare> red, white, blue;
  float MaxBright = 6;
  bool CameraDistance = false;  // dims with the distance to the camera
  bool isActive = false;

  void SetActive(bool yes);

 private:
  void OnCreate() override { CurBright = MaxBright; }
  void OnFrame() override;

  float time = 0, CurBright = 0;
};

/// The same with three lights.
class GyrophareLight : public Component {
 public:
  Ref<Light> red, white, blue;
  float MaxBright = 6;
  bool isActive = false;

  void SetActive(bool yes);

 private:
  void OnFrame() override;

  float time = 0;
};

/// Plays one of its clips on its node's sound source.
class Siren : public Component {
 public:
  std::vector<std::shared_ptr<const SoundClip>> a;

  void Play();
  void Stop();

 private:
  void OnStart() override;
};

/// A pair of beacons and a siren on one switch.
class GyroManage : public Component {
 public:
  Ref<Gyrophare> gyro1, gyro2;
  Ref<Siren> audioSiren;
  bool isActive = false;

  void SetForceGyro(bool onoff);
  /// Toggles, and returns the new state.
  bool SetGyro();

 private:
  void OnStart() override { SetForceGyro(isActive); }
};

/// A car's indicators, headlights, beacons and siren.
class LightsManagerCar : public Component {
 public:
  bool bIndicatorL = false, bIndicatorR = false, bLights = false, bSiren = false;
  std::vector<Ref<Gyrophare>> gyros;
  Ref<Siren> audioSiren;

  void SetIndicatorL(bool on) { SetIndicators(on, false); }
  void SetIndicatorR(bool on) { SetIndicators(false, on); }
  void SetLights(bool on);
  void SetBeam(bool on);
  void SetSiren(bool on);
  void DisableAll();

 private:
  void OnEnable() override { DisableAll(); }
  void SetIndicators(bool left, bool right);
};

/// The position lights, landing lights and strobe of an aircraft or a helicopter.
class LightsManager : public Component {
 public:
  bool blightPosition = false, blightLanding = false, blightCollision = false;
  Ref<Flare> flareRight, flareLeft;
  std::vector<Ref<Flare>> flareLanding;
  std::vector<Ref<Light>> lightLanding;
  std::vector<Ref<Flare>> flareCollision;

  void SetLightPosition(bool on);
  void SetLightLanding(bool on);
  void EnableLandingLight(bool on);
  void SetLightCollision(bool on);
  void DisableAll();

 private:
  void OnEnable() override { DisableAll(); }
  void EnableCollisionLight();
  void EnableCollisionLight2() { EnableCollisionLight(); }
  void DisableCollisionLight();
};

}  // namespace game
