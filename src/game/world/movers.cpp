/*
 * Turns, swings or places nodes frame by frame. Motion is scaled by the frame time, so speeds hold
 * at any frame rate. The followers read the car, vehicle or camera afresh from `Config` and stay
 * put while it is missing; the ground follower instead fixes its terrain and parent at creation.
 */
#include "game/world/movers.h"

#include "engine/audio/sound.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/terrain.h"
#include "game/core/config.h"
#include "game/core/particle_system_extension.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/car/car_physics.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

// The new turn is multiplied on the right, so `axis` is in the node's own space. Normalizing stops
// rounding errors from building up over many frames.
void Spin(Node& node, Vec3 axis, float speed) {
  node.SetLocalRotation((node.LocalRotation() * Quat::AngleAxis(speed * Clock::Delta(), axis)).Normalized());
}

}  // namespace

void RotationModel::OnFrame() { Spin(Object(), direction, speed); }
void RotationWheel::OnFrame() { Spin(Object(), direction, speed); }

void SinRotate::OnFrame() {
  timeX += Clock::Delta() * HzX;
  // Dropping a whole period leaves the sine unchanged and keeps `timeX` small enough to stay
  // precise.
  if (timeX > 2 * Pi) timeX -= 2 * Pi;
  Object().SetLocalAngles(Object().LocalAngles().WithY(Init + std::sin(timeX) * DistX));
}

void Muehlenrad::OnFrame() {
  constexpr float Speed = 50;
  angle = Repeat(angle + Speed * Clock::Delta(), 360);
  Object().SetLocalAngles({0, 0, angle});
}

void FollowPlayer::OnEnable() {
  ParticleSystemExtension::EnableEmission(*Object().Get<ParticleEmitter>(), true);
  Object().Get<SoundSource>()->Play();
}

void FollowPlayer::OnDisable() {
  if (const auto emitter = Object().Get<ParticleEmitter>()) ParticleSystemExtension::EnableEmission(*emitter, false);
}

void FollowPlayer::OnFrame() {
  if (!Config::MyControl || !Config::MyControl->MyCar) return;
  const Node& car = Config::MyControl->MyCar->Object();
  Object().SetPosition(car.Position() + car.Forward());
}

void FollowCamTarget::OnFrame() {
  if (!Config::MyCamera || !Camera::Main()) return;
  const Vec3 middle(Screen::Width() / 2, Screen::Height() / 2, Camera::Main()->NearClip);
  Object().SetPosition(Config::MyCamera->thisCam->ScreenToWorldPoint(middle));
}

void JointFollow::OnFrame() {
  if (Config::MyControl && Config::MyControl->MyVehicle)
    Object().SetPosition(Config::MyControl->MyVehicle->Object().Position());
}

void StayOnGround::OnCreate() {
  if (Config::MyQuality) terrain = Config::MyQuality->mainTerrain;
  cameraTransform = Object().Parent();
}

// Only x and z come from the parent; its height has no effect. Both references must be set by now.
void StayOnGround::OnFrame() {
  const Vec3 above = cameraTransform->Position();
  Object().SetPosition(above.WithY(terrain->SampleHeight(above)));
}

void Beacon::OnCreate() {
  allRing = Object().GetAllInChildren<BeaconRing>();
  if (!HideCamIntro) return;
  Object().SetActive(false);
  CallAfter(2, &Beacon::DeHide);
}

void Beacon::OnFrame() {
  for (const Ref<BeaconRing>& ring : allRing) {
    Vec3 position = ring->Object().LocalPosition() + Vec3::Down * (Speed * Clock::Delta());
    // Adding `maxY`, rather than placing the ring at a fixed height, keeps the overshoot and so
    // the spacing. With `minY` 0 and `maxY` 300, a ring at -2 goes to 298.
    if (position.y < minY) position.y += maxY;
    ring->Object().SetLocalPosition(position);
  }
}

}  // namespace game
