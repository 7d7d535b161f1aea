/*
 * Lets a developer change the running game from a panel and from buttons drawn on the screen:
 * hiding parts of the world, tuning culling and resolution, adding coins and respawning at a
 * chosen mission. The panel keeps its mission number in preferences rather than in a field, so the
 * label, the step buttons and the spawn button read one value. Both ways of spawning first write
 * the wanted mission to the map object and then ask the mission manager to respawn, which must
 * stay in that order.
 */
#include "game/core/developer/debug_map.h"

#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/overlay.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/progress.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/services/drovix_core.h"
#include "game/services/store.h"
#include "game/world/manage_quality.h"
#include "game/world/weather_change.h"
#include "platform/application.h"

namespace game {
namespace {

// Mission 1 stands in until a number has been stored.
int StoredMission() { return Preferences::GetInt("DebugMission", 1); }

int MissionCount() { return static_cast<int>(Config::MyAirplaneMaps->AllMissions.size()); }

/// A respawn from under a screen or a call-out would leave them running.
bool CanRespawn() {
  // While roaming, the step is None and no current mission is needed. At any other step a mission
  // must be under way.
  return Config::IsPlayingOrReady() &&
         (Config::MissionStep == MissionStepEnum::None || Config::MyAirplaneMaps->CurrentMission);
}

}  // namespace

void DEBUGMAP::OnCreate() {
  // Set before the panel may switch itself off, so that turning debug mode on later can still find
  // it. The first panel keeps the place if another is created.
  if (!instance) instance = this;
  if (!Config::DEBUG) Object().SetActive(false);
}

void DEBUGMAP::OnStart() {
  ShowCulling();
  CameraTXT->Text = Fixed(Config::MyQuality->CameraDistance);
}

void DEBUGMAP::UpdateMe() {
  ResoTXT->Text = std::to_string(Screen::Height());
  MissionSpawn->Text = Format("Spawn\n{}", StoredMission());
}

void DEBUGMAP::ToogleDebug(bool on) {
  goALL->SetActive(on);
  UpdateMe();
}

// A button whose node is not assigned does nothing.
void DEBUGMAP::Flip(Ref<Node> node) {
  if (node) node->SetActive(!node->IsActiveSelf());
}

// Each part of the free flight scene is searched and flipped on its own, so parts that differ
// before the click still differ after it.
void DEBUGMAP::FlipMapPart(const std::string& name) {
  for (const Ref<Node>& part : Config::MyAirplaneMaps->FreeFlightScene)
    Flip(TransformDeepChildExtension::FindDeepChild(*part, name));
}

void DEBUGMAP::OnClickTRAFFIC() { Flip(Config::MyQuality->TrafficCars); }

void DEBUGMAP::OnClickUI() {
  Flip(goUI1);
  // Copies the new state instead of flipping, so the two halves agree afterwards even if they
  // differed before.
  goUI2->SetActive(goUI1->IsActiveSelf());
}

// Reads the values back from the quality object, so the labels show what it holds rather than what
// a slider sent.
void DEBUGMAP::ShowCulling() {
  const ManageQuality& quality = *Config::MyQuality;
  ExtraTXT->Text = Fixed(quality.CameraCullingExtra);
  LargeTXT->Text = Fixed(quality.CameraCullingLarge);
  MediumTXT->Text = Fixed(quality.CameraCullingMedium);
  SmallTXT->Text = Fixed(quality.CameraCullingSmall);
}

void DEBUGMAP::ValueChangeExtra(float factor) {
  Config::MyQuality->SetCameraCullingExtra(factor);
  ShowCulling();
}

void DEBUGMAP::ValueChangeLarge(float factor) {
  Config::MyQuality->SetCameraCullingLarge(factor);
  ShowCulling();
}

void DEBUGMAP::ValueChangeMedium(float factor) {
  Config::MyQuality->SetCameraCullingMedium(factor);
  ShowCulling();
}

void DEBUGMAP::ValueChangeSmall(float factor) {
  Config::MyQuality->SetCameraCullingSmall(factor);
  ShowCulling();
}

void DEBUGMAP::ValueChangeCameraFar(float distance) {
  for (const Ref<Camera>& camera : Config::MyQuality->allCamera) {
    if (camera) camera->FarClip = distance;
  }
  // The label takes the argument because CameraDistance, which OnStart showed, is not changed
  // here.
  CameraTXT->Text = Fixed(distance);
}

void DEBUGMAP::ValueChangeResolution() {
  Config::MyQuality->ChangeResolution(sliderRES->Value());
  // Capped at the screen's height: a slider at 1440 on a screen 1080 high shows 1080.
  ResoTXT->Text = Fixed(Min(sliderRES->Value(), Screen::Size().y));
}

void DEBUGMAP::ToogleShadows(bool on) { myWeather->SetShadows(on); }

void DEBUGMAP::TooglePostProcess(bool on) { Config::MyQuality->SetPostProcess(on); }

// The flag is passed inverted, so switching the toggle on sends false.
void DEBUGMAP::ToogleDistanceCullingCoef(bool on) { Config::MyQuality->SetCamerasSettings(!on); }

void DEBUGMAP::OnClickAddCoin() {
  Progress::AddCoins(5000);
  if (Config::MyManageDialog) Config::MyManageDialog->RefreshCoinUI();
}

void DEBUGMAP::StepMission(int by) {
  // Keeps the stored number between 1 and the mission count. With 40 missions, a step up from 40
  // stays at 40, and a step down from 1 stays at 1.
  Preferences::SetInt("DebugMission", ClampInt(Progress::SaturatedSum(StoredMission(), by), 1, MissionCount()));
  UpdateMe();
}

void DEBUGMAP::OnClickSpawn() {
  if (!CanRespawn()) return;
  // Clamped again, as the stored number may come from a map that had more missions.
  Config::MyAirplaneMaps->MissionMustRepawnSpecificMission = ClampInt(StoredMission(), 1, MissionCount());
  Config::myMissionManager->Respawn(Config::RespawnEnum::SpecificMission);
}

void DEBUGMAP::OnClickCameraDecroche() {
  if (Config::IsPlayingOrReady()) Config::MyCamera->DecrocheAndGo(Config::MyCamera->Object().Position(), {}, true);
}

void DEBUGMAP::OnClickNotif() {
  constexpr const char* Channel = "vehicles";
  // On Android a notification needs its channel to exist, so the channel is created first.
  DrovixCore::CreateNotificationChannel(Channel, "", "Vehicles", "New vehicles", true, true, true);
  DrovixCore::SendNotification(1, Channel, platform::Application().ProductName + " : New vehicle!",
                               "A new fantastic vehicle is available!", 3, "star", "app_icon", true);
}

void DEBUGMAP::OnClickRate() {
  if (RatingPopupManager::instance) RatingPopupManager::instance->ShowRatePrompt();
}

void DebugMission::OnFrame() {
  if (Config::PlayerControl != Config::PlayerControlEnum::Character || !CanRespawn()) return;
  // The row is laid out in tenths of the screen's width. On a 1920 by 1080 screen the pitch is
  // 192, so column 1 starts at x 192, is 172.8 wide and 76.8 high, and has its top at 1003.2.
  const float pitch = Screen::Size().x * 0.1f;
  const auto cell = [&](int column) {
    return Rect{pitch * column, Screen::Size().y - pitch * 0.4f, pitch * 0.9f, pitch * 0.4f};
  };
  // The number may run past either end here. SpawnAtMission brings it back into range.
  if (Overlay::Button(cell(1), "任务 -")) --nbmission;
  if (Overlay::Button(cell(2), "任务 +")) ++nbmission;
  Overlay::Text(cell(3), std::to_string(nbmission), 24, Align::Centre);
  if (Overlay::Button(cell(4), "SPAWN")) SpawnAtMission();
  if (Overlay::Button(cell(5), "RESET")) Preferences::DeleteAll();
  if (Overlay::Button(cell(6), "STAR+10")) Config::STARS += 10;
}

void DebugMission::SpawnAtMission() {
  constexpr int Highest = 30;
  // The lower of the two limits wins: 45 becomes 30 when there are 40 missions, and 12 when there
  // are 12. The result is written back, so the number on screen matches the mission spawned.
  nbmission = ClampInt(nbmission, 1, std::min(Highest, MissionCount()));
  Config::MyAirplaneMaps->MissionMustRepawnSpecificMission = nbmission;
  Config::myMissionManager->Respawn(Config::RespawnEnum::SpecificMission);
}

void Speed::OnFrame() {
  // Projects the velocity on the facing direction, so sideways drift adds nothing and reversing
  // reads negative. Facing (0, 0, 1) with velocity (3, 0, 4) gives 4. The node must carry a Body.
  speed = Dot(Object().Get<Body>()->Velocity(), Object().Forward());
  Overlay::Text({0, 0, Screen::Size().x * 0.1f, Screen::Size().y * 0.1f}, Format("Speed : {}", speed));
}

}  // namespace game
