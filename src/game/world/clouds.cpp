/*
 * Places clouds about the camera's target and tints them, and keeps the sky and the weather
 * centred on the camera. A timer walks round the pool: each turn clears one cloud, then places,
 * dresses and replays it. The night test of the cloud manager also serves the steam, through the
 * shared instance.
 */
#include "game/world/clouds.h"

#include "engine/render/particle_emitter.h"
#include "game/core/particle_system_extension.h"
#include "game/player/camera_move.h"
#include "game/world/weather_change.h"
#include "packages/weather/sky.h"

namespace game {
namespace {

namespace Particles = ParticleSystemExtension;

/// The clouds only show, and only at some graphics levels: they draw on a stream of their own.
Dice& Sky() { return Streams::Of("clouds"); }

/// -1 to 0.9, in tenths.
float DrawTenths() { return static_cast<float>(Sky().Int(-10, 10)) / 10; }

void Disperse(ParticleEmitter& cloud) {
  // Stopping ends the emission only; clearing removes the particles still in the air.
  cloud.Stop();
  cloud.Clear();
}

}  // namespace

void CloudManager::OnCreate() {
  if (!instance) instance = this;
}

void CloudManager::OnStart() {
  for (const auto& cloud : allCloud) Disperse(*cloud);
  // Turns are spaced so that a cloud comes round again just as its lifetime ends: 12 clouds of 60
  // seconds give one every 5. An empty pool must not get here, as its size is a divisor.
  if (!allCloud.empty())
    CallRepeating(2, cloudLifetime / static_cast<float>(allCloud.size()), &CloudManager::InitCloud);
}

bool CloudManager::IsNight() const {
  const int hour = myWeatherSky->Hour();
  // Hour 22 still counts as day. The weather test relies on the order of the enum: whatever is
  // declared up to light snow counts as bad.
  return hour < 6 || hour > 22 || myWeather->currentWeather <= Config::WeatherEnum::LightSnow;
}

void CloudManager::InitCloud() {
  currentCloud = (currentCloud + 1) % static_cast<int>(allCloud.size());
  ParticleEmitter& cloud = *allCloud[currentCloud];
  Disperse(cloud);
  // The old cloud is already gone by now, so on low quality the sky empties turn by turn.
  if (Config::Quality == QualityEnum::Low || !Config::MyCamera || !Config::MyCamera->target) return;
  Place(cloud, *Config::MyCamera->target);
  Dress(cloud);
  Particles::StartLifetime(cloud, cloudLifetime);
  cloud.Play();
}

void CloudManager::Place(ParticleEmitter& cloud, const Node& target) const {
  // 70 to 127 metres with the defaults.
  const float distance = baseDistance * (1 + pourcentDistance * DrawTenths());
  const float height = Clamp(target.Position().y + cloudHeight * DrawTenths(), minmaxHeight.x, minmaxHeight.y);
  // The heading is flattened, so a climbing or diving target doesn't tilt the direction.
  const Vec3 direction = Quat::Yaw(Sky().Range(-cloudAngleXZ, cloudAngleXZ)) * target.Forward().Flat();
  cloud.Object().SetPosition((target.Position() + direction * distance).WithY(height));
}

void CloudManager::Dress(ParticleEmitter& cloud) const {
  const float shade = 1 + pourcentColor * DrawTenths();
  const bool night = IsNight();
  Particles::StartColor(cloud, (night ? baseColorMinNight : baseColorMin).Shaded(shade).WithAlpha(1),
                        (night ? baseColorMaxNight : baseColorMax).Shaded(shade).WithAlpha(1));
  // One draw scales particles and shape together, which keeps the cloud's proportions.
  const float scale = 1 + pourcentSize * DrawTenths();
  Particles::StartSize(cloud, baseSizeMin * scale, 2 * baseSizeMin * scale, baseShapeSize * scale);
  cloud.Object().SetLocalAngles(
      {Sky().Range(-cloudRotationX, cloudRotationX), Sky().Range(-cloudRotationY, cloudRotationY), 0});
  if (!cloudShape.empty()) Particles::StartShape(cloud, Sky().Pick(cloudShape));
}

void CloudNuclearPlant::OnCreate() { selfParticle = Object().Get<ParticleEmitter>(); }

void CloudNuclearPlant::OnEnable() {
  // Day colours are used when there is no manager to ask.
  const bool night = CloudManager::instance && CloudManager::instance->IsNight();
  cloudColorMax = night ? baseColorMaxNight : baseColorMax;
  cloudColorMin = night ? baseColorMinNight : baseColorMin;
  Particles::StartColor(*selfParticle, cloudColorMin, cloudColorMax);
}

void SphereSkySize::OnStart() { Object().SetLocalScale(Vec3{1, 0.85f, 1} * (CameraFar / std::sqrt(2.f))); }

void KeepUpright::OnLateFrame() {
  // The camera is looked up until it exists, then kept.
  if (!myCam && Config::MyCamera) myCam = Config::MyCamera->Object();
  if (myCam) Object().SetPosition(myCam->Position() + Vec3::Down * normalY);
}

void WeatherFollowCamera::OnFrame() {
  if (Config::MyCamera) Object().SetPosition(Config::MyCamera->targetPosition);
}

}  // namespace game
