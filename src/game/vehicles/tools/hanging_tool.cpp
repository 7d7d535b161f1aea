/*
 * Pins the top link of a hanging chain to the helicopter's attach point, until the run ends and
 * that link turns dynamic.
 */
#include "game/vehicles/tools/hanging_tool.h"

#include "engine/physics/body.h"
#include "game/player/control_manager.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {

void HangingTool::FollowHelicopter() {
  if (Config::Step == GameStepEnum::Won || Config::Step == GameStepEnum::Lost) {
    firstJoin->Get<Body>()->SetKinematic(false);
    return;
  }
  const Ref<HelicopterPhysics> helicopter = Config::MyControl->MyHeli;
  if (!helicopter) return;
  const Pose attach = helicopter->LadderPos->WorldPose();
  // The first call that finds a helicopter moves the shared parent there, so the chain isn't
  // dragged across the scene.
  if (std::exchange(firstUpdate, false)) Object().Parent()->SetPosition(attach.Position);
  firstJoin->SetPose({attach.Position + Vec3::Up * 0.5f, attach.Rotation});
}

}  // namespace game
