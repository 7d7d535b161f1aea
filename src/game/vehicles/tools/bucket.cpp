/*
 * Takes up water and pours it out, for a bucket below a helicopter and for a tank on an aircraft.
 * Both share the level FillwaterCL, which runs from 0 to 1, and the code that fills, pours and
 * fades the sound; each decides for itself when it is in water and which button it answers to.
 * Pouring is started and stopped through EjectWater, which OnFrame also calls once the load has
 * run dry.
 */
#include "game/vehicles/tools/bucket.h"

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"
#include "game/missions/flying/fire_fighting.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/aircraft/aircraft_physics.h"

namespace game {

namespace {

// A full load lasts 25 seconds.
constexpr float PourRate = 0.04f;         // loads per second
constexpr float SpringBackDelay = 0.15f;  // seconds

MissionGui& Hud() { return *Config::MyManageDialog->myMissionGui; }

}  // namespace

void WaterLoad::ShowLoad() const { Hud().SetProgressBar(FillwaterCL); }

void WaterLoad::Fill(Component& owner, float rate) {
  FillwaterCL = Min(1, FillwaterCL + Clock::Delta() * FillWaterSpeed * rate);
  // Min yields exactly 1 when full, so the equality holds.
  if (FillwaterCL == 1) FadeFillingSound(owner);
  ShowLoad();
}

void WaterLoad::FadeFillingSound(Component& owner) {
  // The check on the running fade keeps a second one from starting over the same sound.
  if (audioGetWaterIdle->IsPlaying() && !fillingFade.IsRunning()) {
    fillingFade = owner.StartRoutine(Utils::AudioFadeOut(audioGetWaterIdle, 0.5f, false));
  }
}

bool WaterLoad::Pour() {
  if (!isEjectWater || FillwaterCL <= 0) return false;
  FillwaterCL = Max(0, FillwaterCL - PourRate * Clock::Delta());
  ShowLoad();
  // True only in the frame in which the last water leaves; the next call already returns at the
  // top.
  return FillwaterCL == 0;
}

bool WaterLoad::SetPouring(bool on, bool fromPC) {
  isEjectWater = on && FillwaterCL > 0;
  isEjectWater ? audioWaterfall->Play() : audioWaterfall->Pause();
  ParticleSystemExtension::EnableEmission(*WaterFall, isEjectWater);
  // False tells the caller to put the button back. That happens when pouring is asked for with no
  // water, and on a stop with fromPC set, such as the one OnFrame makes when the load is empty.
  return on ? isEjectWater : !fromPC;
}

void WaterLoad::SpringBack(CtrlButton& button) {
  Config::MyAirplaneMaps->audioKO->Play();
  button.SetState(false, true);
}

void Bucket::EjectWater(bool on, bool fromPC) {
  if (!SetPouring(on, fromPC)) CallAfter(SpringBackDelay, &Bucket::SecondButtonOff);
}

void Bucket::SecondButtonOff() { SpringBack(*Config::MyControl->goActionHeliWaterBT); }

void Bucket::OnStep() {
  // Keeps the heights of the last two steps, from which OnTriggerExit tells whether the bucket is
  // rising.
  lastY = std::exchange(newY, Object().Position().y);
  FollowHelicopter();
}

void Bucket::OnFrame() {
  if (isInWater && FillwaterCL < 1) Fill(*this, 1);
  if (Pour()) EjectWater(false, true);
}

void Bucket::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != WaterLayer) return;
  ++waterOverlaps;
  if (!audioGetWaterStart->IsPlaying()) audioGetWaterStart->Play();
  if (!audioGetWaterIdle->IsPlaying() && FillwaterCL < 1) audioGetWaterIdle->Play();
  isInWater = true;
}

void Bucket::OnTriggerExit(const Collider& other) {
  // The layer is tested first, so other colliders do not upset the count. With two overlapping
  // water volumes, leaving one brings the count from 2 to 1 and the bucket stays in water. An exit
  // while it sinks or keeps level leaves isInWater set, so filling goes on.
  if (other.Layer() != WaterLayer || --waterOverlaps > 0 || newY <= lastY) return;
  isInWater = false;
  FadeFillingSound(*this);
}

void BucketAircraft::OnCreate() {
  ShowLoad();
  Hud().SetLabel3(false);
}

void BucketAircraft::EjectWater(bool on, bool fromPC) {
  if (!SetPouring(on, fromPC)) CallAfter(SpringBackDelay, &BucketAircraft::SecondButtonOff);
}

void BucketAircraft::SecondButtonOff() { SpringBack(*Config::MyControl->goActionAircraftBT); }

void BucketAircraft::OnStep() {
  if (const auto aircraft = Config::MyControl->MyAircraft) {
    Object().SetPose({aircraft->Object().Position() + Vec3::Down * 0.3f, aircraft->Object().Rotation()});
  }
}

void BucketAircraft::OnFrame() {
  const auto aircraft = Config::MyControl->MyAircraft;
  if (!aircraft) return;
  if (aircraft->Status != AircraftPhysics::StatusEnum::Water) {
    // The exchange makes the fade start once, in the first frame off the water.
    if (std::exchange(isInWater, false)) FadeFillingSound(*this);
  } else if (FillwaterCL < 1) {
    isInWater = true;
    // The tank fills only while the aircraft moves, and in proportion to its speed: at a Speed01
    // of 0.2 it fills at a fifth of the full rate with the sound at 0.4.
    if (aircraft->Speed01 > 0.1f) {
      if (!audioGetWaterIdle->IsPlaying()) audioGetWaterIdle->Play();
      audioGetWaterIdle->Volume = Clamp(2 * aircraft->Speed01, 0, 0.8f);
      Fill(*this, aircraft->Speed01);
    }
  }
  // Comes before the fire check: running dry clears isEjectWater, so an empty tank puts nothing
  // out.
  if (Pour()) EjectWater(false, true);
  if (isInFire && isEjectWater && myCanadairMission) myCanadairMission->ExtinguishingFire();
}

void BucketAircraft::SetInFire(const Collider& other, bool inFire) {
  if (!other.HasTag(Tag::Fire)) return;
  isInFire = inFire;
  Hud().SetLabel3(inFire);
  if (inFire) {
    Config::MyAirplaneMaps->audioOn->Play();
  } else if (!myCanadairMission || !myCanadairMission->isMissionOK) {
    Config::MyAirplaneMaps->audioOff->Play();
  }
}

}  // namespace game
