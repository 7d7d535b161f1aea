#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/ui/sprite.h"
#include "game/core/instructor.h"

namespace game {

class HealthUI : public Component {
 public:
  Ref<Picture> IndicatorImage;  // the arrow towards the last shooter
  Ref<Frame> IndicatorRect;
  Ref<Picture> BloodFrame;
  Ref<Picture> HealtBar;
  Ref<Picture> ImpactImage;
  std::vector<Sprite> AllImpacts;
};

/// The officer's health, which bullets take and time gives back.
class HealthManager : public Instructor {
 public:
  static constexpr float FullHealth = 100;

  float Health = FullHealth;
  float RegenPerSec = 10;
  float DelayBeforeRegen = 1;                                 // seconds after an injury
  Color colorAlpha0{1, 1, 1, 0}, colorAlpha1{1, 1, 1, 0.7f};  // the blood frame at 80 points and at none
  Ref<SoundSource> audioBallImpact;
  std::vector<Sound> clipBallImpacts, clipVehicleImpacts;
  Ref<HealthUI> myHealthUI;
  float IndicatorCurrentAngle = 0;  // degrees, anticlockwise on the screen

  /// A zero `shootpos` shows no direction.
  void SetNewInjury(Vec3 shootpos, float damage);
  /// A flash and a crash, without any harm.
  void SetNewImpact();
  void Reset();
  void ForceKill();

  void OnClickDebugBloodUI() { SetNewInjury({}, 10); }
  void OnClickDebugForceKill();
  void OnClickDebugShowTuto() { StartRoutine(ShowLowHealthTip()); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Regenerate();
  void ReactToWounds();
  void TurnIndicator();
  Routine ShowLowHealthTip();

  float DelayBeforeRegenTime = 0;
  Vec3 ShootPos;
  RoutineHandle IndicatorCo, ImpactCo;
  int TutoHealthCount = 0;
  float LastTimeTutoHealth = -120;
};

}  // namespace game
