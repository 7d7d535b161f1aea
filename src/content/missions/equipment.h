#pragma once

#include "content/missions/mission_kit.h"

namespace game {
class CanMagnet;
class DockerMission;
class Emergency;
class HeliPhotoSpot;
class PhotoSystem;
class RadarSearch;
class RamMission;
class RamTarget;
class RocketMission;
class TurretOne;
}  // namespace game

// What several missions of a family are fitted with.
namespace content {

/// Gives a fleeing vehicle its life bar and the smoke of its end.
void FitRamTarget(RamTarget& target);
driving::AiDriver& AddFugitive(MissionKit& kit, RamMission& script, const CarLook& look, const Path& lane, float from,
                               float topKmh);

/// The radar on the HUD, the mark on the screen, and the glow over the area to search.
void AddRadarSearch(MissionKit& kit, RadarSearch& script, Node& target, float range);

/// The pod and the helipad.
void AddRocketJob(MissionKit& kit, RocketMission& script, const Anchor& pad);
TurretOne& AddTurret(Node& site);

/// The magnet, the drop zone, the three markers and the slow zones. Returns the drop zone's highlight.
Node& AddMagnetJob(MissionKit& kit, DockerMission& script, const Anchor& load, const Anchor& platform,
                   const Anchor& pad);
CanMagnet& AddLoad(MissionKit& kit, MeshPtr shape, const Anchor& at);

/// The alarm, the bang and the smoke.
void FitEmergency(MissionKit& kit, Emergency& script, float smokeSize);

/// The helicopter's camera with its screen.
PhotoSystem& AddPhotoRig(Node& parent);
HeliPhotoSpot& AddPhotoSpot(Node& node, Node& subject, int photos);

}  // namespace content
