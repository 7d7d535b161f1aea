/*
 * Loads the real world once per test and drives GunsManager through its input calls, letting game
 * time run between them, to pin when an aimed weapon passes from Aiming to Aimed and at last to
 * None. The fixture leaves the guns manager ready with a Glock, and a table of cases then runs on
 * that one manager in sequence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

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
    // Ends as soon as both the character and the guns manager exist, since the next lines use the
    // manager; 600 frames bound the wait.
    for (int frame = 0; frame < 600 && !(Config::MyCharacter && Config::MyGunsManager); ++frame) game.Frame();
    guns = Config::MyGunsManager;
    guns->SetWeapon(Config::WeaponEnum::Glock);
    game.Run(1);
  }

  Game game;
  Ref<GunsManager> guns;
};

TEST_F(Aiming, ALoweredWeaponComesToRestThreeSecondsLaterWhateverTheStickDidMeanwhile) {
  ASSERT_TRUE(guns->CurrentWeaponPhysics);
  const auto fire = [&] {
    guns->SetShoot(true);
    guns->SetShoot(false);
  };
  const auto touchAndLetGo = [&] {
    guns->SetInputAim(Aim::Aiming);
    guns->SetInputAim(Aim::Aimed);
  };
  // What the player does, and how long after it the weapon is lowered.
  const std::tuple<const char*, std::function<void()>, std::function<void()>, float> cases[] = {
      {"fires without aiming", fire, [] {}, 1.2f},
      {"fires, then taps the aim stick while the weapon is up", fire, touchAndLetGo, 0},
      {"aims, changes weapon and then lets go of the stick", [&] { guns->SetInputAim(Aim::Aiming); },
       [&] {
         guns->SwitchWeapon();
         game.Run(1);
         guns->SetInputAim(Aim::Aimed);
       },
       0},
  };
  for (const auto& [what, begin, meanwhile, raised] : cases) {
    // The status must be Aiming at once, before a frame has run.
    begin();
    ASSERT_EQ(guns->AimStatus, Aim::Aiming) << what;
    game.Run(0.3f);
    meanwhile();
    game.Run(raised);
    EXPECT_EQ(guns->AimStatus, Aim::Aimed) << what;
    // In the first case the weapon is lowered by 0.3 + 1.2 = 1.5 s after the shot and at rest by
    // 4.7 s.
    game.Run(3.2f);
    EXPECT_EQ(guns->AimStatus, Aim::None) << what;
    game.Run(1);
  }
}

}  // namespace
}  // namespace game
