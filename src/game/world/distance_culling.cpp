/*
 * Switches scene nodes, halo sizes and camera layers according to how far away the camera is.
 * ManageObject runs timed passes over the listed markers and holds Config::refreshObjectQuality up
 * while a pass lasts. DisableOnDistance, DisableOnRenderer and RunwayLight watch that flag and do
 * their work only in frames where it is up, so the pause between passes spares them too.
 * DistanceObject and DistanceRunway markers are collected once at the manager's start, while
 * DistanceMedium adds and removes itself.
 */
#include "game/world/distance_culling.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/world/scene_search.h"

namespace game {
namespace {

Vec3 CameraPosition() { return Config::MyCamera->Object().Position(); }

}  // namespace

void DistanceMedium::OnCreate() {
  if (isDelaiDesactive) {
    StartRoutine(RegisterLater());
  } else {
    Register();
  }
}

Routine DistanceMedium::RegisterLater() {
  co_await WaitFrames(4);
  Register();
}

void DistanceMedium::Register() {
  // With no manager the marker is never listed, and no pass will switch its node.
  if (Config::MyManageObject) Config::MyManageObject->allMedium.push_back(this);
}

void DistanceMedium::OnDestroy() {
  if (!Config::MyManageObject) return;
  // Entries whose marker is already gone are swept out along with this one.
  std::erase_if(Config::MyManageObject->allMedium,
                [&](const Ref<DistanceMedium>& entry) { return !entry || entry == this; });
}

void ManageObject::OnCreate() {
  Config::MyManageObject = this;
  // The last world may have been left in the middle of a pass.
  Config::refreshObjectQuality = false;
  // A count of zero lets the first late frame start a pass without waiting.
  Config::refreshObjectQualityCount = 0;
}

void ManageObject::OnStart() {
  if (!player) player = Config::MyCamera->Object();
  allObjects = AllInScene<DistanceObject>();
  allRunway = AllInScene<DistanceRunway>();
}

void ManageObject::OnLateFrame() {
  // Only one pass runs at a time, because the flag stays up until Pass lowers it.
  if (Config::refreshObjectQuality) return;
  if (Config::refreshObjectQualityCount <= 0 || Config::refreshObjectsForceFullRefresh) {
    Config::refreshObjectQuality = true;
    StartRoutine(Pass());
  } else {
    Config::refreshObjectQualityCount -= Clock::Delta();
  }
}

Routine ManageObject::Pass() {
  const int firstFrame = Clock::FrameCount();
  // Remembered so that the end of the pass can tell a request it began with from one raised while
  // it waited.
  const bool isFull = Config::refreshObjectsForceFullRefresh;
  // The pass walks a copy, as objects come and go while it waits.
  std::vector<std::pair<Ref<Component>, const float*>> entries;
  // The entries point at the Config distances instead of copying them, so a change of quality in
  // mid-pass applies to the nodes still to be visited.
  for (const auto& marker : allObjects) entries.emplace_back(marker, &Config::ObjectDistance);
  for (const auto& marker : allRunway) entries.emplace_back(marker, &Config::LargeDistance);
  for (const auto& marker : allMedium) entries.emplace_back(marker, &Config::MediumDistance);

  int visited = 0;
  for (const auto& entry : entries) {
    if (entry.first) {
      Node& object = entry.first->Object();
      const bool near = Utils::DistanceFast(object.Position(), player->Position()) <= *entry.second;
      if (object.IsActiveSelf() != near) object.SetActive(near);
    }
    // With 5 per frame, 12 entries are spread over three frames, with waits after the 5th and the
    // 10th. A forced refresh runs through the rest without waiting.
    if (++visited % objectsToProcessPerFrame == 0 && !Config::refreshObjectsForceFullRefresh) co_await NextFrame();
  }

  // If the request came after the 5th of 12 entries, the first five may have been judged by old
  // distances. The request is then kept and the count set to 0, so another pass follows at once,
  // this time full from its start.
  const bool fullPassOwed = Config::refreshObjectsForceFullRefresh && !isFull;
  Config::refreshObjectsForceFullRefresh = fullPassOwed;
  Config::refreshObjectQualityCount = fullPassOwed ? 0 : refreshObjectQualityHZ;
  // The spawn points watch for a pass, and would miss one that began and ended in the same call.
  if (Clock::FrameCount() == firstFrame) co_await NextFrame();
  Config::refreshObjectQuality = false;
}

void DisableOnDistance::Measure() {
  distanceCur = Utils::DistanceFastXY(Object().Position().XY(), CameraPosition().XY());
}

void DisableOnDistance::OnStart() {
  Measure();
  // The nodes are set here whatever their state in the scene, because OnFrame touches them only
  // when IsVisible changes.
  IsVisible = distanceCur < distanceMax;
  SetAllActive(ToDisable, IsVisible);
}

void DisableOnDistance::OnFrame() {
  if (!Config::refreshObjectQuality) return;
  Measure();
  // At exactly distanceMax neither state changes: a shown group stays shown and a hidden one stays
  // hidden.
  if (IsVisible ? distanceCur <= distanceMax : distanceCur >= distanceMax) return;
  IsVisible = !IsVisible;
  SetAllActive(ToDisable, IsVisible);
}

void DisableOnRenderer::OnStart() {
  IsVisible = MainRenderer->IsVisible();
  SetAllActive(ToDisable, IsVisible);
}

void DisableOnRenderer::OnFrame() {
  if (!Config::refreshObjectQuality || MainRenderer->IsVisible() == IsVisible) return;
  IsVisible = !IsVisible;
  SetAllActive(ToDisable, IsVisible);
}

void HaloOne::OnCreate() { thisLight = Object().Get<Light>(); }

void HaloOne::SetSize(float range) {
  if (thisLight) thisLight->Range = range;
}

void RunwayLight::OnCreate() { allLight = Object().GetAllInChildren<HaloOne>(); }

void RunwayLight::OnLateFrame() {
  constexpr float GrowsFrom = 200, NearRange = 12, FarRange = 55;
  if (!Config::refreshObjectQuality) return;
  // With the default MaxDistance of 1200, 200 away gives 0, 800 gives 0.5 and a range of 33.5, and
  // 1400 or more gives 1 and the full 55.
  dist = Clamp01((Utils::DistanceFast(Object().Position(), CameraPosition()) - GrowsFrom) / MaxDistance);
  for (const Ref<HaloOne>& halo : allLight) halo->SetSize(Lerp(NearRange, FarRange, dist));
}

void BillboardOne::SetState(State state) {
  // The initial -1 equals no state, so the first call gets through and sets both nodes.
  if (std::exchange(currentState, state) == state) return;
  theMesh->SetActive(state == Model);
  theBB->SetActive(state == StandIn);
}

void CameraCulling::OnStart() {
  auto& distances = Camera::Main()->LayerCullDistances;
  distances = {};
  distances[SmallLayer] = 100;
  distances[MediumLayer] = 200;
  distances[LargeLayer] = 400;
}

void CullingLayerTest::OnStart() {
  Camera& camera = *Camera::Main();
  camera.LayerCullDistances = {};
  camera.LayerCullDistances[GroundLayer] = 1000;
  camera.LayerCullSpherical = true;
}

void RuntimeBatch::AddChildObjsToArray() {
  // Cleared first, so that a second call does not list the objects twice.
  objectsToRuntimeBatch.clear();
  for (const auto& view : Object().GetAllInChildren<MeshView>()) objectsToRuntimeBatch.push_back(view->Object());
}

}  // namespace game
