#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
}
namespace weather {
class Sky;
}

namespace game {

class WeatherChange;

/// The range of a cloud's colour by day, and by night or in bad weather.
struct CloudColors {
  Color baseColorMax{0.6f, 0.6f, 0.6f}, baseColorMin{0.5f, 0.5f, 0.5f};
  Color baseColorMaxNight{0.2f, 0.2f, 0.2f}, baseColorMinNight{0.1f, 0.1f, 0.1f};
};

/// Puts a pool of clouds, one after another, in the player's way.
class CloudManager : public Component, public CloudColors {
 public:
  static inline Ref<CloudManager> instance;

  std::vector<Ref<ParticleEmitter>> allCloud;
  std::vector<MeshPtr> cloudShape;
  float baseDistance = 100;       // metres from the camera's target
  float pourcentDistance = 0.3f;  // each "pourcent" is a relative spread
  float cloudAngleXZ = 90;        // degrees either side of the target's heading
  float cloudHeight = 50;         // metres above or below the target
  Vec2 minmaxHeight{-1000, 1000};
  float pourcentColor = 0.2f;
  float baseSizeMin = 300;
  float baseShapeSize = 50;
  float pourcentSize = 0.5f;
  float cloudRotationX = 180, cloudRotationY = 180;
  float cloudLifetime = 60;  // seconds
  int currentCloud = -1;
  Ref<weather::Sky> myWeatherSky;
  Ref<WeatherChange> myWeather;

  /// Bad weather counts as night.
  bool IsNight() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void InitCloud();
  void Place(ParticleEmitter& cloud, const Node& target) const;
  void Dress(ParticleEmitter& cloud) const;
};

/// Colours a cooling tower's steam for day or night, each time it is enabled.
class CloudNuclearPlant : public Component, public CloudColors {
 public:
  Color cloudColorMax = Color::Black, cloudColorMin = Color::Black;
  Ref<ParticleEmitter> selfParticle;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// Scales a sky sphere to fit inside a far clip.
class SphereSkySize : public Component {
 public:
  float CameraFar = 800;

 private:
  void OnStart() override;
};

/// Stays below a camera without turning with it.
class KeepUpright : public Component {
 public:
  Ref<Node> myCam;  // the game camera, unless set
  float normalY = 0;

 private:
  void OnLateFrame() override;
};

/// Keeps rain and snow about the player.
class WeatherFollowCamera : public Component {
  void OnFrame() override;
};

}  // namespace game
