#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
}

// Objects that hide or destroy themselves, and trigger areas.
namespace game {

class AutoDesactive : public Component {
 public:
  void SetAutoDesactivate(float seconds);

 private:
  void Desactive() { Object().SetActive(false); }
};

class DestroyIfNotDebug : public Component {
  void OnStart() override { Object().Destroy(); }
};

/// Goes when its emitter's duration is over.
class DestroyParticles : public Component {
 public:
  Ref<ParticleEmitter> defaultParticle;

 private:
  void OnStart() override;
};

/// Goes after a time, or as soon as it is disabled.
class DestroyTime : public Component {
 public:
  float timeDestroy = 3;  // seconds

 private:
  void OnCreate() override { Object().Destroy(timeDestroy); }
  void OnDisable() override { Object().Destroy(); }
};

/// A short-lived notice.
class NoFuel : public Component {
  void OnStart() override { Object().Destroy(1.8f); }
};

/// Hides the view of its node.
class HideAwake : public Component {
  void OnCreate() override;
};

/// Spends its first two seconds on another layer.
class LayerDelay : public Component {
 public:
  int firstLayer = 0, secondLayer = 0;

 private:
  void OnEnable() override;
  void ChangeLayer() { Object().SetLayer(secondLayer); }
};

/// Switches itself off when anything enters it.
class Zone : public Component {
  void OnTriggerEnter(const Collider&) override { Object().SetActive(false); }
};

/// Reports the officer's coming into its trigger and leaving it.
class SafeAreaShoot : public Component {
 public:
  Event<bool> SafdeAreaShootEvent;
  int NbPart = 0;  // his colliders that are inside

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
};

}  // namespace game
