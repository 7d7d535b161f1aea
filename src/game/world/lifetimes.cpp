/*
 * Hides, relayers or destroys nodes after a delay, and reports when the first of the officer's
 * colliders enters an area and the last one leaves.
 */
#include "game/world/lifetimes.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "game/core/layers.h"

namespace game {

void AutoDesactive::SetAutoDesactivate(float seconds) {
  // A new call replaces the pending countdown, so the latest delay counts.
  CancelAllCalls();
  CallAfter(seconds, &AutoDesactive::Desactive);
}

void DestroyParticles::OnStart() {
  if (!defaultParticle) defaultParticle = Object().Get<ParticleEmitter>();
  Object().Destroy(defaultParticle->Duration);
}

void HideAwake::OnCreate() { Object().Get<View>()->SetEnabled(false); }

void LayerDelay::OnEnable() {
  Object().SetLayer(firstLayer);
  CallAfter(2, &LayerDelay::ChangeLayer);
}

void SafeAreaShoot::OnTriggerEnter(const Collider& other) {
  if (other.Layer() == PlayerBodyLayer && NbPart++ == 0) SafdeAreaShootEvent.Raise(true);
}

void SafeAreaShoot::OnTriggerExit(const Collider& other) {
  // The check for zero keeps an unmatched exit from making the count negative.
  if (other.Layer() == PlayerBodyLayer && NbPart > 0 && --NbPart == 0) SafdeAreaShootEvent.Raise(false);
}

}  // namespace game
