#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace game {

/// The noise, the dust and the flying parts of a car crash.
class DestroyedObjectManager : public Component {
 public:
  int Hz = 1;      // one crash in this many throws parts
  int NbPart = 4;  // a crash throws fewer than this, and at least one
  std::vector<Template> AllPart;
  Template DestructEffect;
  std::vector<Sound> crashClips;
  Ref<SoundSource> audioImpact;
  Ref<Node> DebugT;

  void PlayImpactSound(float volume);
  void SetNewDestroyObject(Vec3 position);
  /// Cuts the camera away to a crash.
  void CrashWon(Vec3 position);
  void SetNewDestroyObjectBT();

 private:
  Routine ThrowDebris(Vec3 position);
  void Launch(Vec3 position);
};

/// A piece of a car's body that a crash can tear off.
class DestructableCarPart : public Component {
 public:
  int OneChanceOn = 2;  // torn off in one hard contact out of twice this
  bool isDestroyed = false;
  Vec3 posInitial;
  Ref<Node> parentInitial;

  void Repare();

 private:
  void OnCreate() override;
};

}  // namespace game
