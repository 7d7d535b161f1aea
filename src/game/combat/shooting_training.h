#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/material.h"
#include "game/core/instructor.h"

namespace game {

class ShootingTraining;

/// A pop-up target. Its plate rolls down about its own forward axis, along which it may also slide.
class ShootingTrainingTarget : public Component {
 public:
  Ref<Node> Target;  // the plate
  bool IsMoving = false, IsRotate = false;
  float XSpeed = 1;   // metres or degrees per second
  float XMoving = 5;  // as far as this to either side
  bool IsAlive = false;

  void SetShootCollision();
  /// Turns it down, or raises it.
  void SetDeath(bool yes);
  void SetActive(bool active) { SetDeath(!active); }
  void SessionStart();

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine Roll(bool down);

  Ref<ShootingTraining> MyManager;
  RoutineHandle rolling;
  float roll = 0;  // degrees
  float CurrentMoving = 0;
  int sens = 1;
};

/// The shooting range: timed sessions, and the best score.
class ShootingTraining : public Instructor {
 public:
  static constexpr const char* BestScoreKey = "shootingtrainng-bestscore";

  float TimeSessionConfig = 25;  // seconds
  int NbTargetActive = 3;
  Ref<MeshView> HideObj;  // the booth's glass
  MaterialPtr GlassOn, GlassOff;
  Ref<SoundSource> AudioStart, AudioEnd, AudioMetal;
  std::vector<Sound> MetalImpact;
  Ref<Node> ShootingTrainUI;
  Ref<Label> TimeleftText, NbSucessShootText, NbMissShootText;
  Ref<Node> FinishCanvas;
  Ref<Label> ResultKills, ResultMiss, ResultRatio, ResultBestScore, ResultScore;

  bool ActiveSession = false;
  float TimeSession = 0;
  int TouchTarget = 0, MissTarget = 0, Score = 0;
  int Bestscore = 0;  // before this session
  std::vector<Ref<ShootingTrainingTarget>> AllTargets, CurrentTargets;

  static int ScoreOf(int hits, int misses);

  void StartSession();
  void KillSession(bool fromInit);
  void OnClickResultClose();
  void SetTouchTarget(ShootingTrainingTarget& target);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void LowerTargets();
  void ResetTargets();
  void ChooseTargets(Ref<ShootingTrainingTarget> last);
  void SetRunning(bool yes);
  void ShowCounters();
  void EndSession();
  Routine CountIn();
  Routine ShowResults();
};

}  // namespace game
