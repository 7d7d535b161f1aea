#pragma once

#include "game/prelude.h"

namespace engine {
class Flare;
class Picture;
class View;
}  // namespace engine

namespace game {

/// A double flash every two seconds ("clignotement": blinking).
class LightClignotement : public Component {
 public:
  Ref<Flare> myLens;

 private:
  void OnStart() override;
  void EnableCollisionLight();
  void EnableCollisionLight2() { EnableCollisionLight(); }
  void DisableCollisionLight();
};

/// The flash of a speed camera or a photo camera, with the sound source of its node.
class RadarFlash : public Component {
 public:
  Ref<Flare> white;
  float maxBright = 15;
  float timeFlash = 0;
  int sensFlash = 1;  // rising or falling

  void ActiveFlash();

 private:
  void OnFrame() override;

  bool flashing = false;
};

/// Swells from 0 to 1 and back for half of each cycle, and rests for the other half.
class Pulse : public Component {
 public:
  float Hz = 0;  // radians per second
  float Count = 0;

 protected:
  float Advance();
};

class FlareLerp : public Pulse {
 public:
  float col1 = 0, col2 = 0;  // brightness
  Ref<Flare> flare;

 private:
  void OnStart() override;
  void OnFrame() override;
};

class ColorLerp : public Pulse {
 public:
  Color col1, col2;
  Ref<View> thisRender;

 private:
  void OnStart() override;
  void OnFrame() override;
};

class ColorLerpUI : public Pulse {
 public:
  Color col1, col2;
  Ref<Picture> thisRender;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Switches the emitter and the sound source of its node together.
class SparksEffect : public Component {
 public:
  void ActiveSparks();
  void DesactiveSparks();
};

}  // namespace game
