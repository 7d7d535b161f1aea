/*
 * Guides a visit to the headquarters. StartMe resets the canvases and markers and lets GuideVisit
 * choose the help from the stored visit count; afterwards the area methods give each tip once and
 * point the way onward. Messages go through SetInstruction, so a new one drops the timed steps
 * that are still waiting. SceneInterraction stands apart and changes the scene when the walking
 * player enters its trigger.
 */
#include "game/player/police_department_scene.h"

#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/combat/shooting_training.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/manage_dialog.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"

namespace game {
namespace {

constexpr const char* VisitsKey = "police-tuto";
constexpr const char* ShootTipsKey = "police-shoot";
// Counts 0 to 3 are guided. The fourth guided visit stores 4, and from then on the count is no
// longer written.
constexpr int GuidedVisits = 4, MostShootTips = 3;
constexpr float DoorLockTime = 3;  // seconds

void StoreCount(const char* key, int count) {
  Preferences::SetInt(key, count);
  Preferences::Save();
}

}  // namespace

void PoliceDepartmentScene::StartMe() {
  FirstLaunch = Preferences::GetInt(VisitsKey);
  ShowCanvasAll(true);
  ShowCanvasButtons(true);
  for (const Ref<Node>& node : {CanvasExitConfirmation, TutoArrowWeapon, TutoArrowExit, TipsExitGO})
    node->SetActive(false);
  FadeOut->Tint = Color::White.WithAlpha(0);
  GuideVisit();

  AirplaneMaps& maps = *Config::MyAirplaneMaps;
  Config::MyShootingTraining->KillSession(true);
  maps.AudioMusic->Seek(Config::AudioTime);
  StartRoutine(Utils::AudioFadeIn(maps.AudioMusic, 2, maps.AudioMusicVolume));
  SafeAreaShoot = false;
  Config::MyGunsManager->RefillGrenade();
  if (maps.PoliceStationDirectShowItem == 1) CallAfter(0.5f, &PoliceDepartmentScene::OnClickGunsStart);
  if (maps.PoliceStationDirectShowItem == 2) CallAfter(0.5f, &PoliceDepartmentScene::OnClickAvatarStart);
}

void PoliceDepartmentScene::GuideVisit() {
  // Count 0 turns on CloseDoorsGO and TutoArrowChange, 1 TutoMission, 2 and 3 TutoMiniMission;
  // from 4 on all of them stay off.
  const bool first = FirstLaunch == 0, guided = FirstLaunch < GuidedVisits;
  TipsVestiaireGO->SetActive(guided);
  TipsGunsGO->SetActive(guided);
  TipsMissionsGO->SetActive(guided && !first);
  CloseDoorsGO->SetActive(first);
  TutoArrowChange->SetActive(first);
  TutoMission->SetActive(FirstLaunch == 1);
  TutoMiniMission->SetActive(guided && FirstLaunch > 1);
  if (!guided) return;
  // Only the stored count rises. FirstLaunch keeps its value, because TipsExit still compares it
  // with 0 during the first visit.
  StoreCount(VisitsKey, FirstLaunch + 1);
  if (first) {
    StartRoutine(Welcome());
  } else {
    CallAfter(4, &PoliceDepartmentScene::ExitDelay);
  }
}

Routine PoliceDepartmentScene::Welcome() {
  // Starting at 1.5 and clamped to 1, the cover stays opaque for about 0.7 seconds (0.5 / 0.7),
  // then fades for about 1.4 (1 / 0.7).
  for (float cover = 1.5f; cover > 0; cover -= 0.7f * Clock::Delta()) {
    FadeOut->Tint.a = Clamp01(cover);
    // Repeated in each frame, so the controls stay hidden even if something else turns them on
    // during the fade.
    Config::MyControl->CanvasAllControl->SetActive(false);
    co_await NextFrame();
  }
  FadeOut->Tint.a = 0;
  co_await Wait(1);
  SetInstruction("你好，欢迎来到你作为<color=orange>猎人</color>的<color=lime>第一天</color>！ ", 0, 0.3f);
  co_await Wait(7);
  SetInstruction("在开始之前，请前往<color=lime>更改外观</color>。", 0, 0.3f);
  co_await Wait(3);
  Config::MyControl->CanvasAllControl->SetActive(true);
}

void PoliceDepartmentScene::OnFrame() {
  if (Config::PlayerControl == Config::PlayerControlEnum::Character) changecamonce = false;
  // The exchange runs only while control is None, so the message is stopped once; the flag is
  // rearmed when the officer walks again.
  if (Config::PlayerControl == Config::PlayerControlEnum::None && !std::exchange(changecamonce, true))
    StopInstruction();
}

void PoliceDepartmentScene::OnDisable() {
  CancelAllCalls();
  if (CanvasInstruction) StopInstruction();
}

void PoliceDepartmentScene::SetInstruction(const std::string& msg, float time, float delay) {
  // Otherwise an exit message queued by TipsExit could replace this newer one up to a second
  // later.
  CancelAllCalls();
  Instructor::SetInstruction(msg, time, delay);
}

void PoliceDepartmentScene::OnClickAvatar() {
  PlayClick();
  OnClickAvatarStart();
}

void PoliceDepartmentScene::OnClickGuns() {
  PlayClick();
  OnClickGunsStart();
}

void PoliceDepartmentScene::OnClickAvatarStart() {
  Config::MyManageDialog->OnClickAvatar(true);
  CanvasExitConfirmation->SetActive(false);
}

void PoliceDepartmentScene::OnClickGunsStart() {
  Config::MyManageDialog->OnClickGuns(true);
  CanvasExitConfirmation->SetActive(false);
}

void PoliceDepartmentScene::OnClickDebrief() {
  TutoMission->SetActive(false);
  TutoMiniMission->SetActive(false);
  PlayClick();
  Config::MyManageDialog->OnClickDebrief(true);
  CanvasExitConfirmation->SetActive(false);
}

void PoliceDepartmentScene::OnClickExit1() {
  PlayClick();
  CanvasExitConfirmation->SetActive(true);
}

void PoliceDepartmentScene::OnClickExit2(bool yes) {
  PlayClick();
  CanvasExitConfirmation->SetActive(false);
  if (yes) Config::MyAirplaneMaps->ChangeScene(AirplaneMaps::SceneStatusEnum::Freeflight);
}

void PoliceDepartmentScene::GiveTip(Node& marker, bool& given, const char* text) {
  // The inactive marker is tested first, so `given` stays false on visits without that tip;
  // TipsExit relies on these flags.
  if (!marker.IsActiveSelf() || std::exchange(given, true)) return;
  marker.SetActive(false);
  SetInstruction(text, 8, 1);
}

void PoliceDepartmentScene::TipsVestiaireEnter() {
  GiveTip(*TipsVestiaireGO, TipsVestiaireOK, "这里你可以<color=lime>更改外观</color>。");
}

void PoliceDepartmentScene::TipsGunsEnter() {
  GiveTip(*TipsGunsGO, TipsGunsOK, "在这里，你可以<color=lime>更改装备</color>，<color=orange>练习瞄准</color>。");
}

void PoliceDepartmentScene::TipsMissionsEnter() {
  GiveTip(*TipsMissionsGO, TipsMissionsOK,
          "在这里，你可以<color=orange>检查并启动</color>你的 <color=lime>任务</color>。");
}

void PoliceDepartmentScene::TipsExit() {
  StopInstruction();
  TutoArrowChange->SetActive(false);
  TutoArrowWeapon->SetActive(false);
  // After the changing-room tip alone the arrow leads to the weapons; with the gun tip given too,
  // it leads to the exit. Later visits stop here.
  if (!TipsVestiaireOK || FirstLaunch != 0) return;
  if (TipsGunsOK) {
    TutoArrowExit->SetActive(true);
    TipsExitGO->SetActive(true);
    CallAfter(1, &PoliceDepartmentScene::ExitInstructionDelay);
  } else {
    TutoArrowWeapon->SetActive(true);
    SetInstruction("太好了，现在去选择你的<color=lime>武器装备</color>。", 0, 0.3f);
  }
}

void PoliceDepartmentScene::ExitDelay() { TipsExitGO->SetActive(true); }

void PoliceDepartmentScene::ExitInstructionDelay() {
  SetInstruction("太好了，现在你可以<color=orange>开始游戏 </color>。 <color=lime>离开</color>猎屋。祝你好运！", 0,
                 0.3f);
}

void PoliceDepartmentScene::TipsDontShoot() {
  const int shown = Preferences::GetInt(ShootTipsKey);
  // A suppressed tip does not use up the count: stored values 0, 1 and 2 each allow one more
  // showing, over all visits.
  if (SafeAreaShoot || IsInstructing() || shown >= MostShootTips) return;
  SetInstruction("也许这不是一个练习用枪的地方", 8, 0.3f);
  StoreCount(ShootTipsKey, shown + 1);
}

void SceneInterraction::OnFrame() { countActive = Max(0, countActive - Clock::Delta()); }

void SceneInterraction::OnTriggerEnter(const Collider& other) {
  if (other.Layer() != PlayerBodyLayer || Config::PlayerControl != Config::PlayerControlEnum::Character ||
      countActive > 0)
    return;
  // Set before the scene change, so that another collider entering within three seconds cannot
  // start a second one.
  countActive = DoorLockTime;
  Config::MyAirplaneMaps->ChangeScene(ChangeSceneTo);
}

}  // namespace game
