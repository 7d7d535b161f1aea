/*
 * Turns touches on HUD buttons into a changed face, a sound and an event for listeners. Pointer
 * handlers start a change, and OnFrame runs the timers of the two buttons that can be held. Game
 * code that sets a button itself passes the second argument of SetState as true, which mutes some
 * of these effects. The confirm button has no face of its own here: it opens a box and watches for
 * presses that land elsewhere.
 */
#include "game/player/input/buttons.h"

#include "game/player/control_manager.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {
namespace {

constexpr float MenuHoldTime = 0.4f;  // seconds
constexpr Color HeldLongEnough = Color::Hex(0x1cc82b), StillHolding = Color::Hex(0xc81c1c);

void ShowFace(const Component& button, const Sprite& face) {
  if (const Ref<Picture> picture = button.Object().Get<Picture>()) picture->Image = face;
}

void PlayOn(const Component& button, const Sound& clip) {
  if (const Ref<SoundSource> source = button.Object().Get<SoundSource>(); source && clip) source->PlayOneShot(clip);
}

}  // namespace

void CtrlButton::SetState(bool on, bool fromPC) {
  // This blocks just a touch that would switch it on: switching off still works, and fromPC can
  // set either state.
  if (CannotSwitchOn && on && !fromPC) return;
  onOff = on;
  ShowFace(*this, on ? textureOn : textureOff);
  if (fromPC) return;
  PlayOn(*this, on ? audioOn : audioOff);
  OnClick.Raise(on);
}

void CtrlButton::SetDesactivateState() { ShowFace(*this, textureDesactivate); }

void CtrlButtonPush::SetState(bool on, bool fromCPU) {
  onOff = on;
  if (!fromCPU && audioOn && audioOff) PlayOn(*this, on ? audioOn : audioOff);
  ShowFace(*this, on ? textureOn : textureOff);
  // Raised for Reset as well, which OnDisable calls, so hiding a held button tells its listeners
  // that it was let go.
  OnClick.Raise(on);
}

void CtrlButtonTap::SetTexture(bool on) { ShowFace(*this, on ? textureOn : textureOff); }

void CtrlButtonCamera::SetState(int state, bool init) {
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  // Past the last view it wraps to 0: with 3 camera positions, a tap at State 2 asks for 3 and
  // gets 0. Without a vehicle it is 0 too.
  State = vehicle && state < std::ssize(vehicle->CameraPostions) ? state : 0;
  ShowFace(*this, textureState[State % textureState.size()]);
  if (init) return;
  if (const Ref<SoundSource> source = Object().Get<SoundSource>()) source->Play();
  OnClick.Raise(State);
}

void CtrlButtonChoice::OnPointerDown(const PointerEvent&) {
  ChoiceGo->SetActive(false);
  LongClick = false;
  PressTime = MenuHoldTime;
}

void CtrlButtonChoice::OnPointerUp(const PointerEvent&) {
  PressTime = 0;
  if (!LongClick) OnClick.Raise();
}

void CtrlButtonChoice::OnFrame() {
  if (ChoiceGo->IsActiveSelf() && Input::WasPointerPressed() && !Pointers::Selected()) ChoiceGo->SetActive(false);
  if (PressTime <= 0) return;
  PressTime -= Clock::Delta();
  if (PressTime > 0) return;
  // Reached once per hold, as PressTime is now spent. With frames of 0.25 s it goes 0.4, 0.15,
  // -0.1, so the menu opens on the second; OnPointerUp then sees LongClick and raises no tap.
  LongClick = true;
  ChoiceGo->SetActive(true);
  PlayClick();
}

void CtrlButtonChoice::OnClickChoice(int ch) {
  PlayClick();
  SetChoice(ch, true);
}

void CtrlButtonChoice::SetChoice(int ch, bool invok) {
  ChoiceGo->SetActive(false);
  // Stops a hold that is still being timed from reopening the menu.
  PressTime = 0;
  Choice = ch;
  SetTexture(false);
  if (invok) OnChangeClick.Raise(Choice);
}

void CtrlButtonChoice::SetTexture(bool on) {
  if (Choice == 1 && textureCh2Off) {
    ShowFace(*this, on ? textureCh2On : textureCh2Off);
  } else {
    SetTextureDefault(on);
  }
}

void CtrlButtonChoice::SetTextureDefault(bool on) { ShowFace(*this, on ? textureCh1On : textureCh1Off); }

void LongClickButton::OnPointerDown(const PointerEvent&) {
  pointerDown = true;
  fillGo->SetActive(true);
}

void LongClickButton::OnFrame() {
  if (!pointerDown) return;
  // Real time, because it also serves on screens that stop the game's clock.
  pointerDownTimer += Clock::RealDelta();
  fillImage->FillAmount = Clamp01(pointerDownTimer / requiredHoldTime);
  if (pointerDownTimer >= requiredHoldTime) fillImage->Tint = HeldLongEnough;
}

void LongClickButton::OnPointerUp(const PointerEvent&) {
  // Judged before Reset, which clears the timer.
  if (pointerDownTimer >= requiredHoldTime) onLongClick.Raise();
  Reset();
}

void LongClickButton::Reset() {
  pointerDown = false;
  pointerDownTimer = 0;
  if (!fillImage || !fillGo) return;
  fillImage->FillAmount = 0;
  fillImage->Tint = StillHolding;
  fillGo->SetActive(false);
}

void ConfirmClickButton::Ask(bool yes) {
  isClicking = yes;
  if (goBox) goBox->SetActive(yes);
}

void ConfirmClickButton::OnFrame() {
  if (!isClicking || !Input::WasPointerPressed()) return;
  const Ref<Node> selected = Pointers::Selected();
  // A press on the button itself, yes or no is left to their own handlers; one elsewhere, or on
  // nothing, closes the box.
  if (!selected || (selected != &Object() && selected != btYes && selected != btNo)) Ask(false);
}

}  // namespace game
