#pragma once

#include "game/core/config.h"
#include "playtest/play.h"

namespace game {
class MissionOne;
class MissionScript;
class SpawnOne;
}  // namespace game

// The way from the menu into a vehicle or a mission, and out again.
namespace playtest {

/// Stores what a returning player has behind him: the consent and the visit to the headquarters.
void SkipFirstLaunch();
/// From the main menu into the world, once it has loaded.
void PressPlay(Play& play);
/// Launches the game as a returning player, and enters the world.
void EnterWorld(Play& play);
/// Arranges where the officer stands at a scenario's start.
void PlaceOfficer(Play& play, Node& at);

/// The parking spot nearest to a position.
SpawnOne& SpotAt(Vec3 position);
/// The button now showing that leads on into a vehicle or a mission, if there is one.
Ref<Node> WayIn(bool forMission);
/// Walks up to a spot's vehicle and gets in, by way of the chooser. `model` is an id of the catalogue, or 0 for the one
/// that the chooser offers.
void Board(Play& play, SpawnOne& spot, bool forMission = false, int model = 0);
void GetOut(Play& play);

/// Walks up to a mission's start, enters it and presses Go. Returns its running script.
MissionScript& BeginMission(Play& play, MissionOne& mission);
/// Leaves a result screen by one of its buttons, and through whatever the services put in the way.
void LeaveResult(Play& play, Button& way);
/// Waits for the win screen, and leaves it.
void ContinueAfterWin(Play& play);

}  // namespace playtest
