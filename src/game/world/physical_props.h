#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

/// A prop that stands still until something hits it. Its colliders are tagged "RigidKine".
class AddRigidbody : public Component {
 public:
  float Weight = 20;  // kg
  Template AddEfect;

  void AddGunImpact(Vec3 direction, float force);

 private:
  void OnContactBegin(const Contact& contact) override;
  Body& TurnPhysical();
  void PlayHit();
};

/// A kinematic body that comes loose when the player touches it.
class BeginKine : public Component {
  void OnContactBegin(const Contact& contact) override;
};

/// Makes its body fall faster.
class AddGravity : public Component {
  void OnStep() override;
};
class IncreaseGravity : public Component {
  void OnStep() override;
};

/// A pane that shatters when the player enters its trigger.
class BreakableGlass : public Component {
 public:
  std::vector<Template> Replacements;  // the first is the broken pane
  std::vector<Sound> ShatterSoundClips;
  float DestroyTime = 3;  // seconds
  bool isBroken = false;
  Ref<SoundSource> AttachedAudioSource;

 private:
  void OnCreate() override;
  void OnTriggerEnter(const Collider& other) override;
  void Break(Vec3 point);
};

/// Pulls its body back to where it started. Placed disabled, it wakes when the player bumps into it.
class BuoySpring : public Component {
 public:
  float forcee = 10;  // newtons per metre, in each frame
  Vec3 InitPos;
  Quat InitRot;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
};

/// An edge of the world, which pushes the player back ("repousse").
class RepousseLimite : public Component {
 public:
  int X = 0, Z = 0;  // the way back
  float force = 0;   // m/s²
  bool activeRepousse = false;
  Ref<Body> car;  // the player's body that is in the trigger

 private:
  void OnTriggerStay(const Collider& other) override;
  void OnStep() override;
};

}  // namespace game
