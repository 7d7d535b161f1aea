/*
 * Keeps signs turned to a camera and, for some, scales them with distance so that they stay
 * readable from afar. Two classes share one helper for rotation and clamped size, and the others
 * only turn.
 */
#include "game/world/billboards.h"

#include "engine/render/camera.h"
#include "game/core/config.h"
#include "game/core/mission_one.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"

namespace game {
namespace {

void FaceGameCamera(Node& sign, float scale, Vec2 limits) {
  // With both limits at their default of 1 the distance has no effect on the size.
  sign.SetRotation(Config::MyCamera->Object().Rotation()).SetLocalScale(Vec3::One * Clamp(scale, limits.x, limits.y));
}

}  // namespace

void BillBoard::OnStart() { myMission = Object().GetInParents<MissionOne>(); }

void BillBoard::OnFrame() { FaceGameCamera(Object(), myMission->RealtimeDistance * CoefSize, ClampSize); }

void BillboardLook::OnFrame() {
  // Without a main camera the sign keeps its last rotation.
  if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void BillBoardTarget::OnLateFrame() {
  if (!Config::MyCamera) return;
  const float distance = Utils::DistanceFast(Object().Position(), Config::MyCamera->Object().Position());
  FaceGameCamera(Object(), distance * DistanceRatio, ClampSize);
}

void BillBoardY::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Param2Point bearing;
  bearing.calculParam(camera->Object().Position(), Object().Position(), camera->Object().Angles().y);
  // Only the vertical angle is replaced; any tilt of the sign survives.
  Object().SetAngles(Object().Angles().WithY(-bearing.angleXZ - OffsetY));
}

}  // namespace game
