/*
 * Turns player and vehicle contact with water into an event, flags and shown or hidden nodes.
 */
#include "game/world/water.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "game/core/config.h"
#include "game/core/layers.h"

namespace game {

void WaterTop::OnTriggerEnter(const Collider& other) {
  const bool inPlay = Config::Step == GameStepEnum::Playing || Config::Step == GameStepEnum::Ready;
  if (inPlay && other.Layer() == WaterLayer) OnWater.Raise();
}

void WaterRiverTrigger::SetWaterPos(float OffsetY) { Object().SetLocalPosition({0, OffsetY, 0}).SetActive(true); }
void WaterRiverTrigger::SetTrigger() { Object().SetActive(false); }

void WaterSplash::SetActive(bool yes) {
  Object().SetActive(yes);
  // The node hides after the emitter's `Duration`, so a child must hold an emitter.
  if (yes) CallAfter(Object().GetInChildren<ParticleEmitter>()->Duration, &WaterSplash::Desactive);
}

void WaterSplash::Desactive() { Object().SetActive(false); }

void WaterExcept::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != PlayerLayer) return;
  ++nbCol;
  exceptWater = true;
}

void WaterExcept::OnTriggerExit(const Collider& other) {
  // Counts colliders, since the player may have several: with two inside, the first exit leaves 1
  // and the flag stays true; the second clears it. The check on `nbCol` keeps a stray exit from
  // making it negative.
  if (other.Layer() == PlayerLayer && nbCol > 0) exceptWater = --nbCol > 0;
}

}  // namespace game
