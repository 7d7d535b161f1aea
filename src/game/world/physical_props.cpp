/*
 * Gives props their physical answer to being touched, shot or entered. Contact and trigger
 * callbacks check the other collider's layer, then change the node's body or leave a flag for the
 * next step. Steady forces come from the step and frame callbacks. A loosened prop and a broken
 * pane are timed for destruction as soon as they change.
 */
#include "game/world/physical_props.h"

#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "game/core/airplane_maps.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/utils.h"

namespace game {
namespace {

bool IsPlayer(const Contact& contact) { return contact.Other && contact.Other->Layer() == PlayerLayer; }

// Acceleration mode makes the pull independent of mass. Kinematic bodies are left out, so a prop
// that is still held stays put.
void PullDown(const Node& node, float acceleration) {
  const Ref<Body> body = node.Get<Body>();
  if (body && !body->IsKinematic()) body->AddForce(Vec3::Down * acceleration, ForceMode::Acceleration);
}

}  // namespace

// `LooseLayer` counts too, so a prop that has come loose can knock over the next one.
void AddRigidbody::OnContactBegin(const Contact& contact) {
  if (!contact.Other || !(IsPlayerLayer(contact.Other->Layer()) || contact.Other->Layer() == LooseLayer)) return;
  TurnPhysical();
  PlayHit();
}

void AddRigidbody::AddGunImpact(Vec3 direction, float force) {
  constexpr float ImpulsePerForce = 400;
  TurnPhysical().AddForce(direction * (force * ImpulsePerForce), ForceMode::Impulse);
  PlayHit();
}

// Safe to repeat: a body that already exists is returned as it is. Mass, effect and the 15 seconds
// to destruction are therefore set by the first hit, and later hits don't extend them.
Body& AddRigidbody::TurnPhysical() {
  constexpr float Lifetime = 15;
  if (const Ref<Body> existing = Object().Get<Body>()) return *existing;
  Body& body = Object().Add<Body>();
  body.Mass = Weight;
  body.Drag = 0.2f;
  body.AngularDrag = 0.5f;
  Object().SetLayer(LooseLayer).Destroy(Lifetime);
  if (AddEfect) Spawn(AddEfect, Object().Position());
  return body;
}

void AddRigidbody::PlayHit() {
  if (!Config::MyAirplaneMaps) return;
  SoundSource& hit = *Config::MyAirplaneMaps->audioHit;
  // The props share this one source. While it plays it is neither moved nor restarted, so a burst
  // of hits gives one sound.
  if (hit.IsPlaying()) return;
  hit.Object().SetPosition(Object().Position());
  hit.Play();
}

void BeginKine::OnContactBegin(const Contact& contact) {
  if (IsPlayer(contact)) Object().Get<Body>()->SetKinematic(false);
}

void AddGravity::OnStep() { PullDown(Object(), 8); }
void IncreaseGravity::OnStep() { PullDown(Object(), 10); }

void BreakableGlass::OnCreate() {
  AttachedAudioSource = Object().Get<SoundSource>();
  isBroken = false;
}

void BreakableGlass::OnTriggerEnter(const Collider& other) {
  // The layer is tested first, so other colliders leave `isBroken` alone. The exchange lets just
  // the first of several player colliders break the pane.
  if (IsPlayerLayer(other.Layer()) && !std::exchange(isBroken, true)) Break(other.Object().Position());
}

void BreakableGlass::Break(Vec3 point) {
  constexpr float Volume = 0.43f, Blast = 3, BlastRadius = 5;
  View& pane = *Object().Get<View>();
  Node& shards =
      Spawn(Replacements.front(), Object().Position(), Object().Rotation()).SetLocalScale(Object().LocalScale());
  for (const auto& view : shards.GetAllInChildren<View>()) view->SetMaterial(pane.SharedMaterial());
  if (AttachedAudioSource && !ShatterSoundClips.empty())
    AttachedAudioSource->PlayOneShot(Utils::Sounds().Pick(ShatterSoundClips), Volume);
  // The pane is hidden and made passable at once, but its node lives on for `DestroyTime`, because
  // the sound source sits on it and would be cut off.
  pane.SetEnabled(false);
  Object().Get<Collider>()->SetEnabled(false);
  shards.Destroy(DestroyTime);
  Object().Destroy(DestroyTime);
  for (const Ref<Collider>& near : Physics::OverlapSphere(point, BlastRadius)) {
    if (const Ref<Body> body = near->AttachedBody())
      body->AddExplosionForce(Blast, point, BlastRadius, 0, ForceMode::Impulse);
  }
}

void BuoySpring::OnStart() {
  InitPos = Object().Position();
  InitRot = Object().Rotation();
}

void BuoySpring::OnFrame() {
  // Forces wait for a step, so those of a paused game would pile up.
  if (Clock::Scale() > 0) Object().Get<Body>()->AddForce((InitPos - Object().Position()) * forcee);
}

// The contact must reach this component while it is disabled, or it could not wake.
void BuoySpring::OnContactBegin(const Contact& contact) {
  if (IsPlayer(contact)) SetEnabled(true);
}

void RepousseLimite::OnTriggerStay(const Collider& other) {
  if (other.Layer() != PlayerLayer || !other.AttachedBody()) return;
  car = other.AttachedBody();
  activeRepousse = true;
}

void RepousseLimite::OnStep() {
  // Clearing the flag as it is read ends the push at the first step without a new trigger report.
  if (std::exchange(activeRepousse, false) && car) car->AddForce(Vec3(X, 0, Z) * force, ForceMode::Acceleration);
}

}  // namespace game
