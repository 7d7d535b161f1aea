#pragma once

namespace game {

// Physics and culling layers.
inline constexpr int DefaultLayer = 0;
inline constexpr int WaterLayer = 4;
inline constexpr int PlayerLayer = 8;       // the vehicle under control
inline constexpr int GroundLayer = 9;       // terrain and roads; never culled
inline constexpr int LooseLayer = 11;       // loose props, traffic cars and soldiers' bodies
inline constexpr int PlayerBodyLayer = 12;  // the officer on foot
inline constexpr int SmallLayer = 13;       // the four size classes that cameras cull by distance
inline constexpr int MediumLayer = 14;
inline constexpr int LargeLayer = 15;
inline constexpr int ExtraLayer = 17;
inline constexpr int HeliToolLayer = 16;  // what hangs under the helicopter
inline constexpr int CameraLayer = 18;    // what is drawn but not solid, which only the camera keeps out of
inline constexpr int ToolLayer = HeliToolLayer;

/// True for the officer on foot and for the vehicle he controls.
constexpr bool IsPlayerLayer(int layer) { return layer == PlayerLayer || layer == PlayerBodyLayer; }

/// The tags that the rules test.
namespace Tag {
inline constexpr const char* Aimant = "Aimant";  // a load that the magnet can lift
inline constexpr const char* Body = "Body";      // a helicopter's fuselage
inline constexpr const char* Cover = "Cover";
inline constexpr const char* Demolition = "Demolition";
inline constexpr const char* DontMove = "DontMove";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* EnemyHead = "EnemyHead";
inline constexpr const char* Fire = "Fire";
inline constexpr const char* Hostage = "Hostage";
inline constexpr const char* IgnoreCam = "IgnoreCam";
inline constexpr const char* Interractiv = "Interractiv";
inline constexpr const char* Landing = "Landing";  // a helicopter's skids
inline constexpr const char* NoDamage = "NoDamage";
inline constexpr const char* Pale = "Pale";  // a rotor blade
inline constexpr const char* Pedestrian = "Pedestrian";
inline constexpr const char* Player = "Player";
inline constexpr const char* RigidKine = "RigidKine";  // a prop that turns physical when hit
inline constexpr const char* Rocket = "Rocket";
inline constexpr const char* ShootingTarget = "ShootingTarget";
inline constexpr const char* Terrain = "Terrain";
inline constexpr const char* TrafficCar = "TrafficCar";
inline constexpr const char* Train = "Train";
}  // namespace Tag

}  // namespace game
