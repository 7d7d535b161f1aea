#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/map_gui.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/utils.h"
#include "game/missions/mission_script.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/world/blinkers.h"

namespace game {
class BoatAI;
}

namespace driving {
class AiDriver;
}

/// The vocabulary of the mission scripts' sources.
namespace game::script {

using Control = Config::PlayerControlEnum;
using Flight = AircraftPhysics::StatusEnum;
using Stance = Character::StatusEnum;

inline constexpr float StoppedSpeed = 4;  // m/s below which an aircraft counts as stopped

inline AirplaneMaps& Maps() { return *Config::MyAirplaneMaps; }
inline ManageDialog& Dialogs() { return *Config::MyManageDialog; }
inline MissionGui& Hud() { return *Dialogs().myMissionGui; }
inline MapGui& Map() { return *Dialogs().myMap; }
inline ControlManager& Controls() { return *Config::MyControl; }
inline CameraMove& Cam() { return *Config::MyCamera; }
inline Character& Officer() { return *Config::MyCharacter; }
inline AircraftPhysics& Aircraft() { return *Controls().MyAircraft; }
inline HelicopterPhysics& Heli() { return *Controls().MyHeli; }
inline BoatPhysics& Boat() { return *Controls().MyBoat; }
inline Vec3 CameraPosition() { return Cam().Object().Position(); }
inline bool IsOnFoot() { return Config::PlayerControl == Control::Character; }
inline bool IsHeliDown() { return Controls().MyHeli && Heli().IsOnGround; }
inline bool IsStoppedOn(Flight surface) {
  return Controls().MyAircraft && Aircraft().Status == surface && Aircraft().Speed < StoppedSpeed;
}

/// One turn of a waiting loop.
inline Pause Poll() { return Wait(Config::ActiveWaitCoroutineHz); }
/// An instruction, for `seconds` or until the next.
inline void Say(const std::string& text, float seconds = 0) { Hud().SetInstruction(text, seconds, 0.3f); }

/// These skip what is missing.
void Show(Ref<Node> node, bool on = true);
inline void Hide(Ref<Node> node) { Show(node, false); }
void Blink(Ref<ClignoteMesh> marker, bool on);
void Silence(Ref<SoundSource> sound);
void Sustain(SoundSource& sound);
inline void ShowControls(bool on) { Show(Controls().CanvasAllControl, on); }
void SetSiren(bool on);
void StopVehicle();
void SetTraffic(bool on);

/// Shows a marker and makes it the destination, in place of `previous`.
void Lead(Ref<Node> marker, Ref<Node> previous = {});
std::string TimeLeftLine(float seconds);
/// "collected / total", which turns green with the first star.
std::string StarLine(int collected, int total);
/// Whether the player's vehicle is heading away from a point.
bool IsBehindPlayer(Vec3 point);
/// ±`size` on each axis.
Vec3 RandomSigns(Vec3 size);
/// Makes a node a heavy piece of wreckage, thrown up and to one side.
void Throw(Node& piece, float sideways, float upwards);

inline constexpr auto IsStanding = [](const auto& target) { return !target.isDead; };

/// The node of the nearest component that still exists and is `wanted`, if any.
template <class T, class Test>
Ref<Node> NearestOf(const std::vector<Ref<T>>& components, Test wanted, Vec3 from = CameraPosition(),
                    float (*measure)(Vec3, Vec3) = Distance) {
  Ref<Node> nearest;
  for (const Ref<T>& component : components) {
    if (!component || !wanted(*component)) continue;
    Node& node = component->Object();
    if (!nearest || measure(from, node.Position()) < measure(from, nearest->Position())) nearest = node;
  }
  return nearest;
}

// What Continue does after the win.
void StayInVehicle();
void RespawnNearby();
/// At the start of the mission with this `MissionOne::Id`, wherever it stands in the world's list.
void RespawnAtMission(int id);

/// Brings an AI car into play with its engine running, waiting for the word to go.
void LineUp(driving::AiDriver& car);
/// Lets the player drive, after a hold at the start.
void ReleaseCar();
/// Undoes what a driving mission has done to the player's car and its controls.
void GiveCarBack();

/// Shows one of the helicopter's action buttons, switched on or off.
void SetHeliAction(HeliActionEnum action, bool on);
void GiveHeliActionBack(const Component& script);
/// Shows the jump button in place of the clock.
void OfferJump();

/// Keeps the player's boat and the others still until `LaunchBoats`.
void MoorBoats(const std::vector<Ref<BoatAI>>& others);
void LaunchBoats(const std::vector<Ref<BoatAI>>& others);
void StrengthenBoat();
/// Holds the player's boat at the start, with an engine strong enough for the mission.
void HoldBoat();
/// Lets it go, and stays in slow motion until he opens the throttle.
Routine ReleaseBoatSlowly();

Routine UntilShotEnds();
Routine UntilWithin(float metres);
Routine UntilAircraftIs(Flight status);
Routine UntilOfficerIs(Stance status);
/// These show their hint for as long as they wait.
Routine UntilEngineRuns();
Routine UntilRotorRuns();
Routine UntilOnFoot();
Routine UntilAirborne(float thenWait);
Routine TeachTakeOff(Text startEngine, Text praise, Text takeOff);
/// With `gearFirst`, a raised gear must come down before the speed is watched.
Routine UntilLandingSpeed(bool gearFirst);
/// `thenWait` seconds after touching down, asks for the brake.
Routine BrakeAfterLanding(Flight surface, float thenWait, Text text, bool withHint);

}  // namespace game::script
