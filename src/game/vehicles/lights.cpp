/*
 * Switches the lamps and sirens of cars, aircraft and helicopters. A setter keeps its flag, where
 * it has one, and passes the state straight to the flares, lights or CarController. Beacons also
 * need a frame update, which drives three lamps from one running phase, and the collision strobe
 * lives on repeating calls. Both light managers put everything out when enabled, so a state set
 * before that is lost.
 */
#include "game/vehicles/lights.h"

#include "engine/audio/sound.h"
#include "engine/render/light.h"
#include "game/core/config.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "packages/driving/car_controller.h"

namespace game {

using driving::CarController;

namespace {

constexpr float BeaconRate = 15;  // rad/s

/// The brightness of the lamp that runs `quarters` of a turn ahead.
float Swell(float full, float time, int quarters) {
  // Stays between 0 and `full`. With 6 at time 0 the lamps at 0, 1 and 2 quarters give 3, 6 and 3.
  return full / 2 * (1 + CosSinFast::Sine(time + quarters * Pi / 2));
}

void SetBrightness(const std::vector<Ref<Flare>>& flares, bool on) {
  for (const auto& flare : flares) {
    if (flare) flare->Brightness = on ? 1 : 0;
  }
}

}  // namespace

void Gyrophare::SetActive(bool yes) {
  isActive = yes;
  SetEnabled(yes);
  for (const auto& flare : {red, white, blue}) {
    if (flare) flare->SetEnabled(yes);
  }
}

void Gyrophare::OnFrame() {
  // At 15 rad/s one swell takes about 0.42 seconds.
  time += Clock::Delta() * BeaconRate;
  if (red) red->Brightness = Swell(CurBright, time, 0);
  if (white) white->Brightness = Swell(CurBright, time, 1);
  if (blue) blue->Brightness = Swell(CurBright, time, 2);
  if (CameraDistance && Config::MyCamera) {
    // Falls in a straight line to nothing at a distance of 130: at 65 a MaxBright of 6 becomes 3.
    // The lamps above use it from the next frame on.
    CurBright = MaxBright * (1 - Min(Distance(Object().Position(), Config::MyCamera->Object().Position()) / 130, 1));
  }
}

void GyrophareLight::SetActive(bool yes) {
  isActive = yes;
  SetEnabled(yes);
}

void GyrophareLight::OnFrame() {
  time += Clock::Delta() * BeaconRate;
  if (red) red->Intensity = Swell(MaxBright, time, 0);
  if (white) white->Intensity = Swell(MaxBright, time, 1);
  if (blue) blue->Intensity = Swell(MaxBright, time, 2);
}

void Siren::OnStart() { Object().Get<SoundSource>()->Volume = 0.33f; }

void Siren::Play() {
  // Without clips the source keeps what it has.
  if (a.empty()) return;
  SoundSource& source = *Object().Get<SoundSource>();
  source.Clip = Utils::Sounds().Pick(a);
  source.Play();
}

void Siren::Stop() { Object().Get<SoundSource>()->Stop(); }

void GyroManage::SetForceGyro(bool onoff) {
  // The first beacon is required; the second and the siren may be missing.
  gyro1->SetActive(onoff);
  if (gyro2) gyro2->SetActive(onoff);
  if (audioSiren) onoff ? audioSiren->Play() : audioSiren->Stop();
  isActive = onoff;
}

bool GyroManage::SetGyro() {
  SetForceGyro(!isActive);
  return isActive;
}

void LightsManagerCar::SetIndicators(bool left, bool right) {
  bIndicatorL = left;
  bIndicatorR = right;
  using enum CarController::Indicator;
  // The controller holds a single indicator, so the left would win if both were set.
  Object().Get<CarController>()->indicator = left ? Left : (right ? Right : Off);
}

void LightsManagerCar::SetLights(bool on) { Object().Get<CarController>()->lowBeam = bLights = on; }

void LightsManagerCar::SetBeam(bool on) { Object().Get<CarController>()->highBeam = on; }

void LightsManagerCar::SetSiren(bool on) {
  bSiren = on;
  for (const auto& gyro : gyros) gyro->SetActive(on);
  if (audioSiren) on ? audioSiren->Play() : audioSiren->Stop();
}

void LightsManagerCar::DisableAll() {
  SetIndicators(false, false);
  SetLights(false);
  SetSiren(false);
  SetBeam(false);
}

void LightsManager::SetLightPosition(bool on) {
  blightPosition = on;
  SetBrightness({flareRight, flareLeft}, on);
}

void LightsManager::SetLightLanding(bool on) {
  blightLanding = on;
  EnableLandingLight(on);
}

// Leaves blightLanding alone, so the lamps can change without the remembered switch position.
void LightsManager::EnableLandingLight(bool on) {
  SetBrightness(flareLanding, on);
  for (const auto& light : lightLanding) {
    if (light) light->SetEnabled(on);
  }
}

void LightsManager::SetLightCollision(bool on) {
  blightCollision = on;
  // Ends a running strobe, so switching on twice does not double it. This also drops the call that
  // ends a flash, hence the explicit switching off below.
  CancelAllCalls();
  if (!on) return DisableCollisionLight();
  CallRepeating(0, 2, &LightsManager::EnableCollisionLight);
  // Flashes come at 0, 0.3, 2 and 2.3 seconds and so on, each 0.1 long: a pair every two seconds.
  CallRepeating(0.3f, 2, &LightsManager::EnableCollisionLight2);
}

void LightsManager::EnableCollisionLight() {
  SetBrightness(flareCollision, true);
  CallAfter(0.1f, &LightsManager::DisableCollisionLight);
}

void LightsManager::DisableCollisionLight() { SetBrightness(flareCollision, false); }

void LightsManager::DisableAll() {
  SetLightPosition(false);
  SetLightLanding(false);
  SetLightCollision(false);
}

}  // namespace game
