#pragma once

#include "game/prelude.h"

namespace engine {
class View;
}

// "Clignote" is French for "blinks". Each works on the view of its own node.
namespace game {

/// Flashes a warning colour.
class Clignote : public Component {
 public:
  bool isWarning = true;
  Color colorWarn = Color::Red;
  float Hz = 1;          // seconds that the colour shows
  bool trigger = false;  // the colour is showing
  Ref<View> allRenderer;

  void setWarning(bool on);

 private:
  void OnStart() override;
  void Warn1();
  void SetColor(Color color);
};

/// Blinks when told to, and is hidden otherwise.
class ClignoteMesh : public Component {
 public:
  bool StartAwake = false;

  void startClignote(bool on);

 private:
  void OnStart() override;
  void ClignoteOn();
  void ClignoteOff();
};

/// Blinks while it is enabled.
class ClignoteMeshEnabled : public Component {
 public:
  float TimeOn = 0.8f, TimeOff = 0.4f;  // seconds

 private:
  void OnEnable() override { ClignoteOn(); }
  void OnDisable() override { CancelAllCalls(); }
  void ClignoteOn();
  void ClignoteOff();
};

}  // namespace game
