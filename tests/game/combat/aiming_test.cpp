#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/game.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/scene_flow.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using Aim = GunsManager::AimEnum;

/// The world, with the officer on his feet and a pistol in his hand.
class Aiming : public testing::Test {
 protected:
  Aiming() {
    content::RegisterAll();
    Scenes::Load(content::FirstScene);
    game.Run(1);
    Scenes::Load(WorldScene);
    for (int frame = 0; frame < 600 && !(Config::MyCharacter && Config::MyGunsManager); ++frame) game.Frame();
    guns = Config::MyGunsManager;
    guns->SetWeapon(Config::WeaponEnum::Glock);
    game.Run(1);
  }

  Game game;
  Ref<GunsManager> guns;
};

TEST_F(Aiming, AWeaponRaisedByFiringLowersAndThenRestsWhateverTheStickDidMeanwhile) {
  ASSERT_TRUE(guns->CurrentWeaponPhysics);
  for (const bool touchStick : {false, true}) {
    guns->SetShoot(true);
    guns->SetShoot(false);
    ASSERT_EQ(guns->AimStatus, Aim::Aiming);
    game.Run(0.3f);
    if (touchStick) {
      guns->SetInputAim(Aim::Aiming);
      guns->SetInputAim(Aim::Aimed);
    }
    game.Run(1.2f);
    EXPECT_EQ(guns->AimStatus, Aim::Aimed) << touchStick;
    game.Run(3.5f);
    EXPECT_EQ(guns->AimStatus, Aim::None) << touchStick;
  }
}

}  // namespace
}  // namespace game
