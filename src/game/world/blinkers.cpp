/*
 * Makes things blink by methods that schedule each other, so a pending call is what keeps a
 * blinker alive. Starting anew therefore cancels pending calls first, and stopping either cancels
 * them or lets the next one find its flag cleared.
 */
#include "game/world/blinkers.h"

#include "engine/render/view.h"

namespace game {
namespace {

void SetShown(const Component& owner, bool shown) { owner.Object().Get<View>()->SetEnabled(shown); }

}  // namespace

void Clignote::OnStart() {
  trigger = false;
  // A second chain of calls would flip the colour out of rhythm.
  CancelAllCalls();
  Warn1();
}

void Clignote::setWarning(bool on) {
  isWarning = on;
  if (!on) return SetColor(Color::White);
  CancelAllCalls();
  Warn1();
}

void Clignote::Warn1() {
  constexpr float WhiteShare = 0.6f;
  // Ends the chain after a switch-off, whose white then stays.
  if (!isWarning) return;
  trigger = !trigger;
  SetColor(trigger ? colorWarn : Color::White);
  // At the default, 1 second of warning colour and 0.6 of white.
  CallAfter(trigger ? Hz : WhiteShare * Hz, &Clignote::Warn1);
}

void Clignote::SetColor(Color color) {
  if (!allRenderer) allRenderer = Object().Get<View>();
  allRenderer->OwnMaterial().Tint = color;
}

void ClignoteMesh::OnStart() {
  SetShown(*this, false);
  if (StartAwake) startClignote(true);
}

void ClignoteMesh::startClignote(bool on) {
  SetShown(*this, false);
  CancelAllCalls();
  if (on) ClignoteOn();
}

void ClignoteMesh::ClignoteOn() {
  SetShown(*this, true);
  CallAfter(1, &ClignoteMesh::ClignoteOff);
}

void ClignoteMesh::ClignoteOff() {
  SetShown(*this, false);
  CallAfter(0.6f, &ClignoteMesh::ClignoteOn);
}

void ClignoteMeshEnabled::ClignoteOn() {
  SetShown(*this, true);
  CallAfter(TimeOn, &ClignoteMeshEnabled::ClignoteOff);
}

void ClignoteMeshEnabled::ClignoteOff() {
  SetShown(*this, false);
  CallAfter(TimeOff, &ClignoteMeshEnabled::ClignoteOn);
}

}  // namespace game
