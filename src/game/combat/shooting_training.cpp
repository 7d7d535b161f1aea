/*
 * A session runs from `StartSession` through `CountIn`, which waits, raises the targets and
 * enables `OnFrame`, to `EndSession` when the time is up. A struck target reports to
 * `SetTouchTarget`, which raises another in its place, while misses are derived from the gun's
 * shot counter. `KillSession` stops a session at any stage and brings back the controls and the
 * music.
 */
#include "game/combat/shooting_training.h"

#include "engine/render/view.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

constexpr float DownAngle = -90;  // degrees

const char* VerdictOn(int score) {
  if (score < 101) return "<color=lime>很好</color>，但你需要<color=orange>更多的训练。</color>";
  if (score < 221) return "<color=lime>很好</color>，你的瞄准<color=orange>太棒了！</color>";
  return "<color=lime>难以置信</color>，你的目标是<color=orange>太棒了！</color>";
}

}  // namespace

void ShootingTrainingTarget::OnCreate() { MyManager = Object().GetInParents<ShootingTraining>(); }

void ShootingTrainingTarget::SessionStart() {
  sens = Utils::nbRandomSens();
  IsAlive = false;
}

void ShootingTrainingTarget::SetShootCollision() {
  // `IsAlive` is cleared when the fall begins and set once the plate is fully up, so hits on a
  // moving plate in between do not score.
  if (!IsAlive) return;
  MyManager->SetTouchTarget(*this);
  SetDeath(true);
}

void ShootingTrainingTarget::SetDeath(bool yes) {
  // One roll at a time: the new one goes on from the current `roll`, so a target caught halfway
  // does not jump.
  rolling.Stop();
  rolling = StartRoutine(Roll(yes));
}

Routine ShootingTrainingTarget::Roll(bool down) {
  if (down) IsAlive = false;
  const float start = roll;
  for (float counter = 0; counter < 1;) {
    co_await NextFrame();
    // Falling takes 0.1 s and rising 0.5 s.
    counter += Clock::Delta() * (down ? 10 : 2);
    roll = Lerp(start, down ? DownAngle : 0, counter);
    // This overwrites all three angles, so the swing gathered by `OnFrame` has to be put back in,
    // with the same sign.
    Target->SetLocalAngles({IsRotate && !IsMoving ? -CurrentMoving : 0, 0, roll});
  }
  IsAlive = !down;
}

void ShootingTrainingTarget::OnFrame() {
  if (!IsAlive || !MyManager->ActiveSession) return;
  const float step = XSpeed * Clock::Delta() * static_cast<float>(sens);
  CurrentMoving += step;
  // The direction is set from the side, not flipped. If a long frame overshoots to 5.3 and the
  // next step only gets back to 5.1, a flip would send the target outwards again.
  if (Abs(CurrentMoving) > XMoving) sens = CurrentMoving > 0 ? -1 : 1;
  if (IsMoving) {
    Target->MoveLocal(Vec3::Forward * step);
  } else if (IsRotate) {
    Target->Rotate({-step, 0, 0});
  }
}

void ShootingTraining::OnCreate() {
  Config::MyShootingTraining = this;
  AllTargets = Object().GetAllInChildren<ShootingTrainingTarget>();
  SetEnabled(false);
  ResetTargets();
}

int ShootingTraining::ScoreOf(int hits, int misses) {
  // For 10 hits, no miss gives 100 + 50 = 150 and 5 misses give 80. With 24 misses the sum is 4,
  // so the score is raised to the 10 hits. No shots at all give 0, without the bonus.
  const int score = 10 * hits - 4 * misses;
  if (score < hits) return hits;
  return misses == 0 && score > 0 ? score + 50 : score;
}

void ShootingTraining::LowerTargets() {
  for (const Ref<ShootingTrainingTarget>& target : AllTargets) target->SetDeath(true);
}

void ShootingTraining::ResetTargets() {
  CurrentTargets.clear();
  // All go down first; the chosen ones then have their fall stopped and rise again.
  LowerTargets();
  ChooseTargets({});
}

void ShootingTraining::ChooseTargets(Ref<ShootingTrainingTarget> last) {
  // The target just hit may not be picked again at once. To keep `NbTargetActive` standing, the
  // range thus needs at least one target more than that; with fewer the loop ends early.
  std::erase(CurrentTargets, last);
  auto candidates = AllTargets;
  std::erase_if(candidates,
                [&](const auto& target) { return target == last || std::ranges::count(CurrentTargets, target) > 0; });
  while (std::ssize(CurrentTargets) < NbTargetActive && !candidates.empty()) {
    CurrentTargets.push_back(Random.Pick(candidates));
    std::erase(candidates, CurrentTargets.back());
    CurrentTargets.back()->SetDeath(false);
  }
}

void ShootingTraining::SetTouchTarget(ShootingTrainingTarget& target) {
  ++TouchTarget;
  AudioMetal->PlayOneShot(Utils::Sounds().Pick(MetalImpact));
  ChooseTargets(target);
}

void ShootingTraining::StartSession() {
  // Comes before the new routines start, as it would stop them too. It ends a count-in or results
  // still running from before.
  StopAllRoutines();
  FinishCanvas->SetActive(false);
  ShowCounters();
  LowerTargets();
  Config::MyGunsManager->SetReload();
  ShootingTrainUI->SetActive(true);
  StartRoutine(Utils::AudioFadeOut(Config::MyAirplaneMaps->AudioMusic, 2, true));
  StartRoutine(CountIn());
}

Routine ShootingTraining::CountIn() {
  SetInstruction("尽可能多的<color=lime>射击t</color><color=orange>目标</color>！", 7, 0.3f);
  co_await Wait(1.8f);
  AudioStart->Play();
  co_await Wait(0.3f);
  ResetTargets();
  SetRunning(true);
  // Shots fired during the count-in are forgotten here, or they would show up as misses. There is
  // no wait between `SetRunning` and the new time, so `OnFrame` cannot see the old time at zero
  // and end the session.
  Config::MyGunsManager->MyShootManager->NbShoot = TouchTarget = MissTarget = 0;
  TimeSession = TimeSessionConfig;
}

void ShootingTraining::SetRunning(bool yes) {
  ActiveSession = yes;
  SetEnabled(yes);
  HideObj->SetMaterial(yes ? GlassOff : GlassOn);
}

void ShootingTraining::OnFrame() {
  TimeSession = Max(0, TimeSession - Clock::Delta());
  // Every shot that struck no standing target is a miss: 12 shots and 9 hits leave 3.
  MissTarget = Config::MyGunsManager->MyShootManager->NbShoot - TouchTarget;
  ShowCounters();
  if (TimeSession <= 0) EndSession();
}

void ShootingTraining::ShowCounters() {
  TimeleftText->Text = Utils::FormatMiliSeconds(TimeSession);
  NbSucessShootText->Text = std::to_string(TouchTarget);
  NbMissShootText->Text = std::to_string(MissTarget);
}

void ShootingTraining::EndSession() {
  SetRunning(false);
  // Read before the new score is stored, so the results show the record that was to be beaten.
  Bestscore = Preferences::GetInt(BestScoreKey);
  Score = ScoreOf(TouchTarget, MissTarget);
  if (Score > Bestscore) {
    Preferences::SetInt(BestScoreKey, Score);
    Preferences::Save();
  }
  ResultKills->Text = std::to_string(TouchTarget);
  ResultMiss->Text = std::to_string(MissTarget);
  // Without misses there is nothing to divide by; 9 hits and 3 misses show 3.00.
  ResultRatio->Text = MissTarget > 0 ? Fixed(static_cast<double>(TouchTarget) / MissTarget, 2) : "<size=35>∞</size>";
  ResultBestScore->Text = std::to_string(Bestscore);
  ResultScore->Text = std::to_string(Score);
  StartRoutine(ShowResults());
}

Routine ShootingTraining::ShowResults() {
  Config::MyCharacter->StopCharacter();
  // The controls stay hidden until `KillSession` shows them again.
  Config::MyControl->CanvasAllControl->SetActive(false);
  AudioEnd->Play();
  co_await Wait(1);
  SetInstruction(VerdictOn(Score), 7, 0.3f);
  FinishCanvas->SetActive(true);
  Config::MyAirplaneMaps->audioWin->Play();
  co_await Wait(1.5f);
  Config::MyAirplaneMaps->audioStarTampon->Play();
}

void ShootingTraining::OnClickResultClose() {
  PlayClick();
  Config::MyManageDialog->OnClickShootingTraining(false);
}

void ShootingTraining::KillSession(bool fromInit) {
  // Also stops a count-in that would otherwise start the session later. It must come before the
  // music's fade-in below, which is a routine of this object too.
  StopAllRoutines();
  Config::MyControl->CanvasAllControl->SetActive(true);
  StopInstruction();
  FinishCanvas->SetActive(false);
  ShootingTrainUI->SetActive(false);
  SetRunning(false);
  ResetTargets();
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  if (fromInit) return;
  if (maps.AudioMusic->IsPlaying()) {
    // A session that ends at once has cut the music's fade short.
    maps.AudioMusic->Volume = maps.AudioMusicVolume;
  } else {
    StartRoutine(Utils::AudioFadeIn(maps.AudioMusic, 2, maps.AudioMusicVolume));
  }
}

}  // namespace game
