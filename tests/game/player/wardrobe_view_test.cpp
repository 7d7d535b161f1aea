#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/manage_dialog.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "game/player/avatar.h"
#include "game/player/police_department_scene.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

class WardrobeView : public OfficerStage {
 protected:
  WardrobeView() { Preferences::SetInt("police-tuto", 0); }
};

// The first visit's guide sends the officer into the changing room, and the outfit's button is pressed there: the view
// then swung round him through the lockers and the wall.
TEST_F(WardrobeView, StaysInTheChangingRoomWhereTheOutfitIsChosen) {
  EnterWorld();
  const Ref<PoliceDepartmentScene> interior = Config::MyAirplaneMaps->MyPoliceDepartmentScene;
  ASSERT_TRUE(interior) << "the first visit starts in the headquarters";
  const Pose rooms = interior->Object().WorldPose();
  for (const auto& [where, facing] :
       {std::pair{Vec3{-11, 0, 2.4f}, Vec3{0, 0, 1}}, {Vec3{-13, 0, 1}, Vec3{-1, 0, 0}}}) {
    Config::MyCharacter->ForcePositionRotation(rooms.ToWorld(where), rooms.Rotation * facing);
    Run(0.5f);
    Config::MyManageDialog->OnClickAvatar(true);
    Run(1.5f);
    const Camera& view = *AvatarManager::MyAvatarUI->myCamera;
    const Vec3 eye = view.Object().Position(), chest = Config::MyCharacter->Object().Position() + Vec3::Up * 1.1f;
    EXPECT_FALSE(Physics::Raycast(chest, eye - chest, Distance(chest, eye))) << where.x << " " << where.z;
    Config::MyManageDialog->OnClickAvatar(false);
    Run(0.5f);
  }
}

}  // namespace
}  // namespace game
