/*
 * Hits lower one health value, and `OnFrame` does the rest while the game step is Playing: it
 * heals after a delay, tints the blood frame, kills the officer at zero and shows a tip when
 * health is low. `SetNewInjury` therefore does not kill by itself; death is noticed on a later
 * frame. The arrow and the crack are routines whose handles are kept, so that a new hit can
 * restart them.
 */
#include "game/combat/health_manager.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

constexpr const char* TipsKey = "TutoHealth";
constexpr float BloodyBelow = 80, TipBelow = 50;
constexpr int MostTips = 3;
constexpr float TimeBetweenTips = 30, TipTime = 6;  // seconds

/// Shows `shown` while its picture fades in, holds and fades out.
Routine Flash(Ref<Node> shown, Ref<Picture> picture, float hold) {
  shown->SetActive(true);
  // Starting from 0 lets a stopped flash begin anew. The alpha rises in 1/6 s and falls in 1/2 s,
  // so with a hold of 1.5 s the arrow shows for about 2.2 s.
  for (picture->Tint.a = 0; picture->Tint.a < 1; picture->Tint.a = Min(1, picture->Tint.a + 6 * Clock::Delta()))
    co_await NextFrame();
  co_await Wait(hold);
  for (; picture->Tint.a > 0; picture->Tint.a = Max(0, picture->Tint.a - 2 * Clock::Delta())) co_await NextFrame();
  shown->SetActive(false);
}

}  // namespace

void HealthManager::OnCreate() {
  Config::MyHealth = this;
  instructsInRealTime = true;
  TutoHealthCount = Preferences::GetInt(TipsKey);
  Reset();
}

void HealthManager::Reset() {
  Health = FullHealth;
  myHealthUI->BloodFrame->Object().SetActive(false);
  myHealthUI->IndicatorRect->Object().SetActive(false);
  myHealthUI->HealtBar->FillAmount = 1;
}

void HealthManager::SetNewInjury(Vec3 shootpos, float damage) {
  Health -= damage;
  DelayBeforeRegenTime = DelayBeforeRegen;
  if (shootpos != Vec3::Zero) {
    ShootPos = shootpos;
    // An older flash left running would change the same alpha and hide the arrow too early.
    IndicatorCo.Stop();
    IndicatorCo = StartRoutine(Flash(myHealthUI->IndicatorRect->Object(), myHealthUI->IndicatorImage, 1.5f));
  }
  // Picked before the test below, so the number of picks does not depend on whether the last sound
  // is still playing.
  const Sound clip = Utils::Sounds().Pick(clipBallImpacts);
  if (audioBallImpact->IsPlaying()) return;
  audioBallImpact->Clip = clip;
  audioBallImpact->Play();
}

void HealthManager::SetNewImpact() {
  Picture& crack = *myHealthUI->ImpactImage;
  Dice& looks = Utils::Looks();
  crack.Image = looks.Pick(myHealthUI->AllImpacts);
  crack.Object().Get<Frame>()->SetOffset(
      {static_cast<float>(looks.Int(-300, 300)), static_cast<float>(looks.Int(-200, 200))});
  crack.Object().SetLocalAngles({0, 0, static_cast<float>(looks.Int(-80, 80))});
  ImpactCo.Stop();
  ImpactCo = StartRoutine(Flash(crack.Object(), crack, 2.5f));
  audioBallImpact->Clip = Utils::Sounds().Pick(clipVehicleImpacts);
  audioBallImpact->Play();
}

void HealthManager::ForceKill() {
  Health = 0;
  myHealthUI->HealtBar->FillAmount = 0;
  myHealthUI->BloodFrame->Tint = colorAlpha1;
  myHealthUI->BloodFrame->Object().SetActive(true);
}

void HealthManager::OnClickDebugForceKill() { Config::MyCharacter->InputKill(0); }

void HealthManager::OnFrame() {
  if (Config::Step != GameStepEnum::Playing) return;
  if (Health < FullHealth) {
    Regenerate();
    if (Health <= BloodyBelow) ReactToWounds();
  }
  if (IndicatorCo.IsRunning()) TurnIndicator();
}

void HealthManager::Regenerate() {
  // The timer is tested before it is lowered, so with the default delay of 1 s a fresh injury is
  // not healed in its first frame, and a fatal one reaches `ReactToWounds` still at or below zero.
  // The equality works because `Max` stops the timer at exactly 0.
  if (DelayBeforeRegenTime == 0) Health = Min(FullHealth, Health + Clock::Delta() * RegenPerSec);
  DelayBeforeRegenTime = Max(0, DelayBeforeRegenTime - Clock::Delta());
  myHealthUI->HealtBar->FillAmount = Clamp01(Health / FullHealth);
  if (Health >= FullHealth) myHealthUI->BloodFrame->Object().SetActive(false);
}

void HealthManager::ReactToWounds() {
  myHealthUI->BloodFrame->Object().SetActive(true);
  // The ratio is 1 at 80 points, which gives alpha 0; at 40 points the alpha is 0.35, and at none
  // 0.7.
  myHealthUI->BloodFrame->Tint = Lerp(colorAlpha1, colorAlpha0, Health / BloodyBelow);
  const Ref<Character> officer = Config::MyCharacter;
  // Health can stay at or below zero for many frames; this keeps `InputKill` from being repeated
  // on a dead officer.
  if (!officer || officer->IsDead()) return;
  if (Health <= 0) {
    Config::MyAirplaneMaps->LostExplication.clear();
    officer->InputKill(0);
  } else if (Health <= TipBelow && TutoHealthCount < MostTips && Clock::Time() - LastTimeTutoHealth > TimeBetweenTips) {
    LastTimeTutoHealth = Clock::Time();
    // Stored at once, so that the limit of three tips holds across runs of the game.
    Preferences::SetInt(TipsKey, ++TutoHealthCount);
    Preferences::Save();
    StartRoutine(ShowLowHealthTip());
  }
}

void HealthManager::TurnIndicator() {
  const Node& camera = Config::MyCamera->Object();
  // Worked out again on each frame of the flash, because the camera turns while `ShootPos` stays
  // where the shot came from.
  IndicatorCurrentAngle = SignedAngle((ShootPos - camera.Position()).Flat(), camera.Forward().Flat(), Vec3::Up);
  myHealthUI->IndicatorRect->Object().SetLocalAngles({0, 0, IndicatorCurrentAngle});
}

Routine HealthManager::ShowLowHealthTip() {
  if (Clock::Scale() > 0) SetSlowMotion(true);
  Config::MyAirplaneMaps->audioCameraSlow->Play();
  Config::MyControl->TutoHealth->SetActive(true);
  SetInstruction("您的<color=orange>健康值低</color>。获取<color=lime>道具</color>以恢复健康点", 0, 0.3f);
  // Real seconds, since slow motion would stretch a wait on the game clock.
  co_await WaitReal(TipTime);
  Config::MyControl->TutoHealth->SetActive(false);
  StopInstruction();
  // A dialog that has stopped the clock starts it again itself.
  if (Clock::Scale() > 0) Clock::SetScale(1);
  Clock::SetStep(Clock::DefaultStep);
}

}  // namespace game
