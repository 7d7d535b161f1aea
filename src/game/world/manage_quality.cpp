/*
 * Picks a graphics level for the device and spreads it over the renderer, terrain, cameras,
 * traffic and the shared Config distances. OnCreate settles the level and fills tables with one
 * value each for Low, Medium and High; SetQuality later looks up the entries for the current
 * level. The tables therefore have to be filled, and Config::Quality set, before SetQuality runs.
 * Trees and grass follow a few frames later in DelayedChanges, and SetCamerasSettings works out
 * the cull distances again for the way the player is moving.
 */
#include "game/world/manage_quality.h"

#include <regex>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/scene/resources.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "game/core/airplane_maps.h"
#include "game/core/layers.h"
#include "game/core/manage_dialog.h"
#include "game/core/utils.h"
#include "game/menus/canvas_fitting.h"
#include "game/world/scene_search.h"
#include "game/world/weather_change.h"
#include "packages/traffic/spawner.h"

namespace game {
namespace {

using Control = Config::PlayerControlEnum;
using Utils::QualityToV3;

constexpr int SlowestGoodProcessor = 1800;  // MHz
constexpr float GroundReach = 0.4f;         // share of the two long cull distances that is enough from the ground
constexpr float IndoorFarClip = 95;

// What the renderer may spend, by level.
constexpr Vec3 ShadowResolutions{0, 2048, 4096}, ShadowDistances{0, 90, 160}, Samples{1, 4, 4}, Lights{2, 4, 4};
constexpr Vec3 DetailScales{0.55f, 1, 1.7f}, Lines{900, 1080, 1080};
// Medium keeps the shadows of what stands still in a second map, which saves it a tenth of a frame; High already
// reaches its frame rate, and a second map at its resolution would cost 32 MB.
constexpr Vec3 KeptShadows{0, 1, 0};

bool SupportsInstancing(const DeviceFacts& device) {
  // The pattern finds model numbers from 300 to 399, with or without "(TM)" before them: 330
  // matches, 530 does not. It is static so that the expression is built only once.
  static const std::regex faulty(R"(adreno\s+\(?(TM)?\)?\s*3\d{2}\b)", std::regex::icase);
  return !std::regex_search(device.GraphicsName, faulty) && device.GraphicsTier >= 2 && device.SupportsInstancing;
}

bool IsAboveLow() { return Config::Quality >= QualityEnum::Medium; }

void DebugLog(std::string_view text) {
  if (Config::DEBUG) Log::Info(text);
}

/// The first launch's test: a slow processor, little memory or a graphics device that is the weakest of all.
bool IsWeakDevice() {
  const int megahertz = Device().ProcessorMhz;
  // A speed of 0 is not taken as slow. A reading of 1799 makes the device weak, 1800 does not.
  return Config::IsLowMemoryDevice() || (megahertz > 0 && megahertz < SlowestGoodProcessor) ||
         !SupportsInstancing(Device());
}

bool IsFirstLaunch() { return Preferences::GetInt("FirstLaunchQuality") == 0; }

}  // namespace

// Applies the same rule as ChooseLevel but stores nothing, so asking does not use up the first
// launch.
QualityEnum ManageQuality::StartingLevel() {
  if (Config::IsLowMemoryDevice() || (IsFirstLaunch() && IsWeakDevice())) return QualityEnum::Low;
  return Config::Quality;
}

// Reads only the constant tables above, so it does not depend on FillTables. Medium, for instance,
// gives shadow maps of 2048 out to 90, a second map for still shadows, 4 samples and 1080 lines.
void ManageQuality::ApplyRenderQuality(QualityEnum level) {
  const auto of = [level](Vec3 table) { return QualityToV3(table, level); };
  RenderQuality& quality = RenderQuality::Current();
  quality.ShadowResolution = static_cast<int>(of(ShadowResolutions));
  quality.ShadowDistance = of(ShadowDistances);
  quality.KeepsStillShadows = of(KeptShadows) > 0;
  quality.Samples = static_cast<int>(of(Samples));
  quality.MaxLights = static_cast<int>(of(Lights));
  quality.DetailScale = of(DetailScales);
  quality.MaxHeight = static_cast<int>(of(Lines));
}

void ManageQuality::OnCreate() {
  Config::MyQuality = this;
  deviceSupportsInstancing = SupportsInstancing(Device());
  Config::lowMemoryDevice = Config::IsLowMemoryDevice();
  // The order matters here: ChooseLevel reads the memory flag set just above, and SpareMemory
  // halves tables that FillTables would otherwise overwrite.
  ChooseLevel();
  FillTables();
  // Counted before SpareMemory removes the vegetation.
  nbTrees = mainTerrain->TreeCount();
  RenderQuality::Current().TextureMipLimit = Config::lowMemoryDevice ? 1 : 0;
  RenderQuality::Current().Anisotropic = !Config::lowMemoryDevice;
  if (Config::lowMemoryDevice) SpareMemory();
}

void ManageQuality::ChooseLevel() {
  bool forceLow = Config::lowMemoryDevice;
  if (IsFirstLaunch()) {
    // Stored at once, so the processor and graphics tests decide the level a single time. Later
    // launches keep the level that was set, except on low-memory devices, which are put back to
    // Low at each start.
    Preferences::SetInt("FirstLaunchQuality", 1);
    forceLow = forceLow || IsWeakDevice();
    if (forceLow) DebugLog("FORCE GRAPHIC TIER 1");
  }
  if (!forceLow) return;
  Config::Quality = QualityEnum::Low;
  Preferences::SetInt("quality", static_cast<int>(QualityEnum::Low));
}

void ManageQuality::FillTables() {
  CameraDistance_C = {4100, 4200, 5000};
  PixelError_C = {100, 50, 1};
  BaseMap_C = {1000, 2500, 5000};
  CameraCullingSmall_C = {85, 100, 160};
  CameraCullingMedium_C = {250, 400, 800};
  CameraCullingLarge_C = {1200, 1400, 2500};
  CameraCullingExtra_C = {2500, 2700, 4000};
  GrassDistance_C = {0, 80, 130};
  ObjectDistance_C = {700, 800, 1100};
  WeatherDome_C = {0.47f, 0.54f, 0.54f};
  // A 59.94 Hz screen gives 59, a 240 Hz one is held to 144, and a reading below 30 gives 30.
  Fps_C = {30, 50, Clamp(std::trunc(Device().RefreshRate), 30, 144)};
  FTSdistImposter_C = {20, 20, 30};
}

void ManageQuality::SpareMemory() {
  // Dividing a table halves all three of its levels: at Low the camera distance drops from 4100 to
  // 2050 and the small cull distance from 85 to 42.5. The large and extra cull tables keep their
  // values.
  for (Vec3* table : {&CameraDistance_C, &BaseMap_C, &CameraCullingSmall_C, &CameraCullingMedium_C, &WeatherDome_C})
    *table /= 2;
  mainTerrain->RemoveVegetation();
  Assets::ReleaseUnused();
}

void ManageQuality::OnStart() {
  if (!TrafficCars) TrafficCars = Node::FindInScene("TrafficContainerCar");
  if (!TrafficPedestrian) TrafficPedestrian = Node::FindInScene("TrafficContainerPesdestrian");
  // Turns the stored level into the 0, 0.5 or 1 that SetQuality takes.
  SetQuality(QualityToV3({0, 0.5f, 1}), true, false);
}

// The level argument only decides the warning, the hidden objects and the water. All other values
// follow Config::Quality, so a caller has to change that first.
void ManageQuality::SetQuality(float level, bool isInitialSet, bool confirm) {
  // Without confirmation, a low-memory device gets the dialog and nothing is changed. The call
  // from OnStart passes, because ChooseLevel has already forced Low there and the level is 0.
  if (!confirm && Config::lowMemoryDevice && level > 0)
    return Config::MyManageDialog->showLowMemoryWarning(true, level);
  DebugLog(Format("画质：{}", level));
  CameraDistance = QualityToV3(CameraDistance_C);
  Config::LargeDistance = QualityToV3(CameraCullingLarge_C);
  Config::ExtraDistance = QualityToV3(CameraCullingExtra_C);
  Config::MediumDistance = QualityToV3(CameraCullingMedium_C);
  Config::ObjectDistance = QualityToV3(ObjectDistance_C);
  GrassDistance = QualityToV3(GrassDistance_C);
  if (WeatherDome) WeatherDome->SetLocalScale(Vec3::One * QualityToV3(WeatherDome_C));
  Screen::SetTargetFrameRate(FloorToInt(QualityToV3(Fps_C)));
  ApplyRenderQuality(Config::Quality);
  ApplyTerrain(isInitialSet);
  SetITSPedestrian(true);
  SetAllActive(HideObjects, level != 0);
  ApplyWater(level != 0);
  // Has to come after CameraDistance is set above, since PushToCameras uses it as the far clip.
  SetCamerasSettings(false);
  ChangeResolution(QualityToV3(Lines));
  StartRoutine(DelayedChanges(isInitialSet));
}

void ManageQuality::ApplyTerrain(bool isInitialSet) {
  Terrain& terrain = *mainTerrain;
  terrain.DrawInstanced = deviceSupportsInstancing;
  terrain.PixelError = QualityToV3(PixelError_C);
  terrain.BaseMapDistance = QualityToV3(BaseMap_C);
  // At the first setting trees stay off until DelayedChanges turns them on, which it does not do
  // on a low-memory device.
  if (isInitialSet) {
    terrain.DrawTreesAndFoliage = false;
    terrain.TreeDistance = terrain.DetailDistance = 0;
    DebugLog("Tree rendering temp disabled");
  }
  terrain.TreeBillboardDistance = 20;
  terrain.TreeCrossFadeLength = 15;
}

void ManageQuality::ApplyWater(bool detailed) {
  if (!Config::MyAirplaneMaps) return;
  for (const auto& view : Config::MyAirplaneMaps->WaterContainer->GetAllInChildren<MeshView>()) {
    view->SetMaterial(detailed ? WaterHD : WaterSD);
  }
}

// Spreads the vegetation over several frames. At the first setting trees are enabled after 1
// frame, get their distance after 11 and grass comes after 12; later changes take 1, 2 and 3
// frames.
Routine ManageQuality::DelayedChanges(bool isInitialSet) {
  co_await NextFrame();
  if (!Config::lowMemoryDevice) {
    mainTerrain->DrawTreesAndFoliage = true;
    DebugLog("Tree rendering enabled");
  }
  co_await WaitFrames(isInitialSet ? 10 : 1);
  mainTerrain->TreeDistance = Config::LargeDistance;
  co_await NextFrame();
  SetGrass(!Config::lowMemoryDevice);
}

void ManageQuality::SetCamerasSettings(bool DebugForceOff) {
  const Control control = Config::PlayerControl;
  const bool seesFar = control == Control::Airplane || control == Control::Helicopter || control == Control::Boat;
  if (myWeather) myWeather->CloudsContainer->SetActive(seesFar && IsAboveLow());
  // On the ground at High, the large cull distance is 2500 * 0.4 = 1000 and the extra one 1600;
  // from an aircraft or a boat they stay 2500 and 4000. Config::LargeDistance is not shortened by
  // this.
  const float reach = seesFar || DebugForceOff ? 1 : GroundReach;
  // All four distances start again from the tables, so a factor given to SetCameraCullingSmall or
  // its siblings lasts only until the next call of this method.
  CameraCullingSmall = QualityToV3(CameraCullingSmall_C);
  CameraCullingMedium = QualityToV3(CameraCullingMedium_C);
  CameraCullingLarge = QualityToV3(CameraCullingLarge_C) * reach;
  CameraCullingExtra = QualityToV3(CameraCullingExtra_C) * reach;
  PushToCameras();
}

void ManageQuality::PushToCameras() {
  const bool indoors = Config::MyAirplaneMaps && Config::MyAirplaneMaps->IsInHeadquarters();
  for (const Ref<Camera>& camera : allCamera) {
    if (!camera) continue;
    // Cleared first, so that only the four layers below carry a distance.
    camera->LayerCullDistances = {};
    camera->LayerCullDistances[SmallLayer] = CameraCullingSmall;
    camera->LayerCullDistances[MediumLayer] = CameraCullingMedium;
    camera->LayerCullDistances[LargeLayer] = CameraCullingLarge;
    camera->LayerCullDistances[ExtraLayer] = CameraCullingExtra;
    camera->LayerCullSpherical = true;
    // Indoors the short clip replaces the level's camera distance, while the layer distances stay
    // as they are.
    camera->FarClip = indoors ? IndoorFarClip : CameraDistance;
  }
}

void ManageQuality::SetCameraCullingSmall(float factor) {
  // The factor multiplies the table's value and not the current one, so repeated calls do not add
  // up: 0.5 twice at Medium gives 50 both times.
  CameraCullingSmall = QualityToV3(CameraCullingSmall_C) * factor;
  PushToCameras();
}

void ManageQuality::SetCameraCullingMedium(float factor) {
  CameraCullingMedium = QualityToV3(CameraCullingMedium_C) * factor;
  PushToCameras();
}

void ManageQuality::SetCameraCullingLarge(float factor) {
  // The factor takes the place of the ground reach. At Medium a factor of 1 gives 1400 even on
  // foot, where SetCamerasSettings had set 560.
  CameraCullingLarge = QualityToV3(CameraCullingLarge_C) * factor;
  PushToCameras();
}

void ManageQuality::SetCameraCullingExtra(float factor) {
  CameraCullingExtra = QualityToV3(CameraCullingExtra_C) * factor;
  PushToCameras();
}

void ManageQuality::SetITS(bool yes) {
  // Without the car container, the pedestrians are left as they are too.
  if (!TrafficCars) return;
  if (TrafficCarsSpawner) TrafficCarsSpawner->SetActive(yes);
  TrafficCars->SetActive(yes);
  SetITSPedestrian(yes);
}

void ManageQuality::SetITSPedestrian(bool yes) {
  if (!TrafficPedestrian) return;
  // At Low, pedestrians stay off whatever is asked.
  TrafficPedestrian->SetActive(yes && IsAboveLow());
  if (TrafficPedestrianSpawner) TrafficPedestrianSpawner->SetActive(yes && IsAboveLow());
}

void ManageQuality::SetGrass(bool yes) {
  // GrassDistance is 0 at Low, so the density is 0 there even when grass is asked for.
  mainTerrain->DetailDensity = yes && GrassDistance > 0 ? 0.5f : 0;
  mainTerrain->DetailDistance = GrassDistance;
}

void ManageQuality::SetFTSParameters() {
  if (!myFTS || !myFTSP) return;
  // The spawners are loaded after the traffic may have been switched off.
  if (!TrafficCarsSpawner && TrafficCars && TrafficPedestrian) {
    TrafficCarsSpawner = myFTS->Object().SetActive(TrafficCars->IsActiveSelf());
    TrafficPedestrianSpawner = myFTSP->Object().SetActive(TrafficPedestrian->IsActiveSelf());
  }
  myFTS->CloseRange = QualityToV3(FTSdistImposter_C);
  // The counts and ranges below depend on how the player moves, so they keep their values while
  // there is no control.
  if (Config::PlayerControl == Control::None) return;
  // A boat counts as ground traffic here, although SetCamerasSettings lets it see as far as an
  // aircraft.
  const bool flying = Config::PlayerControl == Control::Airplane || Config::PlayerControl == Control::Helicopter;
  myFTS->Count = flying ? 16 : 10;
  myFTS->MaxDistance = flying ? 350 : 170;
  myFTSP->Count = 10;
  myFTSP->MaxDistance = flying ? 350 : 100;
  myFTS->Offset = myFTSP->Offset = flying ? 40 : 20;
}

void ManageQuality::ChangeResolution(float targetHeight) {
  RenderQuality::Current().MaxHeight = std::max(static_cast<int>(targetHeight), 1);
  // The canvases are refitted because the render height they are shown with may have changed.
  for (const auto& fitter : AllInScene<CanvasManagerSize>()) {
    fitter->StartRoutine(fitter->Refresh());
  }
}

}  // namespace game
