#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/core/config.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class Terrain;
}  // namespace engine
namespace traffic {
class Spawner;
}

namespace game {

class WeatherChange;

/// Turns the graphics level into distances, terrain detail, frame rate and resolution, and switches the traffic.
class ManageQuality : public Component {
 public:
  Ref<Terrain> mainTerrain;
  Ref<WeatherChange> myWeather;
  std::vector<Ref<Camera>> allCamera;
  std::vector<Ref<Node>> HideObjects;  // shown above Low only
  Ref<Node> WeatherDome;
  MaterialPtr WaterHD, WaterSD;
  Ref<Node> TrafficCarsSpawner, TrafficPedestrianSpawner;
  Ref<Node> TrafficCars, TrafficPedestrian;
  Ref<traffic::Spawner> myFTS, myFTSP;  // the spawners of cars and of pedestrians
  bool deviceSupportsInstancing = true;
  int nbTrees = 0;

  // By level: x is Low, y Medium, z High.
  Vec3 CameraDistance_C, PixelError_C, BaseMap_C, CameraCullingSmall_C, CameraCullingMedium_C, CameraCullingLarge_C,
      CameraCullingExtra_C, GrassDistance_C, FTSdistImposter_C, ObjectDistance_C, WeatherDome_C, Fps_C;

  // In force, in metres.
  float CameraDistance = 4200;
  float CameraCullingSmall = 0, CameraCullingMedium = 0, CameraCullingLarge = 0, CameraCullingExtra = 0;
  float GrassDistance = 0;

  /// Applies `Config::Quality`, which the caller has set; `level` is the same as 0, 0.5 or 1.
  void SetQuality(float level, bool isInitialSet, bool confirm);
  void SetCamerasSettings(bool DebugForceOff);
  /// Road traffic, and pedestrians with it.
  void SetITS(bool yes);
  void SetITSPedestrian(bool yes);
  void SetGrass(bool yes);
  void SetFTSParameters();
  void ChangeResolution(float targetHeight);
  void SetCameraCullingSmall(float factor);
  void SetCameraCullingMedium(float factor);
  void SetCameraCullingLarge(float factor);
  void SetCameraCullingExtra(float factor);
  /// No level has post-processing.
  void SetPostProcess(bool) {}

  /// The level that a world would start at: the stored one, unless the device is too weak for it.
  static QualityEnum StartingLevel();
  /// What drawing may cost at a level; the menu, which has no manager, draws at the starting level.
  static void ApplyRenderQuality(QualityEnum level);

 private:
  void OnCreate() override;
  void OnStart() override;
  void ChooseLevel();
  void FillTables();
  void SpareMemory();
  void ApplyTerrain(bool isInitialSet);
  void ApplyWater(bool detailed);
  void PushToCameras();
  Routine DelayedChanges(bool isInitialSet);
};

}  // namespace game
