#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
class Picture;
class View;
}  // namespace engine

// Moving pictures, and people who pass the time.
namespace game {

/// Runs to and fro through its sprites.
class SpriteAnimator : public Component {
 public:
  Ref<Picture> myImage;
  std::vector<Sprite> allSprite;
  float TimeInterval = 0;  // seconds

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowCurrent();

  int current = 0, direction = 1;
  float waited = 0;
};

/// Plays a sprite sheet on its view, left to right and top row first.
class AnimatedTextureUVs : public Component {
 public:
  int uvTieX = 1, uvTieY = 1;  // columns and rows
  int fps = 10;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<View> view;
  int lastIndex = -1;
};

/// Moves the texture of a shared material round a circle.
class TextureAnimatorLac : public Component {
 public:
  Vec2 Speed, Amplitude;  // only x counts
  int frameSkip = 0;
  Vec2 curCount;

 private:
  void OnStart() override;
  void OnFrame() override;

  MaterialPtr material;
  int frames = 0;
};

class RandomMaterials : public Component {
 public:
  std::vector<MaterialPtr> AllMat;
  Ref<ParticleEmitter> MyPart;

 private:
  void OnCreate() override;
};

/// Starts its animator half way through, so that neighbours are out of step.
class StartAnimAtTime : public Component {
  void OnStart() override;
};

/// A man who makes a phone call and then waits.
class ManAnim : public Component {
  void OnStart() override;
  void Talk();
  void HangUp();
};

/// The menu's officer, who sometimes takes a call.
class ManAnimMenu : public Component {
  void OnCreate() override;
  void PickUp();
  void HangUp();
};

/// A developer's button that toggles a flag.
class DebugSmoke : public Component {
 public:
  bool smoke = false;

 private:
  void OnFrame() override;
};

}  // namespace game
