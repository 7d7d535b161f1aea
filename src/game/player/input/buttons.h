#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

// The HUD's buttons. Each shows its state on the picture of its own node, and sounds through that node's source.
namespace game {

using ParameterEvent = Event<bool>;
using ParameterEventInt = Event<int>;
using ParameterEventFloat = Event<float>;

/// A toggle. While it is disabled it ignores touches.
class CtrlButton : public PointerTarget {
 public:
  bool onOff = false;
  Sprite textureOn, textureOff, textureDesactivate;
  Sound audioOn, audioOff;
  bool CannotSwitchOn = false;
  ParameterEvent OnClick;

  /// `fromPC` only changes its look: no sound and no event.
  void SetState(bool on, bool fromPC);
  void SetDesactivateState();
  void OnPointerDown(const PointerEvent&) override { SetState(!onOff, false); }
};

/// On while it is held.
class CtrlButtonPush : public PointerTarget {
 public:
  bool onOff = false;
  Sprite textureOn, textureOff;
  Sound audioOn, audioOff;
  ParameterEvent OnClick;

  /// `fromCPU` is silent, but still raises the event.
  void SetState(bool on, bool fromCPU);
  void Reset() { SetState(false, true); }
  void OnPointerDown(const PointerEvent&) override { SetState(true, false); }
  void OnPointerUp(const PointerEvent&) override { SetState(false, false); }

 private:
  void OnDisable() override { Reset(); }
};

class CtrlButtonTap : public PointerTarget {
 public:
  Sprite textureOn, textureOff;
  Event<> OnClick;

  void SetTexture(bool on);
  void Enabled() { SetTexture(false); }
  void OnPointerDown(const PointerEvent&) override { OnClick.Raise(); }
};

/// Steps through the views of the vehicle under control.
class CtrlButtonCamera : public PointerTarget {
 public:
  int State = 0;
  std::vector<Sprite> textureState;
  ParameterEventInt OnClick;

  void SetState(int state, bool init);
  void OnPointerDown(const PointerEvent&) override { SetState(State + 1, false); }
};

/// A tap uses the current choice; holding it opens a menu of two.
class CtrlButtonChoice : public PointerTarget {
 public:
  int Choice = 0;
  Sprite textureCh1On, textureCh1Off, textureCh2On, textureCh2Off;  // without the second pair, the first serves both
  std::vector<Ref<Picture>> AllImageChoice;
  Ref<Node> ChoiceGo;  // the menu
  Event<> OnClick;
  ParameterEventInt OnChangeClick;

  void OnClickChoice(int ch);
  void SetChoice(int ch, bool invok);
  void SetTexture(bool on);
  void SetTextureDefault(bool on);
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnEnable() override { SetChoice(Choice, false); }
  void OnFrame() override;

  float PressTime = 0;  // seconds until the menu opens
  bool LongClick = false;
};

/// Acts only when it has been held long enough.
class LongClickButton : public PointerTarget {
 public:
  float requiredHoldTime = 1;  // seconds
  Event<> onLongClick;
  Ref<Node> fillGo;
  Ref<Picture> fillImage;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnCreate() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnFrame() override;
  void Reset();

  bool pointerDown = false;
  float pointerDownTimer = 0;
};

/// Asks yes or no before it acts. Bind the three handlers to its own button and to those of the box.
class ConfirmClickButton : public Component {
 public:
  Event<> onLongClick;
  Ref<Node> goBox, btYes, btNo;
  bool isClicking = false;

  void OnClick() { Ask(true); }
  void OnYes() { onLongClick.Raise(); }
  void OnNo() { Ask(false); }

 private:
  void OnCreate() override { Ask(false); }
  void OnDisable() override { Ask(false); }
  void OnFrame() override;
  void Ask(bool yes);
};

}  // namespace game
