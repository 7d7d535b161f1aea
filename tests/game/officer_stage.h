#pragma once

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/game.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/scene_flow.h"
#include "game/player/officer/character.h"

namespace game {

/// The real world, loaded without the menu's buttons, with the officer standing in it and armed.
class OfficerStage : public testing::Test {
 protected:
  OfficerStage() {
    content::RegisterAll();
    game.emplace(GameOptions{.DataFolder = folder.Path()});
    Preferences::SetInt("consent_choice", 1);
    Preferences::SetInt("police-tuto", 9);
  }

  /// Starts at the menu, which makes what lasts from scene to scene, then loads the world and waits until the officer
  /// holds his first weapon.
  void EnterWorld() {
    Scenes::Load(content::FirstScene);
    game->Frame(1.f / 60);
    Scenes::Load(WorldScene);
    for (int frame = 0; frame < 600 && !Armed(); ++frame) game->Frame(1.f / 60);
    ASSERT_TRUE(Armed()) << "the officer never took his weapon";
  }
  void Run(float seconds) { game->Run(seconds); }
  static GunsManager& Weapons() { return *Config::MyGunsManager; }
  static bool Armed() {
    return Config::MyAirplaneMaps && Config::MyAirplaneMaps->hasSpawnedMapObjects() && Config::MyGunsManager &&
           Config::MyGunsManager->CurrentWeaponPhysics && !Config::MyGunsManager->isChangeWeapon;
  }

  Files::TemporaryFolder folder;
  std::optional<Game> game;
};

}  // namespace game
