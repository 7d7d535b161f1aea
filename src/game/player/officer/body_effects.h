#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/core/config.h"
#include "game/core/engine_types.h"

namespace game {

class FootStepController : public Component {
 public:
  std::vector<Sound> dirtSounds;
  Ref<Animator> animator;

  void PlayFootStepAudio();

 private:
  void OnFrame() override;

  float previousFootstepCurve = 0;
  float pauseTime = 0;
};

class JumpAudio : public Component {
 public:
  std::vector<Sound> audioJumpStart, audioJumpEnd;

  void PlayJumpStart() { PlayOneOf(audioJumpStart); }
  void PlayJumpEnd() { PlayOneOf(audioJumpEnd); }

 private:
  void PlayOneOf(const std::vector<Sound>& clips);
};

/// The officer's shadow, which lies on the ground beneath him however high he is.
class OmbreCharacter : public Component {
 public:
  Ref<Node> myCharacter;
  unsigned layerGroundMask = 0x2C200;
  float DistanceGround = 0;  // the shadow's height in the world

  /// Metres between the officer and the ground, up to 500.
  float HeightAboveGround() const;

 private:
  void OnStep() override;

  Vec3 groundNormal = Vec3::Up;
  bool lastRaycastHit = false;
  float lastRayHitCharYPos = 0;
};

/// The glider's model: it unfolds over the officer, and flies off when he lets go.
class ParagliderManager : public Component {
 public:
  Ref<SoundSource> audioOn, audioOff;
  Ref<Node> GoBarre;  // the control bar
  bool isOpen = false;

  void OpenGlider(bool on);
  void Reset();
  void Disable() { Object().SetActive(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Lets the dead officer's body fall.
class RagdollController : public Component {
 public:
  Ref<Node> Hips;
  Ref<Character> character;

  void EnableRagdoll(float force);
  void DisableRagdoll();

 private:
  void OnCreate() override;
  Vec3 LaunchVelocity(float force) const;

  std::vector<Ref<Body>> allR;
  std::vector<Ref<Collider>> allC;
  bool isAlive = true;
};

/// The cry, the thuds and the blood of the officer's death.
class BloodController : public Component {
 public:
  std::vector<Sound> audioHurt, audioHit;
  Template effectBlood;

  void GoDeath();
  /// He cries all the same, but there is no burst of blood.
  void GoDeathWithoutCry();
  void PlayHurt();
  void PlayHit();
  void GetColisionFromPart(Vec3 point, float velocity);

 private:
  void OnCreate() override;
  void OnFrame() override { waitNextSound -= Clock::Delta(); }

  bool isDead = false;
  float waitNextSound = 0;
};

/// On each part of the ragdoll.
class BloodPart : public Component {
  void OnContactBegin(const Contact& contact) override;
};

}  // namespace game
