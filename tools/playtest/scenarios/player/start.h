/*
 * Gives the officer and combat scenarios their start in the world and their shared check on
 * measured numbers. The accessors read the game's global pointers at each call, so a world has to
 * be entered before they are used.
 */
#pragma once

#include "content/map/places.h"
#include "engine/storage/preferences.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

// What the scenarios of the officer and of combat share.
namespace playtest {

using content::At;
using content::Place;

inline Character& Officer() { return *Config::MyCharacter; }
inline GunsManager& Weapons() { return *Config::MyGunsManager; }
inline ControlManager& Controls() { return *Config::MyControl; }

/// Enters the world, with the officer standing there.
inline void StartAt(Play& play, const Anchor& anchor) {
  EnterWorld(play);
  PlaceOfficer(play, Node::Create("Start").SetPose({anchor.Position + Vec3::Up * 0.05f, anchor.Rotation()}));
}

inline void ExpectNear(Play& play, float value, float wanted, float tolerance, std::string_view what) {
  // The tolerance itself still passes: 15 wanted within 0.5 accepts 14.5 to 15.5.
  play.Expect(Abs(value - wanted) <= tolerance, Format("{} to be {}, not {}", what, wanted, value));
}

}  // namespace playtest
